#include "appcore/working_folder.h"

#include "model/demo_session.h"
#include "session/file_io.h"
#include "session/session_record.h"

#include <QDir>

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

WorkingFolderChoice ChooseWorkingFolder(const std::vector<std::string>& args)
{
    WorkingFolderChoice choice;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i].rfind("-C", 0) != 0)
            continue;
        choice.named = true;
        if (args[i].size() > 2)  // -CDIR, as getopt reads it
            choice.folder = args[i].substr(2);
        else if (i + 1 == args.size())
            choice.refusal = "-C needs the class folder after it (-C DIR, the folder that holds Sessions)";
        else if (args[i + 1].empty())
            choice.refusal = "-C was given an empty folder name; name the class folder (the folder that holds "
                             "Sessions)";
        else
            choice.folder = args[i + 1];
        return choice;
    }
    std::error_code ec;
    if (fs::is_directory(SessionsFolder, ec)) {
        choice.folder = fs::current_path(ec).string();
        if (!ec)
            return choice;
    }
    choice.folder = UserDataFolder();
    choice.perUser = true;
    if (choice.folder.empty())
        choice.refusal = "there is no per-user folder (HOME is not set); name the class folder with -C DIR";
    return choice;
}

std::error_code EnterChosenFolder(const WorkingFolderChoice& choice)
{
    std::error_code ec;
    if (choice.perUser)
        fs::create_directories(choice.folder, ec);
    fs::current_path(choice.folder, ec);
    return ec;
}

void PrepareSessionsFolder()
{
    const QString sessions = QString::fromUtf8(SessionsFolder);
    if (QDir::current().exists(sessions))
        return;
    if (!QDir::current().mkdir(sessions)) {
        std::fprintf(stderr, "vistrel: cannot make the folder Sessions in %s\n", qPrintable(QDir::currentPath()));
        return;
    }
    if (CreateDemoSession())
        std::printf("Created the demonstration session DEMO (empty password).\n");
    else
        std::fprintf(stderr, "vistrel: could not create the demonstration session DEMO\n");
    std::fflush(stdout);
}
