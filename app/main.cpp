// Vistrel: the desktop program.
//   vistrel              works in the current folder when it holds Sessions, else in the per-user data folder
//   vistrel -C DIR       works in DIR (the folder that holds Sessions); refuses a DIR without Sessions
// The per-user folder gets Sessions, with the demonstration session DEMO in it, on the first start.
#include "app/class_folder_check.h"
#include "app/qt_dialogs.h"
#include "app/shell.h"
#include "app/startup.h"
#include "app/working_folder.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vistrel"));
    QApplication::setOrganizationName(QStringLiteral("vistrel"));
    QApplication::setApplicationVersion(QStringLiteral("1.07"));

    QtDialogs dialogs;
    InstallDialogs(&dialogs);
    if (const int refused = RefusalExitStatus(QApplication::arguments()))
        return refused;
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
