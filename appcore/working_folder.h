// The working folder: the one that holds Sessions, chosen at start and made ready on first use.
#pragma once

#include <QString>
#include <QStringList>

// The folder named by -C DIR; else the current folder when it holds Sessions; else the per-user data
// folder, made when missing unless `makeMissing` is false (so a program started from the desktop can
// save, while a tool that only looks makes nothing).
QString ChooseWorkingFolder(const QStringList& args, bool makeMissing = true);

// In the current folder: when there is no Sessions yet, makes it and puts the demonstration session
// DEMO in it, so the advice text's promise holds on a first start. A folder that already holds Sessions
// (a class folder) is left as it is. Reports what it did on standard output, a failure on standard error.
void PrepareSessionsFolder();
