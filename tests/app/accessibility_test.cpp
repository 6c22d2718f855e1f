// Every screen through Qt's accessibility interface, as a screen reader reads it: in each state the
// exercise passes through, every control that can take the focus has a name, and no two shown controls
// say the same name and description. The edits are named by their labels, the step buttons by their
// steps, the done-ticks are read-only check boxes, and the pictures tell what they show; each plot's
// value (the measurement's and the analysis screen's) follows its cursor and is announced.
#include "app/forms/accessible_text.h"
#include "model/number_text.h"
#include "model/spoken_text.h"
#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"
#include "screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.h"
#include "screens/kvl_b01_f05_export/kvl_b01_f05_export.h"
#include "screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.h"
#include "screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.h"
#include "screens/kvl_b01_f08_analysis/kvl_b01_f08_analysis.h"
#include "tests/support/screen_test_support.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The shown part of a window's accessible tree, depth first.
void collectShown(QAccessibleInterface* iface, QList<QAccessibleInterface*>& out)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || child->state().invisible)
            continue;
        out << child;
        collectShown(child, out);
    }
}

bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Graphic:
    case QAccessible::Indicator:
    case QAccessible::Chart: return true;
    default: return false;
    }
}

QString who(QAccessibleInterface* iface)
{
    return iface->object() ? iface->object()->objectName() + QLatin1Char(' ') : QString();
}

QAccessibleInterface* of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

// The two promises for one window as it is now.
void verifyNamesOf(QWidget* window)
{
    // A screen is a window, so a screen reader says its caption when it comes up.
    QCOMPARE(of(window)->role(), QAccessible::Window);
    QCOMPARE(of(window)->text(QAccessible::Name), window->windowTitle());
    QList<QAccessibleInterface*> shown;
    collectShown(of(window), shown);
    QVERIFY(shown.size() > 5);
    QHash<QString, QString> said;  // name and description -> who says it
    for (QAccessibleInterface* iface : shown) {
        const QString name = iface->text(QAccessible::Name).trimmed();
        if (iface->state().focusable || isControl(iface->role()))
            QVERIFY2(!name.isEmpty(), qPrintable(who(iface) + QStringLiteral("has no name")));
        if (!isControl(iface->role()))
            continue;
        // A list is named by its chosen item on the desktop's bus: what it is for comes from its label
        // or its description.
        if (iface->role() == QAccessible::ComboBox || qobject_cast<QComboBox*>(iface->object()))
            QVERIFY2(!iface->relations(QAccessible::Label).isEmpty() || !iface->text(QAccessible::Description).isEmpty(),
                     qPrintable(who(iface) + QStringLiteral("does not say what it is for")));
        // What a screen reader finds, the eye finds: no shown control lies under another part of the screen.
        if (auto* w = qobject_cast<QWidget*>(iface->object()); w && !w->isWindow()) {
            QWidget* top = window->childAt(w->mapTo(window, w->rect().center()));
            QVERIFY2(top == w || w->isAncestorOf(top), qPrintable(who(iface) + QStringLiteral("lies under another control")));
        }
        const QString key = name + QStringLiteral(" / ") + iface->text(QAccessible::Description);
        QVERIFY2(!said.contains(key), qPrintable(QStringLiteral("%1and %2both say \"%3\"").arg(who(iface), said.value(key), key)));
        said.insert(key, who(iface));
    }
}

VistrelForm* showActive(ScreenId id)
{
    ShowScreen(id);
    VistrelForm* form = Screen(id);
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form))
        qFatal("the screen did not become active");
    QCoreApplication::processEvents();
    return form;
}

// Anthracene with a stock and dilution 03; `measured` adds a stored spectrum from 300 to 500 nm with a
// band at 356.5 nm.
void anthraceneSlot3(bool measured)
{
    Record.reference.assign("NAMES");
    Record.currentMaterial = Anthracene;
    Record.currentSlot[1] = 3;
    Record.stockPrepared[1] = 1;
    Record.stockFlask[1] = 3;
    Record.stockWeight[1] = 20.0f;
    Record.stockVolume[1] = 100.0f;
    Record.stockConcentration[1] = 0.2f;
    Record.dilutionPrepared[1][2] = 1;
    Record.dilutionFlask[1][2] = 2;
    Record.pipette[1][2] = 4;
    Record.dilutionVolume[1][2] = 100.0f;
    Record.dilutionFactor[1][2] = 0.01f;
    if (measured) {
        Record.measured[1][2] = 1;
        Record.scanStart[1][2] = 300;
        Record.scanEnd[1][2] = 500;
        Record.scanSpeed[1][2] = 1;
        Record.measurementMode[1][2] = 1;
        for (int k = 0; k < SpectrumPoints; ++k) {
            Record.absorbance[1][2][k] = 0.2f + 0.5f * std::exp(-std::pow((k - 313) / 12.0f, 2.0f));
            Record.transmittance[1][2][k] = std::pow(10.0f, -Record.absorbance[1][2][k]);
        }
    }
    LoggedIn = true;
}

// The analysis screen with the stored spectrum of anthraceneSlot3, reached by Analyse on the export screen.
QWidget* analysisOfSlot3()
{
    anthraceneSlot3(true);
    showActive(ScreenId::Export);
    FRMEX->MeasurementBox(Anthracene, 3)->setChecked(true);
    ClickButton(FRMEX, "ButtonM3");
    return showActive(ScreenId::Analysis);
}

struct State {
    const char* name;
    std::function<QWidget*()> show;  // shows the screen in that state and returns it
};

const State states[] = {
    {"session control, logged out", [] { return showActive(ScreenId::SessionControl); }},
    {"session control, all steps done", [] {
         anthraceneSlot3(true);
         return showActive(ScreenId::SessionControl);
     }},
    {"session control, the Unknown", [] {
         anthraceneSlot3(false);
         Record.currentMaterial = Unknown;
         return showActive(ScreenId::SessionControl);
     }},
    {"supervisor", [] { return showActive(ScreenId::Supervisor); }},
    {"export", [] {
         anthraceneSlot3(true);
         Record.measured[0][4] = 1;
         Record.unknownMeasured = 1;
         return showActive(ScreenId::Export);
     }},
    {"bench, a stock", [] {
         anthraceneSlot3(false);
         BenchMode = PrepareStock;
         return showActive(ScreenId::SolutionPreparation);
     }},
    {"bench, a dilution", [] {
         anthraceneSlot3(false);
         BenchMode = PrepareDilution;
         return showActive(ScreenId::SolutionPreparation);
     }},
    {"bench, viewing a stock", [] {
         anthraceneSlot3(false);
         BenchMode = ViewStock;
         return showActive(ScreenId::SolutionPreparation);
     }},
    {"measurement, instrument view", [] {
         anthraceneSlot3(false);
         return showActive(ScreenId::Measurement);
     }},
    {"measurement, a new scan", [] {
         anthraceneSlot3(false);
         QWidget* form = showActive(ScreenId::Measurement);
         FRMME->CheckBoxL1->setChecked(true);
         FRMME->CheckBoxL2->setChecked(true);
         ClickButton(FRMME, "ButtonT2");
         ClickButton(FRMME, "ButtonT3");
         return form;
     }},
    {"measurement, a stored spectrum", [] {
         anthraceneSlot3(true);
         return showActive(ScreenId::Measurement);
     }},
    {"analysis", analysisOfSlot3},
};

// A plot with a cursor, on the screen that shows it.
struct Plot {
    const char* name;
    std::function<QWidget*()> show;  // shows the screen with the spectrum of anthraceneSlot3; returns the plot
    QString spokenName;
    std::function<QString()> summary;       // what the description tells of the plot besides the reading
    std::function<int()> cursor;            // the cursor's index
    std::function<QString(int)> reading;    // the reading at an index, as the plot's value says it
    std::function<QString()> cursorEdit;    // the cursor's wavelength as its edit shows it
};

const Plot plots[] = {
    {"measurement", [] {
         anthraceneSlot3(true);
         showActive(ScreenId::Measurement);
         return FRMME->PaintBox1;
     },
     QStringLiteral("Spectrum plot"),
     [] { return QStringLiteral("Anthracene - 3: absorbance spectrum from 300 to 500 nm, highest absorbance 0.700 at 356.5 nm"); },
     [] { return TheSpectrometer.cursorIndex; },
     [](int index) {
         return QString::fromUtf8(CursorReadingText(index, TheSpectrometer.sampleAbs, TheSpectrometer.sampleTra, AbsorbanceMode).c_str());
     },
     [] { return FRMME->EditC1->text().trimmed(); }},
    {"analysis", [] {
         analysisOfSlot3();
         return FRMAN->PaintBox1;
     },
     QStringLiteral("Spectra"),
     [] { return QString::fromStdString(PlotDescription(FRMAN->Comparison())); },
     [] { return FRMAN->CursorIndex(); },
     [](int index) { return QString::fromStdString(CursorValueText(FRMAN->Comparison(), index)); },
     [] { return FRMAN->EditW1->text(); }},
};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FreshStart> fresh;

private slots:
    void initTestCase()
    {
        CreateScreensForTest();
        FRMME->Timer1->stop();
    }

    void init()
    {
        fresh = std::make_unique<FreshStart>();
    }

    void cleanup()
    {
        fresh.reset();
    }

    void everyControlHasANameAndNoTwoSayTheSame_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(std::size(states)); ++i)
            QTest::newRow(states[i].name) << i;
    }

    void everyControlHasANameAndNoTwoSayTheSame()
    {
        QFETCH(int, index);
        verifyNamesOf(states[index].show());
    }

    // Edits are named by their labels (and related to them); each step button says its step.
    void editsByLabelsAndStepsByTheirStep()
    {
        anthraceneSlot3(false);
        Record.currentMaterial = Perylene;
        Record.currentSlot[2] = 7;
        Record.stockPrepared[2] = 1;
        showActive(ScreenId::SessionControl);
        QAccessibleInterface* reference = of(FRMSC->EditA1);
        QCOMPARE(reference->text(QAccessible::Name), QStringLiteral("Session reference"));
        const auto labels = reference->relations(QAccessible::Label);
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](const auto& r) { return r.first->object() == FRMSC->LabelA1; }));
        QCOMPARE(of(FRMSC->EditA2)->text(QAccessible::Name), QStringLiteral("Password"));
        QVERIFY(of(FRMSC->EditA2)->state().passwordEdit);
        // ... and whether that step is done, as its tick shows.
        QCOMPARE(of(FRMSC->ButtonB1V)->text(QAccessible::Description),
                 QStringLiteral("View: view the stock solution of Perylene. Done."));
        QCOMPARE(of(FRMSC->ButtonC1G)->text(QAccessible::Description),
                 QStringLiteral("Go: prepare dilution 07 of Perylene. Not done yet."));
        QCOMPARE(of(FRMSC->ButtonC2G)->text(QAccessible::Description),
                 QStringLiteral("Go: measure the spectrum of dilution 07 of Perylene. Not done yet."));

        // The done-ticks: read-only check boxes whose state says done or not done.
        QAccessibleInterface* stock = of(FRMSC->CheckBoxB1);
        QCOMPARE(stock->role(), QAccessible::CheckBox);
        QVERIFY(stock->state().readOnly && stock->state().checked && !stock->state().focusable);
        QCOMPARE(stock->text(QAccessible::Description), QStringLiteral("done"));
        QVERIFY(!of(FRMSC->CheckBoxC1)->state().checked);
        QCOMPARE(of(FRMSC->CheckBoxC1)->text(QAccessible::Description), QStringLiteral("not done"));

        // A choice with the keyboard changes what the buttons say.
        QTest::keyClick(FRMSC->ComboBoxB1, Qt::Key_Down);  // Unknown
        QCOMPARE(of(FRMSC->ButtonC2G)->text(QAccessible::Description),
                 QStringLiteral("Go: measure the spectrum of the Unknown mixture. Not done yet."));
    }

    // The flask says what is in it; the temperature indicator its state.
    void picturesTellWhatTheyShow()
    {
        anthraceneSlot3(false);
        BenchMode = ViewDilution;
        showActive(ScreenId::SolutionPreparation);
        QAccessibleInterface* flask = of(FRMMS->Image1);
        QCOMPARE(flask->role(), QAccessible::Graphic);
        QCOMPARE(flask->text(QAccessible::Name),
                 QStringLiteral("10 ml flask with 100 \u00b5l of stock solution, filled to 10.00 ml, on the mark"));

        showActive(ScreenId::Measurement);
        QAccessibleInterface* indicator = of(FRMME->ShapeT1);
        QCOMPARE(indicator->role(), QAccessible::Graphic);
        QVERIFY(indicator->text(QAccessible::Description).startsWith(QStringLiteral("Steady")));
        FRMME->EditT1->setText(QStringLiteral("25"));
        FRMME->EditT1KeyPress(13);
        FRMME->Timer1Timer();
        FRMME->Timer1->stop();
        QVERIFY(indicator->text(QAccessible::Description).startsWith(QStringLiteral("Blinking")));
    }

    // Each plot: what it shows, and the reading at its cursor as its value, which follows the cursor keys
    // and is announced at each move; a screen reader may move the cursor too.
    void plotValueFollowsTheCursor_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(std::size(plots)); ++i)
            QTest::newRow(plots[i].name) << i;
    }

    void plotValueFollowsTheCursor()
    {
        QFETCH(int, index);
        const Plot& p = plots[index];
        QWidget* const box = p.show();
        QVERIFY(box->isVisible() && box->isEnabled());
        QAccessibleInterface* plot = of(box);
        QCOMPARE(plot->text(QAccessible::Name), p.spokenName);
        QVERIFY2(plot->text(QAccessible::Description).contains(p.summary()), qPrintable(plot->text(QAccessible::Description)));
        QAccessibleValueInterface* value = plot->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->minimumValue().toDouble(), 300.0);
        QCOMPARE(value->maximumValue().toDouble(), 500.0);

        QList<std::pair<QObject*, QAccessible::Event>> events;
        SetAnnouncementHandler([&events](QAccessibleEvent* e) { events.append({e->object(), e->type()}); });
        const auto restore = qScopeGuard([] { SetAnnouncementHandler({}); });  // also when a check fails
        box->setFocus(Qt::TabFocusReason);
        struct Move {
            Qt::Key key;
            double nm;
        };
        const Move moves[] = {{Qt::Key_Home, 300.0},   {Qt::Key_Right, 300.5}, {Qt::Key_PageUp, 310.5},
                              {Qt::Key_PageDown, 300.5}, {Qt::Key_Left, 300.0},  {Qt::Key_Left, 300.0},
                              {Qt::Key_End, 500.0},    {Qt::Key_PageUp, 500.0}, {Qt::Key_Home, 300.0}};
        for (const Move& m : moves) {
            events.clear();
            const QString was = plot->text(QAccessible::Value);
            QTest::keyClick(box, m.key);
            const int at = static_cast<int>(std::lround((m.nm - 200) * 2));
            QCOMPARE(p.cursor(), at);
            QCOMPARE(value->currentValue().toDouble(), m.nm);
            QCOMPARE(plot->text(QAccessible::Value), p.reading(at));
            // Its text is the reading too: Orca says a spin button's text at each value change.
            QCOMPARE(plot->role(), QAccessible::SpinBox);
            QCOMPARE(plot->textInterface()->text(0, -1), p.reading(at));
            // The description starts with the reading: the desktop's bus carries a value only as a number.
            const QString description = plot->text(QAccessible::Description);
            QVERIFY2(description.startsWith(QStringLiteral("Cursor at ")) && description.contains(p.reading(at)),
                     qPrintable(description));
            QCOMPARE(p.cursorEdit(), QString::number(m.nm, 'f', 1));
            // Said when it changed, and only then: its value and the description that tells it.
            const bool changed = plot->text(QAccessible::Value) != was;
            QCOMPARE(events.contains({box, QAccessible::ValueChanged}), changed);
            QCOMPARE(events.contains({box, QAccessible::DescriptionChanged}), changed);
        }

        // A screen reader may set the position itself (its increase and decrease actions do), held to the range.
        value->setCurrentValue(400.0);
        QCOMPARE(p.cursor(), WavelengthIndex(400));
        QCOMPARE(plot->text(QAccessible::Value), p.reading(WavelengthIndex(400)));
        value->setCurrentValue(1000.0);
        QCOMPARE(p.cursor(), WavelengthIndex(500));
    }

    // A drop-down list reads as a spin button whose value is the chosen row and whose text the chosen item,
    // so each arrow key is heard as the new item; its value and text follow the keys.
    void listsSayTheirChoice_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("sample") << 1 << "ComboBoxB1" << QStringList{"Anthracene", "Perylene", "Unknown"};
        QTest::newRow("measurement number") << 1 << "ComboBoxC1" << QStringList{"03", "04", "05"};
        QTest::newRow("stock flask") << 5 << "ComboBoxA1" << QStringList{"None", "5 ml", "10 ml"};
        QTest::newRow("pipette") << 6 << "ComboBoxE1" << QStringList{"None", "25 µl", "50 µl"};
    }

    void listsSayTheirChoice()
    {
        QFETCH(int, state);
        QFETCH(QString, list);
        QFETCH(QStringList, said);
        QWidget* screen = states[state].show();
        auto* box = screen->findChild<QComboBox*>(list);
        QVERIFY(box);
        if (list == QLatin1String("ComboBoxE1")) {  // the pipette's step comes after the flask's
            FRMMS->ComboBoxD1->setCurrentIndex(2);
            ClickButton(FRMMS, "ButtonD1");
        }
        QVERIFY(box->isEnabled());
        box->setFocus(Qt::TabFocusReason);
        QAccessibleInterface* iface = of(box);
        QCOMPARE(iface->role(), QAccessible::SpinBox);
        QVERIFY(iface->valueInterface() && iface->textInterface());
        for (int i = 0; i < said.size(); ++i) {
            if (i > 0)
                QTest::keyClick(box, Qt::Key_Down);
            QCOMPARE(iface->textInterface()->text(0, -1), said[i]);
            QCOMPARE(iface->text(QAccessible::Value), said[i]);
            QCOMPARE(iface->valueInterface()->currentValue().toInt(), box->currentIndex());
        }
    }

    // What a sighted student reads when a key changes it is said as a sentence: the weight and the fill when
    // adding stops, the scan's start, end, stop and clearing with the scan button's new caption.
    void changesAreSaidAsTheyHappen()
    {
        QStringList sentences;
        SetSentenceHandler([&sentences](const QString& s) { sentences << s; });
        const auto restore = qScopeGuard([] { SetSentenceHandler({}); });

        states[5].show();  // the bench, a stock
        FRMMS->ComboBoxA1->setCurrentIndex(3);
        ClickButton(FRMMS, "ButtonA1");
        ClickButton(FRMMS, "ButtonB1");
        FRMMS->TrackBar1->setValue(5);
        for (int i = 0; i < 40; ++i)
            FRMMS->Timer1Timer();
        ClickButton(FRMMS, "ButtonB2");
        const QString weight = QString::fromStdString(FixedText(FRMMS->Bench.weight, 0, 2)) + QStringLiteral(" mg");
        QCOMPARE(sentences, QStringList{weight});
        QCOMPARE(of(FRMMS->ButtonB3)->text(QAccessible::Description), QStringLiteral("OK: accept this weight, ") + weight);
        ClickButton(FRMMS, "ButtonB3");
        ClickButton(FRMMS, "ButtonC1");
        FRMMS->TrackBar1->setValue(10);
        for (int i = 0; i < 10; ++i)
            FRMMS->Timer1Timer();
        sentences.clear();
        ClickButton(FRMMS, "ButtonC2");
        QCOMPARE(sentences.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9] ml, (just )?(below|above|on) the mark$")).match(sentences[0]).hasMatch(),
                 qPrintable(sentences[0]));
        QVERIFY(of(FRMMS->ButtonC3)->text(QAccessible::Description).endsWith(sentences[0]));
        QVERIFY(of(FRMMS->Image1)->text(QAccessible::Name).endsWith(sentences[0]));
        QVERIFY(FRMMS->Image1->focusPolicy() & Qt::TabFocus);  // the flask is a stop of its own

        states[9].show();  // a new scan, the reference in
        FRMME->EditW1->setText(QStringLiteral("300"));
        FRMME->EditW1Exit();
        FRMME->EditW2->setText(QStringLiteral("500"));
        FRMME->EditW2Exit();
        FRMME->RadioButtonS3->setChecked(true);  // Slow
        sentences.clear();
        ClickButton(FRMME, "ButtonS1");
        FRMME->Timer1->stop();
        QCOMPARE(sentences, QStringList{"Scanning 300 to 500 nm, Slow. Stop: ends the scan; a stopped scan cannot be saved"});
        QCOMPARE(of(FRMME->ButtonS1)->text(QAccessible::Description),
                 QStringLiteral("Stop: ends the scan; a stopped scan cannot be saved"));
        FRMME->Timer1Timer();
        FRMME->Timer1->stop();
        sentences.clear();
        ClickButton(FRMME, "ButtonS1");  // Stop
        QCOMPARE(sentences.size(), 1);
        QVERIFY2(sentences[0].startsWith(QStringLiteral("Scan stopped at ")) && sentences[0].contains(QStringLiteral("cannot be saved")),
                 qPrintable(sentences[0]));
        sentences.clear();
        ClickButton(FRMME, "ButtonS1");  // Clear
        QCOMPARE(sentences, QStringList{"Spectrum cleared. Scan: starts a scan of the range set above"});
        FRMME->RadioButtonS1->setChecked(true);  // Fast, to the end
        sentences.clear();
        ClickButton(FRMME, "ButtonS1");
        for (int i = 0; i < 100 && FRMME->ButtonS1->text() != QLatin1String("Clear"); ++i) {
            FRMME->Timer1Timer();
            FRMME->Timer1->stop();
        }
        QCOMPARE(sentences, (QStringList{"Scanning 300 to 500 nm, Fast. Stop: ends the scan; a stopped scan cannot be saved",
                                         "Scan finished. Clear: clears the spectrum for a new scan"}));
    }

    // An edit's line is its whole text, and so is the run of text attributes around any offset: Orca reads
    // a line run by run, and Qt's own line edit gave empty runs, which Orca read one character short.
    void editsAreReadWhole()
    {
        states[9].show();
        FRMME->EditW1->setText(QStringLiteral("200"));
        FRMME->EditW1->selectAll();
        QAccessibleTextInterface* text = of(FRMME->EditW1)->textInterface();
        QVERIFY(text);
        int start = -1, end = -1;
        QCOMPARE(text->textAtOffset(3, QAccessible::LineBoundary, &start, &end), QStringLiteral("200"));
        QCOMPARE(std::pair(start, end), std::pair(0, 3));
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), QStringLiteral("200"));
        text->selection(0, &start, &end);
        QCOMPARE(text->text(start, end), QStringLiteral("200"));
        for (int offset = 0; offset < 3; ++offset) {
            text->attributes(offset, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(0, 3));
        }
        QVERIFY(of(FRMME->EditW1)->state().editable);
        QVERIFY(of(FRMSC->EditA2)->state().passwordEdit);
    }

    // The measurement's up-down speaks the cursor too, and a screen reader may set it.
    void upDownFollowsTheCursor()
    {
        plots[0].show();
        of(FRMME->PaintBox1)->valueInterface()->setCurrentValue(400.0);
        QCOMPARE(of(FRMME->UpDown1)->valueInterface()->currentValue().toDouble(), 400.0);
        of(FRMME->UpDown1)->valueInterface()->setCurrentValue(1000.0);  // held to the range
        QCOMPARE(TheSpectrometer.cursorIndex, WavelengthIndex(500));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
