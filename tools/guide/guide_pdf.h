// The Getting Started guide as an A4 PDF: its Markdown source laid out with Qt's text document, a front
// page with the contents list and page numbers, and a footer with the page number on every page.
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

struct GuideContentsEntry {
    int level = 0;  // 1 a part, 2 a numbered section
    QString title;  // as printed, with its number
    int page = 0;   // 1-based page of the whole PDF
};

struct GuideLayout {
    int pageCount = 0;   // pages of the whole PDF
    int frontPages = 0;  // title and contents
    std::vector<GuideContentsEntry> contents;
    std::vector<QString> pictures;  // image names in the order the source uses them
};

// The source's first "# " heading is the guide's title; the text up to the next "# " heading goes on the
// front page above the contents list. Sections ("## ") are numbered 1, 2, ... through the whole guide.
// An image "![](NAME.png)" is taken from picture(NAME) and printed at about two thirds of the text width.
// Throws std::runtime_error when a picture is missing or the PDF cannot be written.
GuideLayout WriteGuidePdf(const QString& markdown, const std::function<QImage(const QString& name)>& picture,
                          const QString& pdfPath);
