// Vistrel: the desktop program.
//   vistrel              works in the current folder when it holds Sessions, else in the per-user data folder
//   vistrel -C DIR       works in DIR (the folder that holds Sessions)
// A working folder without Sessions gets one, with the demonstration session DEMO in it.
#include "app/shell.h"
#include "app/startup.h"
#include "appcore/version.h"
#include "appcore/working_folder.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vistrel"));
    QApplication::setOrganizationName(QStringLiteral("vistrel"));
    QApplication::setApplicationVersion(QStringLiteral(VISTREL_DISPLAY_VERSION));

    const QString folder = ChooseWorkingFolder(QApplication::arguments());
    if (!QDir::setCurrent(folder)) {
        std::fprintf(stderr, "vistrel: cannot work in %s\n", qPrintable(folder));
        return 2;
    }
    std::printf("Vistrel working folder: %s\n", qPrintable(QDir::currentPath()));
    std::fflush(stdout);
    PrepareSessionsFolder();

    LoadScreenFonts();
    QApplication::setFont(ScreenFont());
    StartProgram();
    return QApplication::exec();
}
