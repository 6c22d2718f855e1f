/*
 * Turns Markdown into a paged PDF in two documents, the front and the body, laid out separately
 * and painted one after the other. The body is formatted and its page breaks settled first,
 * because the contents list on the front is read from its headings. The front is then rebuilt
 * until its page count agrees with the one its numbers assumed. Painting comes last, since the
 * footer prints the total. Both layouts measure in dots of the PDF writer, with y running on from
 * page to page.
 */
#include "tools/guide/guide_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// Page geometry at 300 dots per inch: A4 with 20 mm margins and the footer in the bottom margin.
constexpr int Dpi = 300;
constexpr double MmToDots = Dpi / 25.4;
const QSizeF PageDots(210 * MmToDots, 297 * MmToDots);
const QMarginsF MarginDots(20 * MmToDots, 18 * MmToDots, 20 * MmToDots, 22 * MmToDots);
// The area left for text is 170 by 257 mm, about 2008 by 3035 dots. The documents are paged at
// this size, so their coordinates contain no margins; paintPages adds those.
const QSizeF TextDots(PageDots.width() - MarginDots.left() - MarginDots.right(),
                      PageDots.height() - MarginDots.top() - MarginDots.bottom());
constexpr double PictureShare = 0.58;  // of the text width

// Lengths in text formats (margins, padding, borders, indents, picture sizes): the layout reads them as
// pixels at 96 dots per inch and scales them to the device itself.
constexpr double pt(double points) { return points * 96.0 / 72.0; }
constexpr double mm(double millimetres) { return millimetres * 96.0 / 25.4; }

const QColor HeadingColour(0x1F, 0x3A, 0x68);
const QColor RuleColour(0x9A, 0xA8, 0xBC);
const QColor HeaderCellColour(0xE3, 0xEA, 0xF4);
const QColor CodeColour(0xF2, 0xF2, 0xF2);

QFont bodyFont(double points)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")});
    font.setPointSizeF(points);
    return font;
}

// What the formatting pass found in one document.
struct Found {
    // These are handles into the document, not copies: they may be used only while it lives, and
    // they show later changes to text or format.
    std::vector<QTextBlock> headings;
    std::vector<QTextBlock> keepWithNext;  // headings and pictures: never the last thing on a page
};

// The absolute top of line `line` of a block, in layout dots.
double lineTop(const QTextDocument& doc, const QTextBlock& block, int line)
{
    const QTextLayout* layout = block.layout();
    const QRectF box = doc.documentLayout()->blockBoundingRect(block);
    if (!layout || layout->lineCount() == 0)
        return box.top();
    const int i = std::clamp(line, 0, layout->lineCount() - 1);
    // A line's y counts from the origin of the block's own layout, while box is placed in the
    // document. Taking off the layout's own top turns one into the other.
    return box.top() - layout->boundingRect().top() + layout->lineAt(i).y();
}

// Pages count from 0 here: with a text height of about 3035 dots, y = 3100 gives 1, the second
// page.
int pageOf(double y) { return static_cast<int>(y / TextDots.height()); }

// The extra dot keeps a line at the very top of a page from being counted on the page before
// through rounding: 3035.0 would give page 0, 3036.0 gives page 1.
int firstPage(const QTextDocument& doc, const QTextBlock& b) { return pageOf(lineTop(doc, b, 0) + 1); }
int lastPage(const QTextDocument& doc, const QTextBlock& b)
{
    return pageOf(lineTop(doc, b, b.layout() ? b.layout()->lineCount() - 1 : 0) + 1);
}

// Gives the whole block one character format: the one at its end, altered by `change`. Differences
// within the block, such as a bold word, are lost.
void setBlockChars(QTextBlock block, const std::function<void(QTextCharFormat&)>& change)
{
    QTextCursor c(block);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat f = c.charFormat();
    // Headings read from Markdown carry a relative size step; it is removed so that the point size
    // set by `change` decides.
    f.clearProperty(QTextFormat::FontSizeAdjustment);
    change(f);
    c.setCharFormat(f);
}

void formatTables(QTextFrame* frame)
{
    // Tables are frames too, so walking the child frames from the root also reaches tables nested
    // in other frames.
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat tf = table->format();
            tf.setBorder(pt(0.75));
            tf.setBorderBrush(RuleColour);
            tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            tf.setBorderCollapse(true);
            tf.setCellSpacing(0);
            tf.setCellPadding(pt(3));
            // The first row is repeated at the top of the next page when a table runs over a page
            // end.
            tf.setHeaderRowCount(1);
            tf.setTopMargin(pt(2));
            tf.setBottomMargin(pt(8));
            table->setFormat(tf);
            for (int col = 0; col < table->columns(); ++col) {
                QTextTableCell cell = table->cellAt(0, col);
                QTextCharFormat cf = cell.format();
                cf.setBackground(HeaderCellColour);
                cell.setFormat(cf);
            }
        }
        formatTables(child);
    }
}

// Fonts, spacing, section numbers and pictures of a document freshly read from Markdown.
Found formatDocument(QTextDocument& doc, const std::function<QImage(const QString&)>& picture, int& section,
                     std::vector<QString>& pictures)
{
    Found found;
    bool afterPicture = false;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat bf = b.blockFormat();
        QTextCursor cursor(b);
        const bool inTable = cursor.currentTable() != nullptr;
        const int level = bf.headingLevel();
        if (level > 0) {
            if (level == 2) {
                cursor.movePosition(QTextCursor::StartOfBlock);
                // The number becomes part of the heading's text, so the contents list, which reads
                // b.text() later, shows it as well.
                cursor.insertText(QString::number(++section) + QStringLiteral("  "));
            }
            const double size = level == 1 ? 20 : level == 2 ? 14 : 11.5;
            setBlockChars(b, [&](QTextCharFormat& f) {
                f.setFontPointSize(size);
                f.setFontWeight(QFont::Bold);
                f.setForeground(HeadingColour);
            });
            bf.setTopMargin(pt(level == 1 ? 0 : level == 2 ? 14 : 8));
            bf.setBottomMargin(pt(level == 1 ? 14 : 5));
            // A part starts a new page, except when it is the document's first block, which is at
            // the top of a page already.
            if (level == 1 && b != doc.begin())
                bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            found.headings.push_back(b);
            found.keepWithNext.push_back(b);
            afterPicture = false;
        } else if (bf.hasProperty(QTextFormat::BlockCodeFence)) {
            bf.setBackground(CodeColour);
            bf.setLeftMargin(pt(6));
            bf.setTopMargin(0);
            bf.setBottomMargin(0);
            setBlockChars(b, [](QTextCharFormat& f) { f.setFontPointSize(9); });
            const QTextBlock next = b.next();
            // Each line of a fenced block is a block of its own. They are set without gaps so the
            // background looks continuous, and only the last one gets space below it.
            if (!next.isValid() || !next.blockFormat().hasProperty(QTextFormat::BlockCodeFence))
                bf.setBottomMargin(pt(7));
        } else if (!inTable) {
            if (b.text().trimmed().endsWith(QLatin1Char(':')))
                found.keepWithNext.push_back(b);  // a lead-in stays with what it introduces
            bf.setTopMargin(0);
            // List items stand closer together than paragraphs.
            bf.setBottomMargin(pt(b.textList() ? 2.5 : 6.5));
            bf.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
        } else {
            // In table cells the cell padding alone makes the distance.
            bf.setTopMargin(0);
            bf.setBottomMargin(0);
        }

        // Pictures: centred at a fixed share of the text width, then their caption, centred and smaller.
        struct Placed { int position; int length; QTextImageFormat format; };
        // The images are collected before they are changed, because setting a format alters the
        // fragments being iterated. The stored positions stay right, as no text is added or
        // removed meanwhile.
        std::vector<Placed> placed;
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                placed.push_back({it.fragment().position(), it.fragment().length(),
                                  it.fragment().charFormat().toImageFormat()});
        const bool hasPicture = !placed.empty();
        for (Placed& p : placed) {
            const QString name = p.format.name();
            // The caller's function is asked for "login" when the source says "login.png"; the
            // resource below keeps the full name, which is what the image format refers to.
            const QString stem = name.endsWith(QStringLiteral(".png")) ? name.chopped(4) : name;
            const QImage shown = picture(stem);
            if (shown.isNull())
                throw std::runtime_error("guide: no picture " + stem.toStdString());
            doc.addResource(QTextDocument::ImageResource, QUrl(name), shown);
            // The text width goes from dots to millimetres and then to layout units: 170 mm * 0.58
            // = 98.6 mm, about 372.7. The height follows the image's proportions, so 800 by 600
            // pixels become 372.7 by 279.5.
            const double width = mm(TextDots.width() / MmToDots * PictureShare);
            p.format.setWidth(width);
            p.format.setHeight(width * shown.height() / shown.width());
            QTextCursor c(&doc);
            c.setPosition(p.position);
            c.setPosition(p.position + p.length, QTextCursor::KeepAnchor);
            c.setCharFormat(p.format);
            pictures.push_back(stem);
        }
        if (hasPicture) {
            bf.setAlignment(Qt::AlignHCenter);
            bf.setTopMargin(pt(6));
            bf.setBottomMargin(pt(3));
            // Replaces the 118 % line height set for paragraphs above, which would add blank space
            // in proportion to the picture's height.
            bf.setLineHeight(100, QTextBlockFormat::SingleHeight);
            found.keepWithNext.push_back(b);
        } else if (afterPicture && level == 0) {
            bf.setAlignment(Qt::AlignHCenter);
            bf.setBottomMargin(pt(10));
            setBlockChars(b, [](QTextCharFormat& f) { f.setFontPointSize(9); });
        }
        afterPicture = hasPicture;
        // Nothing set on bf takes effect before this; a branch that left the loop step early would
        // lose its changes.
        cursor.setBlockFormat(bf);
    }
    formatTables(doc.rootFrame());
    return found;
}

// A heading or a picture that would end a page goes over to the next one, with what follows it.
void keepWithNext(QTextDocument& doc, const std::vector<QTextBlock>& blocks)
{
    // A pass moves at most one block, and a moved block is skipped from then on, so the loop ends
    // by itself once nothing is left to move; 400 is an upper limit.
    for (int pass = 0; pass < 400; ++pass) {
        bool moved = false;
        for (const QTextBlock& b : blocks) {
            const QTextBlock next = b.next();
            if (!next.isValid() || b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            // Compares the line ends a block with the line that begins the next, so a block
            // running over two pages is judged by its last line. The positions are those after the
            // breaks set in earlier passes.
            if (firstPage(doc, next) != lastPage(doc, b)) {
                QTextBlockFormat bf = b.blockFormat();
                bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                QTextCursor(b).setBlockFormat(bf);
                moved = true;
                break;  // later blocks have moved: look again from the start
            }
        }
        if (!moved)
            return;
    }
}

std::unique_ptr<QTextDocument> newDocument(QPaintDevice* device)
{
    auto doc = std::make_unique<QTextDocument>();
    // The device supplies the resolution of the layout, so the writer's must be set before this is
    // called, and the writer must outlive the document.
    doc->documentLayout()->setPaintDevice(device);
    doc->setDefaultFont(bodyFont(10));
    // The page margins are added when painting; a document margin would come on top of them.
    doc->setDocumentMargin(0);
    doc->setIndentWidth(mm(6));
    doc->setPageSize(TextDots);
    return doc;
}

// The contents list after the front page's text: parts in bold, sections indented, page numbers right.
void appendContents(QTextDocument& front, const std::vector<GuideContentsEntry>& contents)
{
    QTextCursor c(&front);
    c.movePosition(QTextCursor::End);
    QTextBlockFormat heading;
    heading.setTopMargin(pt(16));
    heading.setBottomMargin(pt(6));
    QTextCharFormat headingChars;
    headingChars.setFont(bodyFont(14));
    headingChars.setFontWeight(QFont::Bold);
    headingChars.setForeground(HeadingColour);
    c.insertBlock(heading, headingChars);
    //: The Getting Started guide: the heading of its contents page
    c.insertText(QCoreApplication::translate("Guide", "Contents"));

    QTextTableFormat tf;
    tf.setBorder(0);
    tf.setCellSpacing(0);
    tf.setCellPadding(pt(1.2));
    tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    tf.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 88),
                                  QTextLength(QTextLength::PercentageLength, 12)});
    // One row per entry. The table has no visible border and holds title and page number in
    // columns of 88 and 12 percent.
    QTextTable* table = c.insertTable(static_cast<int>(contents.size()), 2, tf);
    for (int row = 0; row < static_cast<int>(contents.size()); ++row) {
        const GuideContentsEntry& e = contents[static_cast<std::size_t>(row)];
        QTextCharFormat chars;
        chars.setFont(bodyFont(e.level == 1 ? 11 : 10));
        chars.setFontWeight(e.level == 1 ? QFont::Bold : QFont::Normal);
        QTextBlockFormat left;
        left.setLeftMargin(e.level == 1 ? 0 : mm(6));
        left.setTopMargin(e.level == 1 && row > 0 ? pt(6) : 0);
        // Copied from the left cell so that both have the same top margin and the page number
        // stays level with its title.
        QTextBlockFormat right = left;
        right.setLeftMargin(0);
        right.setAlignment(Qt::AlignRight);
        QTextCursor cell = table->cellAt(row, 0).firstCursorPosition();
        cell.setBlockFormat(left);
        cell.insertText(e.title, chars);
        cell = table->cellAt(row, 1).firstCursorPosition();
        cell.setBlockFormat(right);
        cell.insertText(QString::number(e.page), chars);
    }
}

// `first` is shared by the calls for front and body: the writer begins with a page open, so a new
// one is asked for before every page but the very first.
void paintPages(QPainter& painter, QPdfWriter& writer, QTextDocument& doc, int firstNumber, int total, bool& first)
{
    const int pages = doc.pageCount();
    for (int p = 0; p < pages; ++p) {
        if (!first)
            writer.newPage();
        first = false;
        painter.save();
        // Shifts the long layout so that page p starts at the top margin: for p = 2, layout y = 2
        // * 257 mm lands 18 mm below the paper's edge.
        painter.translate(MarginDots.left(), MarginDots.top() - p * TextDots.height());
        QAbstractTextDocumentLayout::PaintContext context;
        // Without the clip, lines of the neighbouring pages would show in the margins.
        context.clip = QRectF(0, p * TextDots.height(), TextDots.width(), TextDots.height());
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(context.clip);
        doc.documentLayout()->draw(&painter, context);
        // Drops the shift and the clip, so the footer is placed in coordinates of the whole page
        // and may lie outside the text area.
        painter.restore();

        // The footer: a thin rule, the guide's name and the page number.
        const double ruleY = PageDots.height() - MarginDots.bottom() + 5 * MmToDots;
        painter.setPen(QPen(RuleColour, 0.5 * Dpi / 72.0));
        painter.drawLine(QPointF(MarginDots.left(), ruleY), QPointF(PageDots.width() - MarginDots.right(), ruleY));
        painter.setPen(Qt::black);
        painter.setFont(bodyFont(8.5));
        const QRectF footer(MarginDots.left(), ruleY + 1.5 * MmToDots, TextDots.width(), 6 * MmToDots);
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignTop,
                         //: The Getting Started guide: the left of every page's footer
                         QCoreApplication::translate("Guide", "Vistrel — Getting Started"));
        painter.drawText(footer, Qt::AlignRight | Qt::AlignTop,
                         //: The Getting Started guide: the right of every page's footer
                         QCoreApplication::translate("Guide", "Page %1 of %2").arg(firstNumber + p).arg(total));
    }
}

} // namespace

GuideLayout WriteGuidePdf(const QString& markdown, const std::function<QImage(const QString&)>& picture,
                          const QString& pdfPath)
{
    // The front: from the title up to the first part.
    static const QRegularExpression partHeading(QStringLiteral("^# "), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch title = partHeading.match(markdown);
    // The search goes on after the title's match. "## " lines do not match, since the pattern
    // wants a space right after the first "#".
    const QRegularExpressionMatch firstPart = partHeading.match(markdown, title.hasMatch() ? title.capturedEnd() : 0);
    if (!title.hasMatch() || !firstPart.hasMatch())
        throw std::runtime_error("guide: the source needs a title and at least one part (lines starting with \"# \")");
    const QString frontText = markdown.left(firstPart.capturedStart());
    const QString bodyText = markdown.mid(firstPart.capturedStart());

    QPdfWriter writer(pdfPath);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // With no margins on the writer the painter's origin is the corner of the paper, as paintPages
    // expects.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(Dpi);
    //: The Getting Started guide: the title of the PDF file
    writer.setTitle(QCoreApplication::translate("Guide", "Vistrel - Getting Started"));
    writer.setCreator(QStringLiteral("Vistrel"));

    GuideLayout result;
    int section = 0;
    auto body = newDocument(&writer);
    body->setMarkdown(bodyText, QTextDocument::MarkdownDialectGitHub);
    const Found bodyFound = formatDocument(*body, picture, section, result.pictures);
    // Must come before the contents are gathered, because the breaks it sets move headings to
    // other pages.
    keepWithNext(*body, bodyFound.keepWithNext);

    // The contents' page numbers depend on how many pages the front takes, which they can change.
    std::unique_ptr<QTextDocument> front;
    // Starts from a guess of one page. If the front turns out to take two, the next attempt prints
    // every number one higher, finds two pages again and stops.
    int frontPages = 1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        result.contents.clear();
        for (const QTextBlock& b : bodyFound.headings)
            if (b.blockFormat().headingLevel() <= 2)
                result.contents.push_back(
                    {b.blockFormat().headingLevel(), b.text(), frontPages + firstPage(*body, b) + 1});
        front = newDocument(&writer);
        front->setMarkdown(frontText, QTextDocument::MarkdownDialectGitHub);
        int noSections = 0;
        std::vector<QString> frontPictures;
        // The front has a section counter and a picture list of its own, so repeated attempts
        // neither use up the body's numbers nor add names to the result.
        formatDocument(*front, picture, noSections, frontPictures);
        // Has to follow formatDocument, which sets the title to 20 points like other level 1
        // headings.
        setBlockChars(front->begin(), [](QTextCharFormat& f) { f.setFontPointSize(26); });
        // Added after formatting, or formatTables would give the contents table borders and a
        // shaded first row.
        appendContents(*front, result.contents);
        if (front->pageCount() == frontPages)
            break;
        frontPages = front->pageCount();
    }
    result.frontPages = frontPages;
    result.pageCount = frontPages + body->pageCount();

    QPainter painter;
    if (!painter.begin(&writer))
        throw std::runtime_error("guide: cannot write " + pdfPath.toStdString());
    painter.setRenderHint(QPainter::LosslessImageRendering);  // screen pictures stay sharp
    bool first = true;
    paintPages(painter, writer, *front, 1, result.pageCount, first);
    paintPages(painter, writer, *body, frontPages + 1, result.pageCount, first);
    // Ended by hand because the destructor could not report a failure.
    if (!painter.end())
        throw std::runtime_error("guide: cannot finish " + pdfPath.toStdString());
    return result;
}
