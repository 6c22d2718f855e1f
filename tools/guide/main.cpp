// guide_builder: makes the Getting Started guide at build time.
//   guide_builder SOURCE.md OUTPUT.pdf PICTURE_DIR
// Drives the real screens offscreen into the states the guide describes, saves each picture as
// PICTURE_DIR/NAME.png, and lays the source out with those pictures as an A4 PDF.
#include "app/forms/shell.h"
#include "tools/guide/guide_pdf.h"
#include "tools/guide/guide_shots.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <exception>
#include <map>

int main(int argc, char* argv[])
{
    // A build machine has no display: the screens are drawn offscreen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 4) {
        std::fputs("usage: guide_builder SOURCE.md OUTPUT.pdf PICTURE_DIR\n", stderr);
        return 2;
    }
    try {
        LoadScreenFonts();
        QApplication::setFont(ScreenFont());

        const QDir pictureDir(args.at(3));
        if (!QDir().mkpath(pictureDir.path()))
            throw std::runtime_error("cannot make " + pictureDir.path().toStdString());
        std::map<QString, QImage> pictures;
        for (const GuideShot& shot : MakeGuideShots()) {
            if (!shot.picture.save(pictureDir.filePath(shot.name + QStringLiteral(".png"))))
                throw std::runtime_error("cannot save the picture " + shot.name.toStdString());
            pictures[shot.name] = shot.picture;
        }

        QFile source(args.at(1));
        if (!source.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + args.at(1).toStdString());
        const QString markdown = QString::fromUtf8(source.readAll());
        const GuideLayout layout = WriteGuidePdf(
            markdown, [&](const QString& name) { return pictures.count(name) ? pictures[name] : QImage(); },
            args.at(2));
        std::printf("%s: %d pages, %zu pictures\n", qPrintable(args.at(2)), layout.pageCount,
                    layout.pictures.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "guide_builder: %s\n", e.what());
        return 1;
    }
    return 0;
}
