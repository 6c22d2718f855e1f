// The numeric edits take the number as the screen's language writes it: in German "," and "." both
// stand for the decimal point; in English only "." does, as always ("12,5" is no number there). One
// row per language, edit and typed text, on the real screens.
#include "app/forms/language.h"
#include "model/random_source.h"
#include "model/spectrometer.h"
#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"
#include "screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.h"
#include "screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.h"
#include "session/session_record.h"
#include "tests/support/screen_test_support.h"

#include <QLineEdit>
#include <QTest>

#include <memory>
#include <optional>
#include <tuple>

class NumericEditLanguageTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<FreshStart> fresh;

    // A row: the language, the text typed, the number it stands for (none: not a number).
    using Row = std::tuple<const char*, const char*, const char*, std::optional<double>>;
    static void rows(std::initializer_list<Row> rows)
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<double>>("number");
        for (const auto& [tag, language, typed, number] : rows)
            QTest::newRow(tag) << QString::fromLatin1(language) << QString::fromLatin1(typed) << number;
    }

private slots:
    void initTestCase()
    {
        CreateScreensForTest();
        fresh = std::make_unique<FreshStart>();
        SeedRandom(7);
        FRMME->Timer1->stop();
    }

    void cleanup() { UseLanguage(QStringLiteral("en")); }

    void concentrationOfTheUnknown_data()
    {
        rows({{"English, point", "en", "12.5", 12.5},
              {"English, comma is no number", "en", "12,5", std::nullopt},
              {"English, whole", "en", "12", 12},
              {"German, comma", "de", "12,5", 12.5},
              {"German, point as well", "de", "12.5", 12.5},
              {"German, whole", "de", "12", 12},
              {"German, two commas is no number", "de", "12,5,1", std::nullopt}});
    }
    void concentrationOfTheUnknown()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(std::optional<double>, number);
        QVERIFY(UseLanguage(language));
        ShowScreen(ScreenId::Supervisor);
        fresh->dialogs.clear();
        TypeIntoEdit(FRMSU->EditB1, QStringLiteral("num") + QString::number(qHash(QTest::currentDataTag()) % 100000));
        TypeIntoEdit(FRMSU->EditB2, QStringLiteral("pw"));
        TypeIntoEdit(FRMSU->EditB3, QStringLiteral("A Student"));
        TypeIntoEdit(FRMSU->EditC1, typed);
        ClickButton(FRMSU, "Button1");
        if (number) {
            QCOMPARE(fresh->dialogs.notices, std::vector<std::string>{"Session file created."});
            QCOMPARE(Record.unknownComposition[0], static_cast<float>(*number));
            // Shown back as the language writes it.
            QCOMPARE(FRMSU->EditC1->text().trimmed(), ScreenNumber(QString::number(*number, 'f', 2)));
        } else {
            QCOMPARE(fresh->dialogs.notices, std::vector<std::string>{"Invalid value."});
        }
    }

    void cursorWavelength_data()
    {
        rows({{"English, point", "en", "356.5", 356.5},
              {"English, comma is no number", "en", "356,5", std::nullopt},
              {"German, comma", "de", "356,5", 356.5},
              {"German, point as well", "de", "356.5", 356.5},
              {"German, two commas is no number", "de", "35,6,5", std::nullopt}});
    }
    void cursorWavelength()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(std::optional<double>, number);
        if (!FRMME->isVisible()) {
            // A reference scanned from 300 to 500 nm, the cursor free to move along it.
            ShowScreen(ScreenId::Measurement);
            fresh->dialogs.answer(true);
            fresh->dialogs.answer(true);
            ClickButton(FRMME, "ButtonT2");
            ClickButton(FRMME, "ButtonT3");
            TypeIntoEdit(FRMME->EditW1, QStringLiteral("300"));
            TypeIntoEdit(FRMME->EditW2, QStringLiteral("500"));
            ClickButton(FRMME, "ButtonS1");
            for (int tick = 0; !FRMME->ButtonS3->isEnabled() && tick < 1000; ++tick)
                FRMME->Timer1Timer();
            QVERIFY(FRMME->EditC1->isEnabled());
        }
        QVERIFY(UseLanguage(language));
        TypeIntoEdit(FRMME->EditC1, QStringLiteral("400"));
        QCOMPARE(TheSpectrometer.cursorIndex, 400);
        TypeIntoEdit(FRMME->EditC1, typed);
        // What is no number puts the cursor at the start of the range, 300 nm, as ever.
        QCOMPARE(TheSpectrometer.cursorIndex, number ? static_cast<int>((*number - 200) * 2) : 200);
        if (number)  // the read-out under the cursor, as the language writes it
            QCOMPARE(FRMME->EditC1->text().trimmed(), ScreenNumber(QString::number(*number, 'f', 1)));
    }
};

QTEST_MAIN(NumericEditLanguageTest)
#include "numeric_edit_language_test.moc"
