// How the screens look to a first-time user: disabled controls draw grey text, bold captions are a
// real bold of the screens' family fitted evenly into their labels, and labels show text as typed.
#include "app/forms/form_controls.h"
#include "app/kvl_b01_f01_splash.h"
#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"
#include "screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.h"
#include "screens/kvl_b01_f05_export/kvl_b01_f05_export.h"
#include "screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.h"
#include "tests/support/screen_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <memory>

namespace {

// Pixels of a widget's picture inside `area` that are nearly black (all channels below 64).
int darkPixels(QWidget* widget, const QRect& area)
{
    const QImage picture = widget->grab().toImage();
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.rect().contains(x, y)) {
                const QColor c = picture.pixelColor(x, y);
                if (std::max({c.red(), c.green(), c.blue()}) < 64)
                    ++dark;
            }
    return dark;
}

// The caption area of a check box (its box left out).
QRect captionOf(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
}

// The box of a check box, where its tick is drawn.
QRect indicatorOf(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
}

QRect titleOf(QGroupBox* group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    option.textAlignment = group->alignment();
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
}

// Ink of a text drawn in a font: how many pixels it darkens.
int inkOf(const QFont& font, const QString& text)
{
    QImage picture(1000, 80, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(4, 60), text);
    p.end();
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ink += 255 - qGray(picture.pixel(x, y));
    return ink;
}

bool screenFamilyInstalled() { return QFontInfo(ScreenFont()).family() == QStringLiteral("Tahoma"); }

} // namespace

class ScreenLookTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FreshStart> fresh;

private slots:
    void initTestCase()
    {
        LoadScreenFonts();  // as the program does at start
        QApplication::setFont(ScreenFont());
        CreateScreensForTest();
    }

    void init()
    {
        fresh = std::make_unique<FreshStart>();
    }

    void cleanup()
    {
        fresh.reset();
    }

    // A box ticked for an earlier student and disabled now reads grey beside a live one.
    void disabledTickedExportBoxIsGrey()
    {
        Record.measured[0][0] = 1;
        LoggedIn = true;
        ShowScreen(ScreenId::Export);
        ClickButton(FRMEX, "ButtonS1");
        Record.measured[0][1] = 1;  // ticked now, then gone for the next student
        ShowScreen(ScreenId::Export);
        ClickButton(FRMEX, "ButtonS1");
        Record.measured[0][1] = 0;
        ShowScreen(ScreenId::Export);

        QCheckBox* live = FRMEX->CheckBoxA01;
        QCheckBox* kept = FRMEX->CheckBoxA02;
        QVERIFY(live->isEnabled() && live->isChecked());
        QVERIFY(!kept->isEnabled() && kept->isChecked());
        QCOMPARE(kept->palette().color(QPalette::Disabled, QPalette::WindowText), ScreenColors::DisabledText);
        QCOMPARE(live->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
        QVERIFY(darkPixels(live, captionOf(live)) > 0);
        QCOMPARE(darkPixels(kept, captionOf(kept)), 0);
        FRMEX->CheckBoxA01->setChecked(false);
        FRMEX->CheckBoxA02->setChecked(false);
    }

    // The bench's groups in a view mode read as off; the session screen's done-ticks read as done.
    void disabledGroupsAreGreyAndDoneTicksBlack()
    {
        Record.currentMaterial = Anthracene;
        Record.stockPrepared[1] = 1;
        Record.stockFlask[1] = 3;
        Record.stockWeight[1] = 2.5f;
        Record.stockVolume[1] = 100.0f;
        BenchMode = PrepareStock;
        ShowScreen(ScreenId::SolutionPreparation);
        QVERIFY(FRMMS->GroupBoxA->isEnabled());
        QVERIFY(darkPixels(FRMMS->GroupBoxA, titleOf(FRMMS->GroupBoxA)) > 0);
        BenchMode = ViewStock;
        ShowScreen(ScreenId::SolutionPreparation);
        for (QGroupBox* group : {FRMMS->GroupBoxA, FRMMS->GroupBoxB, FRMMS->GroupBoxC}) {
            QVERIFY(!group->isEnabled());
            QCOMPARE(darkPixels(group, titleOf(group)), 0);
        }

        LoggedIn = true;
        ShowScreen(ScreenId::SessionControl);
        QCheckBox* done = FRMSC->CheckBoxB1;     // the stock is prepared
        QCheckBox* notDone = FRMSC->CheckBoxC1;  // no dilution yet
        QVERIFY(done->isChecked() && !notDone->isChecked());
        // A black caption and a black tick, as on a usable box: never the grey of "not available".
        QVERIFY(darkPixels(done, captionOf(done)) > 0);
        QVERIFY(darkPixels(notDone, captionOf(notDone)) > 0);
        QVERIFY(darkPixels(done, indicatorOf(done)) > darkPixels(notDone, indicatorOf(notDone)) + 4);
        QVERIFY(darkPixels(FRMSC->LabelA1, FRMSC->LabelA1->rect()) > 0);  // enabled text stays black
    }

    // Bold captions: the screens' own family, visibly bolder than its regular face, evenly spaced (no
    // letters moved closer) and inside their labels.
    void boldCaptionsAreRealBoldOfTheScreenFamily()
    {
        if (!screenFamilyInstalled())
            QSKIP("the Tahoma clone (fonts-wine) is not installed");
        const QString family = QFontInfo(ScreenFont()).family();
        for (QLabel* label : {FRMSU->LabelA1, FRMSU->LabelC0}) {
            const QFont font = label->font();
            QVERIFY(font.bold());
            QCOMPARE(QFontInfo(font).family(), family);
            QCOMPARE(font.letterSpacing(), 0.0);
            QFont regular = font;
            regular.setBold(false);
            QVERIFY2(inkOf(font, label->text()) > 1.25 * inkOf(regular, label->text()), qPrintable(label->text()));
            QVERIFY2(QFontMetrics(font).horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
        }
        // The name on the splash's logo.
        const QFont logo = BoldScreenFont(30);
        QCOMPARE(QFontInfo(logo).family(), family);
        QFont regular = logo;
        regular.setBold(false);
        QVERIFY(inkOf(logo, QStringLiteral("Havermoor")) > 1.25 * inkOf(regular, QStringLiteral("Havermoor")));
    }

    // A caption wider than its label is drawn narrower as a whole, never with letters pulled together.
    void fittedCaptionStaysEvenlySpaced()
    {
        QWidget form;
        form.setFont(ScreenFont());
        QLabel* label = NewLabel(&form, "Wide", QStringLiteral("For the \"Unknown\" solution - micromoles/litre:"));
        const int natural = label->fontMetrics().horizontalAdvance(label->text());
        label->setGeometry(0, 0, natural * 92 / 100, 16);
        FitCaptionToWidth(label);
        QCOMPARE(label->font().letterSpacing(), 0.0);
        QVERIFY(label->font().stretch() < 100);
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());

        // One that fits is left alone.
        QLabel* roomy = NewLabel(&form, "Roomy", QStringLiteral("Session reference"));
        roomy->setGeometry(0, 20, 300, 16);
        const QFont before = roomy->font();
        FitCaptionToWidth(roomy);
        QCOMPARE(roomy->font(), before);
    }

    // No label on any screen reads its text as markup.
    void everyLabelShowsPlainText()
    {
        int labels = 0;
        for (int id = 0; id < ScreenCount; ++id)
            for (QLabel* label : Screen(static_cast<ScreenId>(id))->findChildren<QLabel*>()) {
                if (label->window() != Screen(static_cast<ScreenId>(id)))
                    continue;  // the file dialog's own labels
                QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
                ++labels;
            }
        QVERIFY(labels > 40);
    }
};

QTEST_MAIN(ScreenLookTest)
#include "screen_look_test.moc"
