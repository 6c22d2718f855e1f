#include "tools/guide/guide_shots.h"

#include "appcore/supervisor_settings.h"
#include "app/forms/focus_mark.h"
#include "app/forms/shell.h"
#include "app/startup.h"
#include "model/random_source.h"
#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"
#include "screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.h"
#include "screens/kvl_b01_f05_export/kvl_b01_f05_export.h"
#include "screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.h"
#include "screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.h"
#include "screens/kvl_b01_f08_analysis/kvl_b01_f08_analysis.h"
#include "session/dialogs.h"
#include "session/session_record.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void fail(const QString& what)
{
    throw std::runtime_error("guide pictures: " + what.toStdString());
}

// Answers the one question the walk may meet with Yes and refuses any message it does not expect, so a
// changed screen stops the build instead of giving a picture of the wrong state.
class WalkDialogs : public Dialogs {
public:
    WalkDialogs() { InstallDialogs(this); }
    ~WalkDialogs() override { InstallDialogs(nullptr); }
    void expect(std::string text) { expected_ = std::move(text); }
    void notice(std::string_view text) override
    {
        if (text != expected_)
            fail(QStringLiteral("unexpected message: ") + QString::fromUtf8(text.data(), text.size()));
        expected_.clear();
    }
    bool confirm(std::string_view text) override
    {
        fail(QStringLiteral("unexpected question: ") + QString::fromUtf8(text.data(), text.size()));
    }

private:
    std::string expected_;
};

// The pictures show the screens as a mouse user sees them: the walk types into edits, but no focus mark
// is drawn (the guide's keyboard section describes it in words).
class NoFocusMark {
public:
    NoFocusMark() : before_(GetFocusMarkMode()) { SetFocusMarkMode(FocusMarkMode::Never); }
    ~NoFocusMark() { SetFocusMarkMode(before_); }

private:
    FocusMarkMode before_;
};

// A scratch working folder (with Sessions) and a scratch settings folder for the time of the walk.
class Scratch {
public:
    Scratch() : previousFolder_(QDir::currentPath()), previousConfig_(qgetenv("VISTREL_CONFIG_DIR"))
    {
        const QDir dir(dir_.path());
        if (!dir_.isValid() || !dir.mkpath(QString::fromUtf8(SessionsFolder)) || !dir.mkpath(QStringLiteral("config"))
            || !QDir::setCurrent(dir_.path()))
            fail(QStringLiteral("no scratch folder"));
        qputenv("VISTREL_CONFIG_DIR", QDir(dir_.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    }
    ~Scratch()
    {
        QDir::setCurrent(previousFolder_);
        if (previousConfig_.isNull())
            qunsetenv("VISTREL_CONFIG_DIR");
        else
            qputenv("VISTREL_CONFIG_DIR", previousConfig_);
    }

private:
    QTemporaryDir dir_;
    QString previousFolder_;
    QByteArray previousConfig_;
};

void requireUsable(QWidget* w)
{
    if (!w->isEnabled() || !w->isVisibleTo(w->window()) || !w->window()->isVisible())
        fail(QStringLiteral("control %1 is not usable").arg(w->objectName()));
}

void click(QAbstractButton* button)
{
    requireUsable(button);
    button->click();
}

void key(QWidget* w, int code, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// Replaces an edit's text key by key, as typed; Enter afterwards when asked.
void type(QLineEdit* edit, const QString& text, bool enter = false)
{
    requireUsable(edit);
    edit->setFocus();
    edit->selectAll();
    key(edit, Qt::Key_Delete);
    for (const QChar c : text)
        key(edit, c.toUpper().unicode(), QString(c));
    if (enter)
        key(edit, Qt::Key_Return, QStringLiteral("\r"));
}

// Chooses an item of a drop-down list with the keyboard, which runs its handler as a user's choice does.
void choose(QComboBox* box, const QString& item)
{
    requireUsable(box);
    const int index = box->findText(item);
    if (index < 0)
        fail(QStringLiteral("no item %1 in %2").arg(item, box->objectName()));
    key(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        key(box, Qt::Key_Down);
    if (box->currentIndex() != index)
        fail(QStringLiteral("cannot choose %1 in %2").arg(item, box->objectName()));
}

// The number after "=" in a read-out such as "Weight = 12.34" or "Volume = 99.87 %".
double readout(const QLabel* label)
{
    const QString text = label->text();
    return text.mid(text.indexOf(QLatin1Char('=')) + 1).remove(QLatin1Char('%')).trimmed().toDouble();
}

// Adds solute or solvent with the bench's timer: fast at first, then slowly up to `target`.
void addUntil(QAbstractButton* add, QAbstractButton* stop, const QLabel* shown, double target, double slowFrom)
{
    click(add);
    FRMMS->TrackBar1->setValue(6);
    for (int tick = 0; readout(shown) < target; ++tick) {
        if (tick > 20000)
            fail(QStringLiteral("%1 never reached %2").arg(shown->objectName()).arg(target));
        if (readout(shown) >= slowFrom)
            FRMMS->TrackBar1->setValue(readout(shown) >= (slowFrom + target) / 2 ? 0 : 2);
        FRMMS->Timer1Timer();
    }
    click(stop);
}

void lampsOn()
{
    for (QAbstractButton* lamp : {static_cast<QAbstractButton*>(FRMME->CheckBoxL1), static_cast<QAbstractButton*>(FRMME->CheckBoxL2)})
        if (!lamp->isChecked())
            click(lamp);
}

// Wavelength Scan, the range and speed, Scan, and the timer until the scan has finished.
void scan(const QString& from, const QString& to, QAbstractButton* speed)
{
    click(FRMME->ButtonT3);
    type(FRMME->EditW1, from, true);
    type(FRMME->EditW2, to, true);
    click(speed);
    click(FRMME->ButtonS1);
    for (int tick = 0; FRMME->ButtonS1->text() != QStringLiteral("Clear"); ++tick) {
        if (tick > 1000)
            fail(QStringLiteral("the scan never finished"));
        FRMME->Timer1Timer();
    }
}

} // namespace

std::vector<GuideShot> MakeGuideShots()
{
    if (!Screen(ScreenId::SessionControl))
        CreateScreens();
    Scratch scratch;
    WalkDialogs dialogs;
    NoFocusMark noMark;
    std::memset(&Record, 0, sizeof Record);
    LoggedIn = false;
    LastScanStart = 200;
    LastScanEnd = 800;
    SeedRandom(GuideSeed);
    FRMME->Timer1->stop();  // the walk runs the spectrometer's ticks itself
    FRMMS->Timer1->stop();

    std::vector<GuideShot> shots;
    const auto take = [&shots](const char* name, QWidget* form) {
        if (!form->isVisible())
            fail(QStringLiteral("%1 is not the visible screen").arg(form->objectName()));
        QApplication::processEvents();
        shots.push_back({QString::fromLatin1(name), form->grab().toImage().convertToFormat(QImage::Format_RGB32)});
    };

    // The teacher: supervisor login, then one session file.
    std::string error;
    if (!WriteSupervisorSettings("TEACHER", "chem101", error))
        fail(QString::fromStdString(error));
    ShowScreen(ScreenId::SessionControl);
    type(FRMSC->EditA1, QStringLiteral("teacher"));
    type(FRMSC->EditA2, QStringLiteral("chem101"));
    click(FRMSC->ButtonA1);
    type(FRMSU->EditB1, QStringLiteral("kim01"));
    type(FRMSU->EditB2, QStringLiteral("lab7"));
    type(FRMSU->EditB3, QStringLiteral("Kim Lee"));
    type(FRMSU->EditC1, QString::number(GuideUnknown[0]));
    type(FRMSU->EditC2, QString::number(GuideUnknown[1]));
    type(FRMSU->EditC3, QString::number(GuideUnknown[2]));
    if (!FRMSU->CheckBox1->isChecked())
        click(FRMSU->CheckBox1);
    dialogs.expect("Session file created.");
    click(FRMSU->Button1);
    take("supervisor", FRMSU);
    click(FRMSU->Button2);

    // The student logs in.
    type(FRMSC->EditA1, QStringLiteral("kim01"));
    type(FRMSC->EditA2, QStringLiteral("lab7"));
    take("login", FRMSC);
    click(FRMSC->ButtonA2);
    if (!LoggedIn)
        fail(QStringLiteral("the student login failed"));

    // Stock solution of Anthracene: 20 mg in the 25 ml flask.
    choose(FRMSC->ComboBoxB1, QStringLiteral("Anthracene"));
    click(FRMSC->ButtonB1G);
    choose(FRMMS->ComboBoxA1, QStringLiteral("25 ml"));
    click(FRMMS->ButtonA1);
    addUntil(FRMMS->ButtonB1, FRMMS->ButtonB2, FRMMS->LabelB1, 20.0, 17.0);
    take("weighing", FRMMS);
    click(FRMMS->ButtonB3);
    addUntil(FRMMS->ButtonC1, FRMMS->ButtonC2, FRMMS->LabelC1, 99.9, 90.0);
    take("filling", FRMMS);
    click(FRMMS->ButtonC3);
    click(FRMMS->ButtonM4);

    // Dilution 01: 200 µl of the stock in the 10 ml flask.
    click(FRMSC->ButtonC1G);
    choose(FRMMS->ComboBoxD1, QStringLiteral("10 ml"));
    click(FRMMS->ButtonD1);
    choose(FRMMS->ComboBoxE1, QString::fromUtf8("200 µl"));
    click(FRMMS->ButtonE1);
    addUntil(FRMMS->ButtonF1, FRMMS->ButtonF2, FRMMS->LabelF1, 99.9, 90.0);
    click(FRMMS->ButtonF3);
    click(FRMMS->ButtonM4);

    // Its spectrum: the toluene reference first, then the sample, both from 250 to 500 nm.
    click(FRMSC->ButtonC2G);
    lampsOn();
    click(FRMME->ButtonT2);
    scan(QStringLiteral("250"), QStringLiteral("500"), FRMME->RadioButtonS2);
    take("reference", FRMME);
    click(FRMME->ButtonS3);
    click(FRMME->ButtonT1);
    scan(QStringLiteral("250"), QStringLiteral("500"), FRMME->RadioButtonS3);
    type(FRMME->EditC1, QStringLiteral("359"), true);
    take("spectrum", FRMME);
    click(FRMME->ButtonS3);

    // The Unknown, against a fresh reference.
    choose(FRMSC->ComboBoxB1, QStringLiteral("Unknown"));
    click(FRMSC->ButtonC2G);
    click(FRMME->ButtonT2);
    scan(QStringLiteral("280"), QStringLiteral("500"), FRMME->RadioButtonS2);
    click(FRMME->ButtonS3);
    click(FRMME->ButtonT1);
    scan(QStringLiteral("280"), QStringLiteral("500"), FRMME->RadioButtonS3);
    type(FRMME->EditC1, QStringLiteral("439"), true);
    take("unknown", FRMME);
    click(FRMME->ButtonS3);

    // The hub with every step of Anthracene done, then the export screen.
    choose(FRMSC->ComboBoxB1, QStringLiteral("Anthracene"));
    take("steps", FRMSC);
    click(FRMSC->ButtonM1);
    click(FRMEX->ButtonS1);
    take("export", FRMEX);
    click(FRMEX->ButtonM2);

    // A second dilution of Anthracene, 100 µl, measured like the first; then both with the Unknown on the
    // analysis screen, the cursor on Anthracene's main band.
    choose(FRMSC->ComboBoxC1, QStringLiteral("02"));
    click(FRMSC->ButtonC1G);
    choose(FRMMS->ComboBoxD1, QStringLiteral("10 ml"));
    click(FRMMS->ButtonD1);
    choose(FRMMS->ComboBoxE1, QString::fromUtf8("100 µl"));
    click(FRMMS->ButtonE1);
    addUntil(FRMMS->ButtonF1, FRMMS->ButtonF2, FRMMS->LabelF1, 99.9, 90.0);
    click(FRMMS->ButtonF3);
    click(FRMMS->ButtonM4);
    click(FRMSC->ButtonC2G);
    click(FRMME->ButtonT2);
    scan(QStringLiteral("250"), QStringLiteral("500"), FRMME->RadioButtonS2);
    click(FRMME->ButtonS3);
    click(FRMME->ButtonT1);
    scan(QStringLiteral("250"), QStringLiteral("500"), FRMME->RadioButtonS3);
    click(FRMME->ButtonS3);
    click(FRMSC->ButtonM1);
    click(FRMEX->ButtonS1);
    click(FRMEX->ButtonM3);
    type(FRMAN->EditW1, QStringLiteral("359"), true);
    take("analysis", FRMAN);
    click(FRMAN->ButtonM2);
    click(FRMEX->ButtonM2);
    return shots;
}
