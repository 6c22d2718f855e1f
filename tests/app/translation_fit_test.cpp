// Every text fits, in the language named by VISTREL_TEST_LANGUAGE (English when unset; ctest runs it once
// per language and once in the checking language): the whole exercise is played on the real screens with
// the real fonts, and at every state each caption, list item and table heading is measured against the
// room its control gives it, and each label against its neighbours. In the checking language
// ("pseudo") every text a student sees or hears must have gone through translation: a word with a plain
// (unaccented) English vowel is a text that did not. VISTREL_TEST_SHOTS=DIR saves a picture of each state.
#include "app/forms/language.h"
#include "model/random_source.h"
#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"
#include "screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.h"
#include "screens/kvl_b01_f05_export/kvl_b01_f05_export.h"
#include "screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.h"
#include "screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.h"
#include "screens/kvl_b01_f08_analysis/kvl_b01_f08_analysis.h"
#include "app/kvl_b01_f01_splash.h"
#include "tests/support/screen_test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

QString language() { return qEnvironmentVariable("VISTREL_TEST_LANGUAGE", QStringLiteral("en")); }
bool pseudo() { return language() == QLatin1String(PseudoLanguage); }

QString where(const QWidget* w)
{
    return w->window()->objectName() + QLatin1Char('.') + w->objectName();
}

// How far the ink of the widest line reaches from where the text starts (a last letter's empty side
// bearing may run past the edge unseen).
qreal widest(const QString& text, const QFont& font)
{
    const QFontMetricsF m(font);
    qreal w = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            w = std::max(w, m.tightBoundingRect(line).right());
    return w;
}

// The rectangle a label's text is drawn in, in its parent's coordinates.
QRect drawnText(const QLabel* l)
{
    const QFontMetrics m(l->font());
    const QRect inside = l->contentsRect();
    const QRect text = m.boundingRect(inside, static_cast<int>(l->alignment()) | Qt::TextExpandTabs, l->text());
    return text.translated(l->pos());
}

// The room a control gives its caption, as the style lays it out.
int captionRoom(const QWidget* w)
{
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        // The label's room: the box's width less the frame's rounding on either side.
        return g->width() - 2 * g->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, g) - 8;
    }
    QStyleOptionButton o;
    o.initFrom(w);
    if (qobject_cast<const QCheckBox*>(w))
        return w->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, w).width();
    if (qobject_cast<const QRadioButton*>(w))
        return w->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, w).width();
    return w->style()->subElementRect(QStyle::SE_PushButtonContents, &o, w).width() - 2;
}

class Checker {
public:
    QStringList faults;

    void screen(QWidget* form, const QString& state)
    {
        QApplication::processEvents();
        if (const QString dir = qEnvironmentVariable("VISTREL_TEST_SHOTS"); !dir.isEmpty()) {
            QDir().mkpath(dir);
            form->grab().save(QStringLiteral("%1/%2-%3.png").arg(dir, language(), state));
        }
        const QString at = QStringLiteral("[%1] ").arg(state);
        if (pseudo())
            english(at + QStringLiteral("window title"), form->windowTitle());
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(form))
                continue;
            if (pseudo()) {
                spoken(at, w);
                for (const QString& text : shown(w))
                    english(at + where(w), text);
                continue;
            }
            if (auto* l = qobject_cast<QLabel*>(w))
                label(at, l);
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                caption(at, g, g->title());
            else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty() && !qobject_cast<QToolButton*>(b))
                caption(at, b, b->text());
            else if (auto* c = qobject_cast<QComboBox*>(w))
                list(at, c);
            else if (auto* t = qobject_cast<QTableWidget*>(w))
                headings(at, t);
        }
    }

    // A text the model made and a message box shows: in the checking language, translated throughout.
    void message(const std::string& text)
    {
        if (pseudo())
            english(QStringLiteral("message"), ModelText(text));
    }

private:
    // The texts a control shows of the program's own (what a student typed or the session holds is theirs).
    static QStringList shown(const QWidget* w)
    {
        if (w->objectName() == QLatin1String("LabelA4"))
            return {};
        if (const auto* l = qobject_cast<const QLabel*>(w))
            return {l->text()};
        if (const auto* g = qobject_cast<const QGroupBox*>(w))
            return {g->title()};
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            return {b->text()};
        QStringList texts;
        if (const auto* c = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        if (const auto* t = qobject_cast<const QTableWidget*>(w))
            for (int i = 0; i < t->columnCount(); ++i) {
                if (t->horizontalHeaderItem(i))
                    texts << t->horizontalHeaderItem(i)->text();
                for (int r = 0; r < t->rowCount(); ++r)
                    if (t->item(r, i))
                        texts << t->item(r, i)->text();
            }
        return texts;
    }

    void english(const QString& what, const QString& text)
    {
        static const QRegularExpression plainWord(QStringLiteral(R"(\b[A-Za-z]*[AEIOUYaeiouy][A-Za-z]*\b)"));
        // Names are the same in every language.
        static const QStringList names{QStringLiteral("Vistrel"), QStringLiteral("Kavlo"), QStringLiteral("Havermoor"),
                                       QStringLiteral("Limited"), QStringLiteral("Qt")};
        // Neither is what the walk typed (the student's name, as an announcement repeats it).
        QString program = text;
        for (const char* typed : {"Kim Lee", "KIM01", "Secret7"})
            program.remove(QLatin1String(typed));
        for (auto it = plainWord.globalMatch(program); it.hasNext();)
            if (const QString word = it.next().captured(); !names.contains(word)) {
                faults << QStringLiteral("%1: untranslated \"%2\" in \"%3\"").arg(what, word, text);
                return;
            }
    }

    void spoken(const QString& at, QWidget* w)
    {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a)
            return;
        // What a student typed or the session holds is theirs, not a text of the program.
        const bool data = qobject_cast<QLineEdit*>(w) || w->objectName() == QLatin1String("LabelA4");
        for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
            if (data && kind != QAccessible::Description)
                continue;
            english(at + where(w) + QStringLiteral(" (spoken)"), a->text(kind));
        }
    }

    void label(const QString& at, QLabel* l)
    {
        if (l->text().isEmpty() || l->pixmap().isNull() == false)
            return;
        const QRect text = drawnText(l);
        const QRect own = l->geometry();
        const qreal needed = widest(l->text(), l->font());
        if (needed > l->contentsRect().width() + 1 || text.height() > own.height() + 1)
            faults << QStringLiteral("%1%2: \"%3\" needs %4 x %5 px, has %6 x %7")
                          .arg(at, where(l), l->text())
                          .arg(needed)
                          .arg(text.height())
                          .arg(l->contentsRect().width())
                          .arg(own.height());
        // Its text runs into no neighbour (frames around it are no neighbours).
        for (QWidget* n : l->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // The focus mark is drawn around the focused control, over whatever is there.
            if (n == l || !n->isVisibleTo(l->window()) || n->geometry().contains(own)
                || n->objectName() == QLatin1String("FocusMark"))
                continue;
            const QRect overlap = n->geometry() & text.intersected(own);
            if (!overlap.isEmpty() && !own.contains(n->geometry()))
                faults << QStringLiteral("%1%2: \"%3\" runs into %4").arg(at, where(l), l->text(), n->objectName());
        }
    }

    void caption(const QString& at, QWidget* w, const QString& text)
    {
        const qreal needed = widest(QString(text).remove(QLatin1Char('&')), w->font());
        if (needed > captionRoom(w) + 1)
            faults << QStringLiteral("%1%2: \"%3\" needs %4 px, has %5").arg(at, where(w), text).arg(needed).arg(captionRoom(w));
    }

    void list(const QString& at, QComboBox* c)
    {
        QStyleOptionComboBox o;
        o.initFrom(c);
        const int room = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width();
        for (int i = 0; i < c->count(); ++i) {
            if (const qreal needed = widest(c->itemText(i), c->font()); needed > room + 1)
                faults << QStringLiteral("%1%2: item \"%3\" needs %4 px, has %5").arg(at, where(c), c->itemText(i)).arg(needed).arg(room);
        }
    }

    void headings(const QString& at, QTableWidget* t)
    {
        for (int i = 0; i < t->columnCount(); ++i) {
            const QString text = t->horizontalHeaderItem(i) ? t->horizontalHeaderItem(i)->text() : QString();
            // A heading is centred in its section and shown up to where the header's view ends (the last
            // section may reach past it).
            const QHeaderView* h = t->horizontalHeader();
            const int left = h->sectionViewportPosition(i);
            const int right = std::min(left + h->sectionSize(i), h->viewport()->width()) - 4;
            const qreal needed = widest(text, h->font());
            if (left + (h->sectionSize(i) + needed) / 2 > right + 1 || needed > h->sectionSize(i) - 8 + 1)
                faults << QStringLiteral("%1%2: heading \"%3\" needs %4 px, has %5")
                              .arg(at, where(t), text)
                              .arg(needed)
                              .arg(2 * (right - left) - h->sectionSize(i));
        }
    }
};

void choose(QComboBox* box, int index)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}


// The number of a read-out such as "Masse = 12,34" or "Volume = 99.87 %", in either decimal sign.
double readout(const QLabel* label)
{
    QString text = label->text();
    text = text.mid(text.indexOf(QLatin1Char('=')) + 1).remove(QLatin1Char('%')).remove(QLatin1Char('~')).trimmed();
    return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

void addUntil(const QLabel* shown, double target)
{
    FRMMS->TrackBar1->setValue(FRMMS->TrackBar1->maximum());
    for (int tick = 0; readout(shown) < target && tick < 5000; ++tick)
        FRMMS->Timer1Timer();
}

} // namespace

class TranslationFitTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<FreshStart> fresh;
    Checker check;

    // The screen in this state, and every message shown on the way to it.
    void look(QWidget* form, const char* state)
    {
        check.screen(form, QString::fromLatin1(state));
        for (const std::string& n : fresh->dialogs.notices)
            check.message(n);
        for (const std::string& q : fresh->dialogs.questions)
            check.message(q);
        fresh->dialogs.notices.clear();
        fresh->dialogs.questions.clear();
    }

    void scan(const char* running, const char* done)
    {
        ClickButton(FRMME, "ButtonS1");
        FRMME->Timer1Timer();
        look(FRMME, running);
        for (int tick = 0; FRMME->ButtonS3->isEnabled() == false && tick < 1000; ++tick)
            FRMME->Timer1Timer();
        QVERIFY(FRMME->ButtonS3->isEnabled());
        look(FRMME, done);
    }

    // From the session screen: the dilution in slot item `slot`, `pipette` item of stock into the 10 ml flask,
    // its start and its filling looked at, saved.
    void dilution(int slot, int pipette, const QString& name)
    {
        choose(FRMSC->ComboBoxC1, slot);
        ClickButton(FRMSC, "ButtonC1G");
        check.screen(FRMMS, name + QStringLiteral("-start"));
        choose(FRMMS->ComboBoxD1, 2);
        ClickButton(FRMMS, "ButtonD1");
        choose(FRMMS->ComboBoxE1, pipette);
        ClickButton(FRMMS, "ButtonE1");
        ClickButton(FRMMS, "ButtonF1");
        addUntil(FRMMS->LabelF1, 99.7);
        check.screen(FRMMS, name + QStringLiteral("-filling"));
        ClickButton(FRMMS, "ButtonF2");
        ClickButton(FRMMS, "ButtonF3");
        ClickButton(FRMMS, "ButtonM4");
    }

    // From the session screen: a reference and a sample over the range, both saved, back to the session screen.
    void measure(const char* from, const char* to, const char* done)
    {
        ClickButton(FRMSC, "ButtonC2G");
        for (QCheckBox* lamp : {FRMME->CheckBoxL1, FRMME->CheckBoxL2})
            if (!lamp->isChecked())
                QTest::mouseClick(lamp, Qt::LeftButton, {}, QPoint(6, 8));
        ClickButton(FRMME, "ButtonT2");
        ClickButton(FRMME, "ButtonT3");
        TypeIntoEdit(FRMME->EditW1, QString::fromLatin1(from));
        TypeIntoEdit(FRMME->EditW2, QString::fromLatin1(to));
        scan("scan-running", "scan-done");
        ClickButton(FRMME, "ButtonS3");
        ClickButton(FRMME, "ButtonT1");
        ClickButton(FRMME, "ButtonT3");
        scan("scan-running", done);
        ClickButton(FRMME, "ButtonS3");
        QVERIFY(FRMSC->isVisible());
    }

private slots:
    void initTestCase()
    {
        LoadScreenFonts();  // as the program does at start: the Tahoma clone, the Chinese font by fallback
        QApplication::setFont(ScreenFont());
        QVERIFY2(UseLanguage(language()), qPrintable(language()));
        CreateScreensForTest();
        fresh = std::make_unique<FreshStart>();
        SeedRandom(20250103);
        FRMME->Timer1->stop();
    }

    void theExerciseFitsOnEveryScreen()
    {
        look(FRMSP, "splash");
        ShowScreen(ScreenId::SessionControl);
        look(FRMSC, "session-logged-out");

        ShowScreen(ScreenId::Supervisor);
        look(FRMSU, "supervisor");
        TypeIntoEdit(FRMSU->EditB1, QStringLiteral("kim01"));
        TypeIntoEdit(FRMSU->EditB2, QStringLiteral("Secret7"));
        TypeIntoEdit(FRMSU->EditB3, QStringLiteral("Kim Lee"));
        TypeIntoEdit(FRMSU->EditC1, DecimalComma() ? QStringLiteral("12,5") : QStringLiteral("12.5"));
        ClickButton(FRMSU, "Button1");
        look(FRMSU, "supervisor-generated");
        ClickButton(FRMSU, "Button2");

        TypeIntoEdit(FRMSC->EditA1, QStringLiteral("kim01"));
        TypeIntoEdit(FRMSC->EditA2, QStringLiteral("Secret7"));
        ClickButton(FRMSC, "ButtonA2");
        QVERIFY(LoggedIn);
        look(FRMSC, "session-logged-in");

        choose(FRMSC->ComboBoxB1, 1);  // Anthracene
        ClickButton(FRMSC, "ButtonB1G");
        look(FRMMS, "stock-start");
        ClickButton(FRMMS, "ButtonA1");  // no flask chosen: the bench says so
        look(FRMMS, "stock-no-flask");
        choose(FRMMS->ComboBoxA1, 3);
        ClickButton(FRMMS, "ButtonA1");
        ClickButton(FRMMS, "ButtonB1");
        addUntil(FRMMS->LabelB1, 20.0);
        look(FRMMS, "stock-weighing");
        ClickButton(FRMMS, "ButtonB2");
        ClickButton(FRMMS, "ButtonB3");
        ClickButton(FRMMS, "ButtonC1");
        addUntil(FRMMS->LabelC1, 99.7);
        look(FRMMS, "stock-filling");
        ClickButton(FRMMS, "ButtonC2");
        ClickButton(FRMMS, "ButtonC3");
        look(FRMMS, "stock-done");
        ClickButton(FRMMS, "ButtonM4");
        look(FRMSC, "session-stock-done");

        dilution(2, 4, "dilution");
        look(FRMSC, "session-dilution-done");

        ClickButton(FRMSC, "ButtonC2G");
        look(FRMME, "measurement");
        QTest::mouseClick(FRMME->CheckBoxL1, Qt::LeftButton, {}, QPoint(6, 8));
        QTest::mouseClick(FRMME->CheckBoxL2, Qt::LeftButton, {}, QPoint(6, 8));
        TypeIntoEdit(FRMME->EditT1, QStringLiteral("25"));
        FRMME->Timer1Timer();
        look(FRMME, "measurement-temperature");
        ClickButton(FRMME, "ButtonT2");
        ClickButton(FRMME, "ButtonT3");
        look(FRMME, "scan-reference");
        TypeIntoEdit(FRMME->EditW1, QStringLiteral("300"));
        TypeIntoEdit(FRMME->EditW2, QStringLiteral("500"));
        scan("scan-reference-running", "scan-reference-done");
        ClickButton(FRMME, "ButtonS3");
        ClickButton(FRMME, "ButtonT1");
        look(FRMME, "measurement-sample");
        ClickButton(FRMME, "ButtonT3");
        scan("scan-sample-running", "scan-sample-done");
        TypeIntoEdit(FRMME->EditC1, DecimalComma() ? QStringLiteral("356,5") : QStringLiteral("356.5"));
        look(FRMME, "scan-sample-cursor");
        ClickButton(FRMME, "ButtonS3");
        look(FRMSC, "session-measured");
        ClickButton(FRMSC, "ButtonB1V");
        look(FRMMS, "stock-view");
        ClickButton(FRMMS, "ButtonM3");
        ClickButton(FRMSC, "ButtonC1D");  // asked, and answered No
        look(FRMSC, "session-delete-asked");

        // A second dilution, so the analysis has a calibration line; then the Unknown.
        dilution(3, 8, "second-dilution");
        measure("300", "500", "scan-second-dilution-done");
        choose(FRMSC->ComboBoxB1, 3);
        look(FRMSC, "session-unknown");
        measure("280", "500", "scan-unknown-done");

        ClickButton(FRMSC, "ButtonM1");
        look(FRMEX, "export");
        ClickButton(FRMEX, "ButtonS1");
        look(FRMEX, "export-all-ticked");
        ClickButton(FRMEX, "ButtonM3");
        look(FRMAN, "analysis");
        TypeIntoEdit(FRMAN->EditW1, DecimalComma() ? QStringLiteral("356,5") : QStringLiteral("356.5"));
        look(FRMAN, "analysis-cursor");
        ClickButton(FRMAN, "ButtonM1");
        look(FRMAN, "analysis-copied");
        ClickButton(FRMAN, "ButtonM2");
        ClickButton(FRMEX, "ButtonM2");
        ClickButton(FRMSC, "ButtonM4");  // the question whether to end
        look(FRMSC, "session-exit-asked");

        QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TranslationFitTest)
#include "translation_fit_test.moc"
