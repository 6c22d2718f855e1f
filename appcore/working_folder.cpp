#include "appcore/working_folder.h"

#include "model/demo_session.h"

#include <QDir>
#include <QStandardPaths>

#include <cstdio>

QString ChooseWorkingFolder(const QStringList& args, bool makeMissing)
{
    const int at = args.indexOf(QStringLiteral("-C"));
    if (at >= 0 && at + 1 < args.size())
        return args.at(at + 1);
    if (QDir::current().exists(QStringLiteral("Sessions")))
        return QDir::currentPath();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/vistrel");
    if (makeMissing)
        QDir().mkpath(data);
    return data;
}

void PrepareSessionsFolder()
{
    const QString sessions = QStringLiteral("Sessions");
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
