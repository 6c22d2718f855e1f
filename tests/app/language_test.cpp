// The language: chosen from a locale name and from the system as gettext chooses it, what it sets
// (Qt's translators, the default locale the accessible application reports), the model's texts shown in
// it with their numbers as it writes them, English left exactly as it was, and the files every language
// writes the same.
#include "app/forms/language.h"
#include "model/report_writer.h"
#include "screens/kvl_b01_f05_export/kvl_b01_f05_export.h"
#include "session/session_record.h"
#include "tests/support/screen_test_support.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLocale>
#include <QMap>
#include <QTest>

#include <memory>

using Environment = QMap<QString, QString>;
// QTest keeps column values in a QVariant, which needs the type declared at global scope. The
// alias is also what lets the macro take the type, since the comma in QMap<QString, QString> would
// split it into two macro arguments.
Q_DECLARE_METATYPE(Environment)

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    // The language is state of the whole process. QTest runs this after each data row, failed ones
    // included, so a row that stops in German cannot colour the next.
    void cleanup() { UseLanguage(QStringLiteral("en")); }

    // A region is dropped when the language has one translation: es_MX gives es, and pt_PT still
    // gets pt_BR. Chinese is the exception, because its script matters: zh-Hans gives zh_CN, while
    // zh_TW must not fall back to it.
    void matchLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("with region and encoding") << "de_DE.UTF-8" << "de";
        QTest::newRow("language alone") << "fr" << "fr";
        QTest::newRow("another region of it") << "es_MX.utf8" << "es";
        QTest::newRow("Brazilian Portuguese") << "pt_BR.UTF-8" << "pt_BR";
        QTest::newRow("Portuguese of Portugal: the Portuguese it has") << "pt_PT" << "pt_BR";
        QTest::newRow("with a modifier") << "de_AT@euro" << "de";
        QTest::newRow("Chinese of China") << "zh_CN.UTF-8" << "zh_CN";
        QTest::newRow("Chinese, BCP 47 spelling") << "zh-Hans" << "zh_CN";
        QTest::newRow("traditional characters: not the simplified") << "zh_TW.UTF-8" << "";
        QTest::newRow("English of Britain") << "en_GB.UTF-8" << "en";
        QTest::newRow("one it does not have") << "ja_JP.UTF-8" << "";
        QTest::newRow("the C locale names none") << "C" << "";
        QTest::newRow("the checking language") << "pseudo" << "pseudo";
    }
    void matchLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(MatchLanguage(locale), language);
    }

    // The rows fix the order of the variables: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG. When
    // nothing usable is found, the result is English.
    void systemLanguage_data()
    {
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<QString>("language");
        QTest::newRow("nothing set") << Environment{} << "en";
        QTest::newRow("LANG") << Environment{{"LANG", "de_DE.UTF-8"}} << "de";
        QTest::newRow("LC_MESSAGES before LANG") << Environment{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}} << "fr";
        QTest::newRow("LC_ALL before both") << Environment{{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}} << "es";
        QTest::newRow("LANGUAGE before all") << Environment{{"LANGUAGE", "pt_BR:fr"}, {"LC_ALL", "es_ES.UTF-8"}} << "pt_BR";
        // LANGUAGE is a list tried from the left: ja has no translation, zh_CN has one and is
        // taken, so fr is not reached.
        QTest::newRow("LANGUAGE: the first it has") << Environment{{"LANGUAGE", "ja:zh_CN:fr"}, {"LANG", "ja_JP.UTF-8"}} << "zh_CN";
        // A list without a match is passed over and LANG decides, giving fr and not English.
        QTest::newRow("LANGUAGE without one it has") << Environment{{"LANGUAGE", "ja:ko"}, {"LANG", "fr_FR.UTF-8"}} << "fr";
        // A C locale switches translation off, so the de in LANGUAGE has no effect.
        QTest::newRow("LANGUAGE does not override the C locale") << Environment{{"LANGUAGE", "de"}, {"LC_ALL", "C"}} << "en";
        QTest::newRow("a language it does not have") << Environment{{"LANG", "ja_JP.UTF-8"}} << "en";
        // MatchLanguage accepts this name, so SystemLanguage has to refuse it itself.
        QTest::newRow("never the checking language") << Environment{{"LANG", "pseudo"}} << "en";
    }
    void systemLanguage()
    {
        QFETCH(Environment, environment);
        QFETCH(QString, language);
        // The lookup is passed in, so the row's map replaces the real environment and the result
        // does not depend on the machine running the test. A variable missing from the map reads
        // as a null string.
        QCOMPARE(SystemLanguage([&](const char* name) { return environment.value(QString::fromLatin1(name)); }), language);
    }

    // What a language sets: its translations, Qt's own (the dialog buttons), and the default locale, which
    // Qt's accessibility bridge reports to screen readers as the application's.
    void aLanguageIsLoadedWholly()
    {
        QVERIFY(UseLanguage(QStringLiteral("fr")));
        QCOMPARE(CurrentLanguage(), QStringLiteral("fr"));
        QCOMPARE(QCoreApplication::translate("TFRMSC", "Student Login"), QStringLiteral("Connexion élève"));
        // This text comes from Qt's own catalogue, so it shows that a second translator is loaded
        // beside the program's.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Oui"));
        QCOMPARE(QLocale().name(), QStringLiteral("fr_FR"));
        QVERIFY(DecimalComma());
        // An unknown language returns false and falls back to English instead of keeping the
        // previous one. French is active just before, so any translator, locale or decimal comma
        // left behind would show in the checks below.
        QVERIFY(!UseLanguage(QStringLiteral("tlh")));
        QCOMPARE(CurrentLanguage(), QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("TFRMSC", "Student Login"), QStringLiteral("Student Login"));
        QCOMPARE(QLocale().language(), QLocale::English);
        QVERIFY(!DecimalComma());
    }

    // The model column is English as the model writes it, with "\r\n" breaks and decimal points.
    // The shown column has "\n" and the language's own decimal sign. QTest turns the literals into
    // QString from UTF-8, so accents and Chinese can stand here directly.
    void modelTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a message as it stands") << "de" << "Invalid Student Login." << "Ungültige Anmeldung als Schüler.";
        QTest::newRow("line breaks") << "fr" << "This will end the program.\r\nAre you sure?"
                                     << "Le programme va se fermer.\nEs-tu sûr ?";
        QTest::newRow("a number, with a comma") << "de" << "You need more than 1.0 mg." << "Du brauchst mehr als 1,0 mg.";
        QTest::newRow("a number, with a point") << "zh_CN" << "You need more than 1.0 mg." << "需要多于 1.0 mg。";
        QTest::newRow("a read-out") << "es" << "Weight = 21.10" << "Masa = 21,10";
        // The commas divide this into three clauses, each translated by itself. 20.03 becomes
        // 20,03, while the whole number 25 is unchanged even though German joins it to the next
        // word.
        QTest::newRow("clause by clause") << "de" << "25 ml flask with 20.03 mg of solute, filled to 24.9 ml, on the mark"
                                          << "25-ml-Messkolben mit 20,03 mg gelöstem Stoff, gefüllt bis 24,9 ml, genau auf der Marke";
        QTest::newRow("separators translated") << "zh_CN" << "Empty flask, its size not chosen yet" << "空容量瓶，尚未选择规格";
        // The reference KIM01 passes through untouched while the counted line inside the pattern
        // is translated, with a singular for 1 and a plural for 2.
        QTest::newRow("a name in a pattern, its clauses translated")
            << "pt_BR" << "Session KIM01 already holds work:\r\n1 stock solution and 2 dilutions.\r\nReplace it with a new, empty "
                          "session and lose that work?"
            << "A sessão KIM01 já contém trabalho:\n1 solução-estoque e 2 diluições.\nSubstituí-la por uma sessão nova e vazia "
               "e perder esse trabalho?";
        // The number 03 belongs to the name and keeps its leading zero; only 2.50 changes its
        // decimal sign.
        QTest::newRow("a name stays") << "de" << "Anthracene 03, 2.50 µmol/L" << "Anthracen 03, 2,50 µmol/L";
        // The stop after 02 ends the sentence. It must not be read as a decimal point or lost with
        // the last clause.
        QTest::newRow("the last clause keeps its full stop")
            << "fr" << "Absorbance against wavelength from 300 to 500 nm, 1 spectrum: Perylene 02."
            << "Absorbance en fonction de la longueur d'onde de 300 à 500 nm, 1 spectre : Pérylène 02.";
        QTest::newRow("a failed save and its reason")
            << "de" << "File creation failed.\r\nThe session file could not be read to compare it with your work, so it was not replaced."
            << "Die Datei konnte nicht angelegt werden.\nDie Sitzungsdatei ließ sich zum Vergleich mit deiner Arbeit nicht "
               "lesen und wurde daher nicht ersetzt.";
        // The path holds a space, a digit and a dot, and has to come out character for character,
        // since the user may need to find that file.
        QTest::newRow("a reason that names a link")
            << "es" << "File creation failed.\r\nThe link /srv/class 2/Sessions/KIM01.kvl belongs to another user, so nothing "
                       "was written through it."
            << "No se pudo crear el archivo.\nEl enlace /srv/class 2/Sessions/KIM01.kvl pertenece a otro usuario, así que no "
               "se ha escrito nada a través de él.";
        // The leading space survives, and only the decimal sign differs.
        QTest::newRow("no text of its own: numbers only") << "de" << " 0.8730" << " 0,8730";
        QTest::newRow("English as the model wrote it") << "en" << "Weight = 21.10, filled to 24.9 ml" << "Weight = 21.10, filled to 24.9 ml";
    }
    void modelTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, model);
        QFETCH(QString, shown);
        QVERIFY(UseLanguage(language));
        QCOMPARE(ModelText(model.toStdString()), shown);
    }

    // English shows every listed model text exactly as the model wrote it.
    void englishIsUntouched()
    {
        QVERIFY(UseLanguage(QStringLiteral("en")));
        // Declared here and resolved by the linker, so the types must match the definitions, which
        // need external linkage.
        extern const char* const ModelTextTemplates[];
        extern const int ModelTextTemplateCount;
        // Comparison is exact, line breaks included: a "\r\n" must stay in English, though the
        // other languages show "\n".
        for (int i = 0; i < ModelTextTemplateCount; ++i)
            QCOMPARE(ModelText(ModelTextTemplates[i]), QString::fromUtf8(ModelTextTemplates[i]));
        QCOMPARE(ScreenNumber(std::string_view("12.50")), QStringLiteral("12.50"));
    }

    // The report of one session is the same file in every language (the screens made in German).
    void theReportIsTheSameInEveryLanguage()
    {
        // Set before the screens are created, so they are built in German and every later switch
        // acts on existing forms.
        QVERIFY(UseLanguage(QStringLiteral("de")));
        CreateScreensForTest();
        FreshStart fresh;
        ResetMeasurements();
        Record.reference.assign("LANG01");
        Record.studentName.assign("Zoë Müller");
        // One dilution of one solution is filled in by hand, with the prepared and measured flags
        // set so that the Export screen has something to offer.
        const int m = 1, s = 2;
        Record.stockPrepared[m] = 1;
        Record.stockWeight[m] = 12.34f;
        Record.stockFlask[m] = 3;
        Record.dilutionPrepared[m][s] = 1;
        Record.measured[m][s] = 1;
        Record.pipette[m][s] = 4;
        Record.dilutionFlask[m][s] = 2;
        Record.scanStart[m][s] = 300;
        Record.scanEnd[m][s] = 310;
        // Absorbance is a sawtooth from 0 to 0.6713 (49 × 0.0137) that repeats every 50 points;
        // transmittance falls as 1, 0.5, 0.333. Such fractions would reveal a decimal comma in the
        // file.
        for (int k = 0; k < SpectrumPoints; ++k) {
            Record.absorbance[m][s][k] = 0.0137f * static_cast<float>(k % 50);
            Record.transmittance[m][s][k] = 1.0f / (1.0f + static_cast<float>(k));
        }
        LoggedIn = true;
        ShowScreen(ScreenId::Export);
        // A fixed time, so that language is the only thing that differs between two reports.
        FRMEX->Clock = [] { return QDateTime(QDate(2025, 1, 3), QTime(9, 30, 5)); };
        // Keeps the first report of the loop, against which the later ones are compared byte for
        // byte. Empty means none is kept yet.
        QByteArray english;
        for (const QString& language : Languages() + QStringList{QLatin1String(PseudoLanguage)}) {
            QVERIFY(UseLanguage(language));
            const QString path = QString::fromStdString((fresh.dir.path() / ("report-" + language.toStdString() + ".csv")).string());
            // Replaces the save dialog with a ready answer. The lambda refers to this pass's path,
            // so it has to be set anew in each pass.
            FRMEX->RunSaveDialog = [&](QFileDialog&) { return std::optional<QString>(path); };
            // Showing the screen again refreshes it in the language just chosen.
            ShowScreen(ScreenId::Export);
            ClickButton(FRMEX, "ButtonS1");
            ClickButton(FRMEX, "ButtonM1");
            // A save that failed would leave a notice, so it is caught here before the file is
            // read.
            QVERIFY(fresh.dialogs.notices.empty());
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray report = file.readAll();
            // Equality alone would also accept files that are all wrong in the same way, so the
            // decimal point and the "\r\n" are checked first. The file is opened without text
            // mode, which keeps the line ends as written.
            QVERIFY(report.contains("Solute weight (mg),12.34\r\n"));
            if (english.isEmpty())
                english = report;
            QVERIFY2(report == english, qPrintable(language));
        }
    }
};

// With Qt Widgets in the build this macro creates a QApplication, which the real screens need.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
