/*
 * Turns the command line into plain strings and decides whether the program may go on with the
 * folder it was given. RefusalExitStatus looks first at a refusal already written in the choice,
 * then, for a named folder, at whether it holds the Sessions folder. Both refusals pass through
 * refuse(), which writes to standard error before the message box comes up.
 */
#include "app/class_folder_check.h"

#include "session/dialogs.h"
#include "session/session_record.h"

#include <QDir>

#include <cstdio>
#include <string>

namespace {
// Says `text` on the terminal (its CR LF breaks as plain line ends) and in a message box.
void refuse(const std::string& text)
{
    std::string lines;
    for (const char c : text)
        if (c != '\r')
            lines += c;
    std::fprintf(stderr, "vistrel: %s\n", lines.c_str());
    std::fflush(stderr);
    NoticeBox(text);
}
} // namespace

std::vector<std::string> ProgramOptions(const QStringList& args)
{
    std::vector<std::string> options;
    // Starts at 1 to leave out the program's own name; with no further arguments the result is
    // empty.
    for (qsizetype i = 1; i < args.size(); ++i)
        options.push_back(args.at(i).toStdString());
    return options;
}

std::string NoSessionsFolderText(const QString& folder)
{
    const std::string name = folder.toStdString();
    return "The folder " + name + " holds no Sessions folder, so it is not a class folder.\r\n"
           "Check the name, and that the shared folder is mounted.\r\n"
           "To make a new class folder there, run:\r\nvistrel-admin -C " + name + " init";
}

bool RefuseFolderWithoutSessions(const QString& folder)
{
    if (QDir(folder).exists(QString::fromUtf8(SessionsFolder)))
        return false;
    refuse(NoSessionsFolderText(folder));
    return true;
}

int RefusalExitStatus(const WorkingFolderChoice& choice)
{
    if (!choice.refusal.empty()) {
        refuse(choice.refusal);
        return 2;
    }
    // A folder that was not named is not tested: && stops at choice.named, and the result is 0.
    return choice.named && RefuseFolderWithoutSessions(QString::fromStdString(choice.folder)) ? 2 : 0;
}
