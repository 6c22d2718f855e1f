// A class folder named on the command line must hold Sessions already: a mistyped path or a share that
// is not mounted is never made into a class of its own, where the students' work would be lost to the
// teacher.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

// The folder that "-C DIR" names in the program's arguments; empty when none is named.
QString FolderNamedWithC(const QStringList& args);

// The message for a named folder without Sessions: which folder, and how to make a class folder there.
std::string NoSessionsFolderText(const QString& folder);

// The exit status the program is to end with at once: 2 when `args` name a folder with -C that holds no
// Sessions folder (after RefuseFolderWithoutSessions has said so), 0 to go on.
int RefusalExitStatus(const QStringList& args);

// When the named `folder` holds no Sessions folder (or is no folder): says so on standard error and in a
// NoticeBox, makes nothing, and returns true: the program is to end with a non-zero exit status. False
// when it holds Sessions.
bool RefuseFolderWithoutSessions(const QString& folder);
