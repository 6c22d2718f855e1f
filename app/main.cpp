// Vistrel: the desktop program.
//   vistrel              works in the current folder when it holds Sessions, else in the per-user data folder
//   vistrel -C DIR       works in DIR (the folder that holds Sessions); refuses a DIR without Sessions,
//                        and -C without a DIR or with an empty one
//   vistrel --help, --version   answer on standard output without a window
// The per-user folder gets Sessions, with the demonstration session DEMO in it, on the first start.
#include "app/class_folder_check.h"
#include "app/forms/qt_dialogs.h"
#include "app/forms/shell.h"
#include "app/startup.h"
#include "appcore/version.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstring>

namespace {
// --help and --version are answered before anything needs a display.
int answerWithoutWindow(const char* option)
{
    if (std::strcmp(option, "--version") == 0) {
        std::printf("vistrel %s\n", VISTREL_VERSION);
        return 0;
    }
    std::fputs("Usage: vistrel [-C DIR]\n"
               "\n"
               "Vistrel, a teaching simulator of one UV-Vis absorption spectroscopy exercise.\n"
               "\n"
               "  -C DIR      work in DIR, the folder that holds Sessions (vistrel-admin -C DIR init makes\n"
               "              one). Without it Vistrel works in the current folder when that holds\n"
               "              Sessions, else in its per-user folder ~/.local/share/vistrel\n"
               "              ($XDG_DATA_HOME/vistrel).\n"
               "  --version   print the version\n"
               "  -h, --help  print this help\n"
               "\n"
               "Teachers: vistrel-admin creates sessions, follows the class and grades the Unknown\n"
               "(vistrel-admin --help).\n",
               stdout);
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-C") == 0) {
            ++i;  // its value is a folder, whatever it is called
            continue;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0
            || std::strcmp(argv[i], "--version") == 0)
            return answerWithoutWindow(argv[i]);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vistrel"));
    QApplication::setOrganizationName(QStringLiteral("vistrel"));
    QApplication::setApplicationVersion(QStringLiteral(VISTREL_DISPLAY_VERSION));

    QtDialogs dialogs;
    InstallDialogs(&dialogs);
    const WorkingFolderChoice choice = ChooseWorkingFolder(ProgramOptions(QApplication::arguments()));
    if (const int refused = RefusalExitStatus(choice))
        return refused;
    if (EnterChosenFolder(choice)) {
        std::fprintf(stderr, "vistrel: cannot work in %s\n", choice.folder.c_str());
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
