// Hostile texts in the measurement screen's four edits, entered as a user would (typed, or pasted and
// left with Enter or Tab): each gets "Error" with the old value kept, or is taken and set to its limit;
// a range edit showing "Error" makes the scan button refuse; nothing crashes and nothing is written.
#include "tests/screens/kvl_b01_f07_measurement/measurement_fixture.h"

#include "session/session_record.h"

#include <QTest>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

enum Entry { Typed, PastedEnter, PastedTab };

// The range every row starts from (when the edit is in the scan view).
constexpr int RangeStart = 300;
constexpr int RangeEnd = 600;

QString withNul() { return QStringLiteral("35") + QChar(0) + QStringLiteral("0"); }

int valueOf(const QString& edit)
{
    const Spectrometer& s = TheSpectrometer;
    if (edit == QLatin1String("EditW1"))
        return s.startWavelength;
    if (edit == QLatin1String("EditW2"))
        return s.endWavelength;
    if (edit == QLatin1String("EditT1"))
        return s.temperatureTarget / 100;
    return s.cursorIndex;
}

std::vector<std::string> scratchEntries(const std::filesystem::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        names.push_back(std::filesystem::relative(entry.path(), dir).string());
    return names;
}

} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<MeasurementTestScope> scope;

    // The screen with the edit usable: the temperature on the instrument view; the range in a fresh
    // scan view of the reference set to 300 to 600 nm; the cursor after a finished scan of that range.
    void reach(const QString& edit)
    {
        ShowScreen(ScreenId::Measurement);
        FRMME->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FRMME));
        FRMME->Timer1->stop();
        if (edit == QLatin1String("EditT1"))
            return;
        ClickButton(FRMME, "ButtonT2");
        ClickButton(FRMME, "ButtonT3");
        TypeAndEnter(FRMME->EditW1, QString::number(RangeStart));
        TypeAndEnter(FRMME->EditW2, QString::number(RangeEnd));
        if (edit == QLatin1String("EditC1")) {
            ClickButton(FRMME, "ButtonS1");
            TickUntilScanEnds();
        }
        QVERIFY(scope->dialogs.notices.empty());
    }

private slots:
    void initTestCase() { CreateScreensForTest(); }

    void init() { scope = std::make_unique<MeasurementTestScope>(); }
    void cleanup() { scope.reset(); }

    void hostileTextsInTheEdits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("shown");  // the edit's text afterwards
        QTest::addColumn<int>("value");      // start or end nm, target degrees C, cursor index

        const QString err = QStringLiteral("Error");
        const QString digits300(300, QLatin1Char('9'));
        const QString letters300(300, QLatin1Char('x'));
        const QString unicode = QStringLiteral("Ünïcødé");
        const QString cjk = QStringLiteral("日本");
        const QString fullwidth = QStringLiteral("３５０");
        const QString control = QStringLiteral("\x01") + QStringLiteral("350");

        // Start of the range: Error keeps 300; a number is held between 200 and end - 10. A number too
        // large for 32 bits is no number, like any text that is not one.
        const QString w1 = QStringLiteral("EditW1");
        QTest::newRow("W1 empty") << w1 << "" << int(Typed) << err << RangeStart;
        QTest::newRow("W1 blanks") << w1 << "   " << int(Typed) << err << RangeStart;
        QTest::newRow("W1 blanks around") << w1 << "  350  " << int(Typed) << "350" << 350;
        QTest::newRow("W1 plus sign") << w1 << "+350" << int(Typed) << "350" << 350;
        QTest::newRow("W1 minus sign") << w1 << "-350" << int(Typed) << "200" << 200;
        QTest::newRow("W1 two signs") << w1 << "+-350" << int(Typed) << err << RangeStart;
        QTest::newRow("W1 lone sign") << w1 << "-" << int(PastedTab) << err << RangeStart;
        QTest::newRow("W1 huge") << w1 << "99999999999" << int(Typed) << err << RangeStart;
        QTest::newRow("W1 huge negative") << w1 << "-99999999999" << int(PastedTab) << err << RangeStart;
        QTest::newRow("W1 largest 32-bit") << w1 << "2147483647" << int(Typed) << "590" << 590;
        QTest::newRow("W1 just past 32 bits") << w1 << "2147483648" << int(Typed) << err << RangeStart;
        QTest::newRow("W1 tiny") << w1 << "0.0000000001" << int(Typed) << err << RangeStart;
        QTest::newRow("W1 fraction") << w1 << "350.5" << int(Typed) << err << RangeStart;
        QTest::newRow("W1 nan") << w1 << "nan" << int(Typed) << err << RangeStart;
        QTest::newRow("W1 inf") << w1 << "inf" << int(PastedTab) << err << RangeStart;
        QTest::newRow("W1 1e39") << w1 << "1e39" << int(Typed) << err << RangeStart;
        QTest::newRow("W1 300 digits") << w1 << digits300 << int(PastedEnter) << err << RangeStart;
        QTest::newRow("W1 300 letters") << w1 << letters300 << int(PastedTab) << err << RangeStart;
        QTest::newRow("W1 accented") << w1 << unicode << int(PastedEnter) << err << RangeStart;
        QTest::newRow("W1 CJK") << w1 << cjk << int(PastedTab) << err << RangeStart;
        QTest::newRow("W1 fullwidth digits") << w1 << fullwidth << int(PastedEnter) << err << RangeStart;
        QTest::newRow("W1 leading tab") << w1 << "\t350" << int(PastedEnter) << "350" << 350;
        QTest::newRow("W1 control character") << w1 << control << int(PastedTab) << err << RangeStart;
        QTest::newRow("W1 NUL inside") << w1 << withNul() << int(PastedEnter) << err << RangeStart;
        QTest::newRow("W1 the word Error") << w1 << "Error" << int(Typed) << err << RangeStart;

        // End of the range: Error keeps 600; a number is held between start + 10 and 800.
        const QString w2 = QStringLiteral("EditW2");
        QTest::newRow("W2 empty") << w2 << "" << int(PastedTab) << err << RangeEnd;
        QTest::newRow("W2 blanks") << w2 << "   " << int(Typed) << err << RangeEnd;
        QTest::newRow("W2 minus sign") << w2 << "-5" << int(Typed) << "310" << 310;
        QTest::newRow("W2 huge") << w2 << "99999999999" << int(PastedTab) << err << RangeEnd;
        QTest::newRow("W2 just past 32 bits") << w2 << "3000000000" << int(Typed) << err << RangeEnd;
        QTest::newRow("W2 tiny") << w2 << "0.0000000001" << int(Typed) << err << RangeEnd;
        QTest::newRow("W2 nan") << w2 << "nan" << int(PastedTab) << err << RangeEnd;
        QTest::newRow("W2 inf") << w2 << "inf" << int(Typed) << err << RangeEnd;
        QTest::newRow("W2 1e39") << w2 << "1e39" << int(Typed) << err << RangeEnd;
        QTest::newRow("W2 300 digits") << w2 << digits300 << int(PastedTab) << err << RangeEnd;
        QTest::newRow("W2 accented") << w2 << unicode << int(PastedTab) << err << RangeEnd;
        QTest::newRow("W2 CJK") << w2 << cjk << int(PastedEnter) << err << RangeEnd;
        QTest::newRow("W2 control character") << w2 << control << int(PastedEnter) << err << RangeEnd;
        QTest::newRow("W2 NUL inside") << w2 << withNul() << int(PastedTab) << err << RangeEnd;

        // Target temperature: Error keeps 20; a number is held between 10 and 30 and, when it was
        // outside, written back; inside the limits the edit keeps what was typed.
        const QString t1 = QStringLiteral("EditT1");
        QTest::newRow("T1 empty") << t1 << "" << int(Typed) << err << 20;
        QTest::newRow("T1 blanks") << t1 << "   " << int(PastedTab) << err << 20;
        QTest::newRow("T1 plus sign") << t1 << "+25" << int(Typed) << "+25" << 25;
        QTest::newRow("T1 minus sign") << t1 << "-25" << int(Typed) << "10" << 10;
        QTest::newRow("T1 huge") << t1 << "99999999999" << int(Typed) << err << 20;
        QTest::newRow("T1 just past 32 bits") << t1 << "3000000000" << int(Typed) << err << 20;
        QTest::newRow("T1 huge negative") << t1 << "-99999999999" << int(PastedTab) << err << 20;
        QTest::newRow("T1 tiny") << t1 << "0.0000000001" << int(Typed) << err << 20;
        QTest::newRow("T1 fraction") << t1 << "25.5" << int(PastedTab) << err << 20;
        QTest::newRow("T1 nan") << t1 << "nan" << int(Typed) << err << 20;
        QTest::newRow("T1 inf") << t1 << "inf" << int(PastedTab) << err << 20;
        QTest::newRow("T1 1e39") << t1 << "1e39" << int(Typed) << err << 20;
        QTest::newRow("T1 300 digits") << t1 << digits300 << int(PastedEnter) << err << 20;
        QTest::newRow("T1 300 letters") << t1 << letters300 << int(PastedEnter) << err << 20;
        QTest::newRow("T1 accented") << t1 << unicode << int(PastedTab) << err << 20;
        QTest::newRow("T1 CJK") << t1 << cjk << int(PastedEnter) << err << 20;
        QTest::newRow("T1 control character") << t1 << control << int(PastedEnter) << err << 20;
        QTest::newRow("T1 NUL inside") << t1 << withNul() << int(PastedTab) << err << 20;

        // Cursor: anything that is not a number, or below the start, puts it at 300 nm (index 200);
        // above the end, whatever its size, at 600 nm (index 800); the edit shows where it went.
        const QString c1 = QStringLiteral("EditC1");
        const QString atStart = QStringLiteral("300.0");
        const QString atEnd = QStringLiteral("600.0");
        QTest::newRow("C1 empty") << c1 << "" << int(Typed) << atStart << 200;
        QTest::newRow("C1 blanks") << c1 << "   " << int(PastedTab) << atStart << 200;
        QTest::newRow("C1 blanks around") << c1 << " 450.3 " << int(Typed) << "450.5" << 501;
        QTest::newRow("C1 plus sign") << c1 << "+450.25" << int(Typed) << "450.0" << 500;
        QTest::newRow("C1 minus sign") << c1 << "-450" << int(PastedTab) << atStart << 200;
        QTest::newRow("C1 huge") << c1 << "99999999999" << int(Typed) << atEnd << 800;
        QTest::newRow("C1 just past 32 bits") << c1 << "3000000000" << int(Typed) << atEnd << 800;
        QTest::newRow("C1 huge negative") << c1 << "-3000000000" << int(PastedTab) << atStart << 200;
        QTest::newRow("C1 300 digits") << c1 << digits300 << int(PastedEnter) << atEnd << 800;
        QTest::newRow("C1 tiny") << c1 << "0.0000000001" << int(Typed) << atStart << 200;
        QTest::newRow("C1 decimal comma") << c1 << "450,5" << int(Typed) << atStart << 200;
        QTest::newRow("C1 nan") << c1 << "nan" << int(Typed) << atStart << 200;
        QTest::newRow("C1 inf") << c1 << "inf" << int(PastedTab) << atStart << 200;
        QTest::newRow("C1 1e39") << c1 << "1e39" << int(Typed) << atStart << 200;
        QTest::newRow("C1 300 letters") << c1 << letters300 << int(PastedTab) << atStart << 200;
        QTest::newRow("C1 accented") << c1 << unicode << int(PastedEnter) << atStart << 200;
        QTest::newRow("C1 CJK") << c1 << cjk << int(PastedTab) << atStart << 200;
        QTest::newRow("C1 control character") << c1 << control << int(PastedEnter) << atStart << 200;
        QTest::newRow("C1 NUL inside") << c1 << withNul() << int(PastedTab) << atStart << 200;
    }

    void hostileTextsInTheEdits()
    {
        QFETCH(QString, edit);
        QFETCH(QString, input);
        QFETCH(int, entry);
        QFETCH(QString, shown);
        QFETCH(int, value);

        reach(edit);
        auto* field = Control<QLineEdit>(FRMME, edit.toLatin1().constData());
        QVERIFY(field->isEnabled() && field->isVisible());
        field->setFocus(Qt::MouseFocusReason);
        QVERIFY(field->hasFocus());
        if (entry == Typed) {
            field->clear();
            QTest::keyClicks(field, input);
        } else {
            field->setText(input);
        }
        QCOMPARE(field->text(), input);  // the edit holds the whole hostile text
        if (entry == PastedTab) {
            QTest::keyClick(field, Qt::Key_Tab);
            QVERIFY(!field->hasFocus());
        } else {
            QTest::keyClick(field, Qt::Key_Return);
        }

        QCOMPARE(field->text(), shown);
        QCOMPARE(valueOf(edit), value);
        QVERIFY(scope->dialogs.notices.empty());
        QVERIFY(scope->dialogs.questions.empty());
        if (edit == QLatin1String("EditT1"))
            QCOMPARE(TheSpectrometer.temperatureChanging, value != 20);
        if (edit == QLatin1String("EditC1"))
            QCOMPARE(FRMME->UpDown1->position(), value);

        // The scan button afterwards: refused while a range edit shows Error, else the scan runs over
        // the range the edits show.
        if (edit.startsWith(QLatin1String("EditW"))) {
            ClickButton(FRMME, "ButtonS1");
            if (shown == QLatin1String("Error")) {
                QCOMPARE(scope->dialogs.notices, std::vector<std::string>{"Error in wavelength values."});
                QCOMPARE(FRMME->ButtonS1->text(), QStringLiteral("Scan"));
                QVERIFY(!TheSpectrometer.scanning);
            } else {
                QVERIFY(scope->dialogs.notices.empty());
                QCOMPARE(FRMME->ButtonS1->text(), QStringLiteral("Stop"));
                QVERIFY(TheSpectrometer.scanning);
                QCOMPARE(FRMME->EditW1->text(), QString::number(TheSpectrometer.startWavelength));
                QCOMPARE(FRMME->EditW2->text(), QString::number(TheSpectrometer.endWavelength));
                QCOMPARE(valueOf(edit), value);
            }
        }

        // Nothing was written: the scratch folder holds its empty Sessions folder only.
        QCOMPARE(scratchEntries(scope->dir.path()), std::vector<std::string>{"Sessions"});
    }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
