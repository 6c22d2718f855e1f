// The class folder the program is started on: one named on the command line must hold Sessions already,
// so a mistyped path or a share that is not mounted is never made into a class of its own, where the
// students' work would be lost to the teacher; and -C without a folder is never taken as no -C.
#pragma once

#include "appcore/working_folder.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// The program's arguments after its name, for ChooseWorkingFolder.
std::vector<std::string> ProgramOptions(const QStringList& args);

// The message for a named folder without Sessions: which folder, and how to make a class folder there.
std::string NoSessionsFolderText(const QString& folder);

// The exit status the program is to end with at once: 2 when the choice is refused (-C without a folder)
// or names a folder that holds no Sessions folder, after saying so on standard error and in a NoticeBox;
// 0 to go on.
int RefusalExitStatus(const WorkingFolderChoice& choice);

// When the named `folder` holds no Sessions folder (or is no folder): says so on standard error and in a
// NoticeBox, makes nothing, and returns true: the program is to end with a non-zero exit status. False
// when it holds Sessions.
bool RefuseFolderWithoutSessions(const QString& folder);
