// Vistrel: the desktop program.
//   vistrel              works in the current folder when it holds Sessions, else in the per-user data folder
//   vistrel -C DIR       works in DIR (the folder that holds Sessions)
#include "app/shell.h"
#include "app/startup.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>

namespace {
// The folder that holds Sessions: the one named, the current one when it has Sessions, or the
// per-user data folder (made on first use so that a program started from the desktop can save).
QString chooseWorkingFolder(const QStringList& args)
{
    const int at = args.indexOf(QStringLiteral("-C"));
    if (at >= 0 && at + 1 < args.size())
        return args.at(at + 1);
    if (QDir::current().exists(QStringLiteral("Sessions")))
        return QDir::currentPath();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/vistrel");
    QDir().mkpath(data + QStringLiteral("/Sessions"));
    return data;
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vistrel"));
    QApplication::setOrganizationName(QStringLiteral("vistrel"));
    QApplication::setApplicationVersion(QStringLiteral("1.07"));

    const QString folder = chooseWorkingFolder(QApplication::arguments());
    if (!QDir::setCurrent(folder)) {
        std::fprintf(stderr, "vistrel: cannot work in %s\n", qPrintable(folder));
        return 2;
    }
    std::printf("Vistrel working folder: %s\n", qPrintable(QDir::currentPath()));
    std::fflush(stdout);

    LoadScreenFonts();
    QApplication::setFont(ScreenFont());
    StartProgram();
    return QApplication::exec();
}
