// The timer soak: a million 100 ms ticks, driven without waiting by calling the tick handlers, of the
// measurement screen scanning (at every speed, with the temperature ramping) and restarting, and of the
// bench weighing and filling, on the real screens offscreen. Prints the resident memory at the start,
// after a warm-up and at the end, and the growth after the warm-up beside its goal.
//   timer_soak [TICKS]   (1,000,000 unless given; half on each screen)
#include "app/kvl_b01_f01_splash.h"
#include "app/forms/shell.h"
#include "app/startup.h"
#include "screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.h"
#include "screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.h"
#include "session/dialogs.h"
#include "session/session_record.h"
#include "tests/support/scratch_folder.h"

#include <QApplication>
#include <QRadioButton>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Questions are answered Yes and notices dropped: the soak is never left waiting.
class AgreeingDialogs : public Dialogs {
public:
    void notice(std::string_view) override {}
    bool confirm(std::string_view) override { return true; }
};

// Resident memory of this process in kB.
long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 10, '\n');
    }
    return -1;
}

// A record with every compound's stock and first dilution made, so both screens have work to do.
void prepareRecord()
{
    std::memset(&Record, 0, sizeof Record);
    ResetMeasurements();
    Record.reference.assign("SOAK");
    Record.studentName.assign("Soak");
    for (int m = 0; m < MaterialCount; ++m) {
        Record.stockPrepared[m] = 1;
        Record.stockWeight[m] = 12.0f;
        Record.stockFlask[m] = 3;
        Record.stockVolume[m] = 100.0f;
        Record.stockConcentration[m] = 0.48f;
        Record.dilutionPrepared[m][0] = 1;
        Record.pipette[m][0] = 4;
        Record.dilutionFlask[m][0] = 3;
        Record.dilutionVolume[m][0] = 100.0f;
        Record.dilutionFactor[m][0] = 0.004f;
    }
    Record.currentMaterial = Anthracene;
    LoggedIn = true;
}

// The measurement screen: a reference, then sample scans one after another at each speed in turn, each
// cleared when it ends; every fourth scan the screen is restarted and every fifth the temperature moves.
class MeasurementDriver {
public:
    explicit MeasurementDriver(TFRMME* form) : f(form) {}
    long scansDone() const { return scans; }

    void tick()
    {
        if (!started) {
            start();
            return;
        }
        f->Timer1Timer();
        if (f->ButtonS1->text() != QStringLiteral("Clear"))
            return;
        f->ButtonS1Click();  // Clear
        ++scans;
        if (scans % 4 == 0) {
            f->ButtonM1Click();  // Restart: the screen opened afresh
            started = false;
            return;
        }
        if (scans % 5 == 0) {
            f->EditT1->setText(QString::number(10 + scans % 21));
            f->EditT1Exit();
        }
        scan();
    }

private:
    void start()
    {
        ShowScreen(ScreenId::Measurement);
        f->ButtonT1Click();  // Load Sample (the question about the reference is answered Yes)
        f->ButtonT3Click();  // the scan view
        started = true;
        scan();
    }
    void scan()
    {
        QRadioButton* speeds[] = {f->RadioButtonS1, f->RadioButtonS2, f->RadioButtonS3};
        speeds[scans % 3]->setChecked(true);
        f->ButtonS1Click();  // Scan
    }

    TFRMME* f;
    bool started = false;
    long scans = 0;
};

// The bench: a stock solution prepared again and again, weighing and filling at a slider position that
// changes from round to round, restarted when it is full.
class BenchDriver {
public:
    explicit BenchDriver(TFRMMS* form) : f(form) {}
    long roundsDone() const { return rounds; }

    void tick()
    {
        if (ticksLeft == 0) {
            next();
            return;
        }
        f->Timer1Timer();
        --ticksLeft;
        if (ticksLeft == 0 && f->Bench.step == BenchStep::WeighSolute) {
            f->ButtonB2Click();  // stop adding
            f->ButtonB3Click();  // the weight is taken
            f->ButtonC1Click();  // solvent
            ticksLeft = 150;
        }
    }

private:
    void next()
    {
        ++rounds;
        BenchMode = PrepareStock;
        ShowScreen(ScreenId::SolutionPreparation);
        f->TrackBar1->setValue(static_cast<int>(rounds % 11));
        f->ComboBoxA1->setCurrentIndex(1 + static_cast<int>(rounds % 5));
        f->ButtonA1Click();
        f->ButtonB1Click();  // solute
        ticksLeft = 60;
    }

    TFRMMS* f;
    long rounds = 0;
    int ticksLeft = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long ticks = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    const long warmUp = ticks / 10;

    static AgreeingDialogs dialogs;
    InstallDialogs(&dialogs);
    SetEndProgramHandler([] {});
    const std::filesystem::path scratch = MakeScratchFolder("soak");
    std::filesystem::current_path(scratch);
    std::filesystem::create_directory("Sessions");

    LoadScreenFonts();
    QApplication::setFont(ScreenFont());
    CreateScreens();
    // No timer runs by itself: the soak calls the handlers.
    FRMSP->Timer1->stop();
    FRMME->Timer1->stop();
    prepareRecord();

    MeasurementDriver measurement(FRMME);
    BenchDriver bench(FRMMS);
    const long atStart = residentKb();
    long afterWarmUp = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (long i = 0; i < ticks; ++i) {
        // A stretch of ticks on one screen, then on the other, as a student moves between them.
        if ((i / 5000) % 2 == 0)
            measurement.tick();
        else
            bench.tick();
        if (i % 1000 == 999)
            QCoreApplication::sendPostedEvents();  // what the event loop would deliver meanwhile
        if (i + 1 == warmUp)
            afterWarmUp = residentKb();
    }
    QCoreApplication::sendPostedEvents();
    const long atEnd = residentKb();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    std::printf("%ld scans finished, %ld stock solutions weighed and filled\n", measurement.scansDone(), bench.roundsDone());
    std::printf("%ld ticks in %.0f s; resident memory %.1f MiB at the start, %.1f MiB after %ld ticks of warm-up, "
                "%.1f MiB at the end\n",
                ticks, seconds, atStart / 1024.0, afterWarmUp / 1024.0, warmUp, atEnd / 1024.0);
    std::printf("growth after warm-up: %ld kB (goal: under 1024 kB)\n", atEnd - afterWarmUp);
    std::filesystem::current_path("/");
    std::filesystem::remove_all(scratch);
    std::fflush(stdout);
    std::_Exit(0);
}
