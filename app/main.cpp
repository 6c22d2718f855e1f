// Vistrel: the desktop program.
#include "app/shell.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vistrel"));
    QApplication::setOrganizationName(QStringLiteral("vistrel"));
    LoadScreenFonts();
    QApplication::setFont(ScreenFont());
    StartProgram();
    return QApplication::exec();
}
