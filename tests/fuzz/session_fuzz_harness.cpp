#include "tests/fuzz/session_fuzz_harness.h"

#include "tests/fuzz/fuzz_support.h"

#include "app/forms/shell.h"
#include "app/startup.h"
#include "model/report_writer.h"
#include "model/spectra_comparison.h"
#include "screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.h"
#include "screens/kvl_b01_f08_analysis/kvl_b01_f08_analysis.h"
#include "session/dialogs.h"
#include "session/session_record.h"
#include "tools/admin/admin.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// Answers every question No and forgets every notice: the harness is never left waiting.
class SilentDialogs : public Dialogs {
public:
    void notice(std::string_view) override {}
    bool confirm(std::string_view) override { return false; }
};

void setUpOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "session_fuzz";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    static SilentDialogs dialogs;
    InstallDialogs(&dialogs);
    SetEndProgramHandler([] {});
    // Everything the readers write goes into a scratch folder.
    EnterFuzzScratchFolder();
    CreateScreens();
}

// Every reader, with the record's own selection and then with a chosen one.
void readEverything(int material, int slot)
{
    Record.currentMaterial = material;
    if (IsCompound(material))
        Record.currentSlot[material - 1] = slot;
    LoggedIn = true;
    ShowScreen(ScreenId::SessionControl);
    ShowScreen(ScreenId::Measurement);
    for (std::int32_t mode : {ViewStock, ViewDilution}) {
        if (!IsCompound(Record.currentMaterial))
            break;  // the bench is only ever reached for the three compounds
        BenchMode = mode;
        ShowScreen(ScreenId::SolutionPreparation);
        FRMMS->DrawBench();
    }
    ShowScreen(ScreenId::Export);
    // The analysis of that measurement and the Unknown, the cursor at both ends.
    AnalysisSelection = ExportSelection{};
    AnalysisSelection.choose(material, slot);
    AnalysisSelection.unknownMixture = true;
    ShowScreen(ScreenId::Analysis);
    FRMAN->SetCursor(LastIndex(FRMAN->Comparison()));
    FRMAN->PaintBox1KeyDown(Qt::Key_Left);
}

} // namespace

void FuzzSessionBytes(const std::uint8_t* data, std::size_t size)
{
    setUpOnce();
    std::memset(&Record, 0, sizeof Record);

    // The file exactly as given: a short one must change nothing.
    WriteFuzzFile("Sessions/FUZZ.kvl", data, size);
    LoadSession("FUZZ");
    if (size < sizeof(SessionRecord)) {
        for (std::size_t i = 0; i < sizeof Record; ++i)
            if (reinterpret_cast<const unsigned char*>(&Record)[i] != 0)
                std::abort();  // a short file changed the record
    }

    const std::string& bytes = RecordBytesFromInput(data, size);
    WriteFuzzFile("Sessions/FUZZ.kvl", reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    LoadSession("FUZZ");
    if (std::memcmp(&Record, bytes.data(), sizeof Record) != 0)
        std::abort();

    const std::int32_t ownMaterial = Record.currentMaterial;
    const std::int32_t ownSlot = IsCompound(ownMaterial) ? Record.currentSlot[ownMaterial - 1] : 1;
    readEverything(ownMaterial, ownSlot);
    const int material = 1 + (size > 0 ? data[0] % 4 : 0);
    const int slot = 1 + (size > 1 ? data[1] % 10 : 0);
    readEverything(material, slot);

    // The report of the boxes read above and of the Unknown (a full report of all 31 is slow to fuzz),
    // and the admin tool's status line of the file.
    ExportSelection chosen;
    chosen.choose(ownMaterial, ownSlot);
    chosen.choose(material, slot);
    chosen.unknownMixture = true;
    if (ReportText(chosen, Record, "1/1/2026 12:00:00").empty())
        std::abort();
    AdminStatus({});

    // No event loop runs between inputs: deliver the repaints and moves the screens posted, as the
    // program's loop would, so they don't pile up from one input to the next.
    QCoreApplication::sendPostedEvents();
}
