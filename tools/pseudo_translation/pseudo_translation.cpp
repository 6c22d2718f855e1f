// Writes the checking language from the English texts of a translation file: every letter that has an
// accented form gets it and every line grows by about 35 % ("Load Sample" -> "Lóád Sámplé~~~~"), so a
// screen shows at once any text that escapes translation (plain English) or has no room to grow.
//   pseudo_translation IN.ts OUT.ts
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <cstdio>

namespace {
QString accented(const QString& source)
{
    static const QHash<QChar, QChar> accents{
        {u'a', u'á'}, {u'e', u'é'}, {u'i', u'í'}, {u'o', u'ó'}, {u'u', u'ú'}, {u'y', u'ý'}, {u'c', u'ç'},
        {u'n', u'ñ'}, {u'A', u'Á'}, {u'E', u'É'}, {u'I', u'Í'}, {u'O', u'Ó'}, {u'U', u'Ú'}, {u'Y', u'Ý'},
        {u'C', u'Ç'}, {u'N', u'Ñ'}};
    QString out;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        // "%1" stands for a number or a name; "&lt;" and the like are not words.
        if (c == u'%' && i + 1 < source.size() && source[i + 1].isDigit()) {
            out += c;
            out += source[++i];
            continue;
        }
        out += accents.value(c, c);
    }
    return out;
}

// Each line about 35 % longer; a text with no letters (a separator such as ", ") stays as it is.
QString pseudo(const QString& source)
{
    bool letters = false;
    for (const QChar c : source)
        letters = letters || c.isLetter();
    if (!letters)
        return source;
    QStringList lines = accented(source).split(u'\n');
    for (QString& line : lines)
        if (!line.trimmed().isEmpty())
            line += QString(static_cast<qsizetype>(std::ceil(line.size() * 0.35)), u'~');
    return lines.join(u'\n');
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: pseudo_translation IN.ts OUT.ts\n", stderr);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pseudo_translation: cannot open %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en_XA"));
    bool contextOpen = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("name")) {
            if (contextOpen)
                writer.writeEndElement();
            writer.writeStartElement(QStringLiteral("context"));
            writer.writeTextElement(QStringLiteral("name"), reader.readElementText(QXmlStreamReader::IncludeChildElements));
            contextOpen = true;
        } else if (reader.name() == QLatin1String("source")) {
            const QString source = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            writer.writeStartElement(QStringLiteral("message"));
            writer.writeTextElement(QStringLiteral("source"), source);
            writer.writeTextElement(QStringLiteral("translation"), pseudo(source));
            writer.writeEndElement();
        }
    }
    if (contextOpen)
        writer.writeEndElement();
    if (reader.hasError()) {
        std::fprintf(stderr, "pseudo_translation: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    writer.writeEndDocument();
    return 0;
}
