/*
 * Looks up the folder named with -C, tests it for a Sessions folder and turns a refusal into exit
 * status 2.
 */
#include "app/class_folder_check.h"

#include "session/dialogs.h"

#include <QDir>

#include <cstdio>
#include <string>

QString FolderNamedWithC(const QStringList& args)
{
    const int at = args.indexOf(QStringLiteral("-C"));
    // Only the first -C counts. As the last argument it names nothing: in {"vistrel", "-C"} `at`
    // is 1, and 2 is not below the size 2.
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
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
    if (QDir(folder).exists(QStringLiteral("Sessions")))
        return false;
    // On the terminal the message's CR LF breaks are plain line ends.
    std::string lines;
    for (const char c : NoSessionsFolderText(folder))
        if (c != '\r')
            lines += c;
    std::fprintf(stderr, "vistrel: %s\n", lines.c_str());
    std::fflush(stderr);
    NoticeBox(NoSessionsFolderText(folder));
    return true;
}

int RefusalExitStatus(const QStringList& args)
{
    const QString named = FolderNamedWithC(args);
    // The empty test must come first, since QDir takes an empty path as the current directory and
    // would check that instead.
    return !named.isEmpty() && RefuseFolderWithoutSessions(named) ? 2 : 0;
}
