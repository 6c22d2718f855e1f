#include "tests/fuzz/session_fuzz_harness.h"

#include "app/shell.h"
#include "app/startup.h"
#include "model/report_writer.h"
#include "screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.h"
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

constexpr std::size_t headerBytes = offsetof(SessionRecord, absorbance);
constexpr std::size_t unknownFieldsBytes =
    offsetof(SessionRecord, unknownAbsorbance) - offsetof(SessionRecord, unknownMeasured);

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
    std::string tmpl = (std::filesystem::temp_directory_path() / "vistrel-fuzz-XXXXXX").string();
    if (!::mkdtemp(tmpl.data()))
        std::abort();
    std::filesystem::current_path(tmpl);
    std::filesystem::create_directory("Sessions");
    std::freopen("/dev/null", "w", stdout);  // the status line goes nowhere
    CreateScreens();
}

// A short input is spread over a valid record: its first bytes are the record's scalar fields, the
// next ones the Unknown's fields, and the rest is tiled over every spectrum, so a few kilobytes reach
// every field kind. An input of a whole record or more is taken as it stands.
std::string recordBytesFrom(const std::uint8_t* data, std::size_t size)
{
    if (size >= sizeof(SessionRecord))
        return std::string(reinterpret_cast<const char*>(data), sizeof(SessionRecord));
    std::memset(&Record, 0, sizeof Record);
    ResetMeasurements();
    std::string bytes(reinterpret_cast<const char*>(&Record), sizeof(SessionRecord));

    const std::size_t head = std::min(size, headerBytes);
    std::memcpy(bytes.data(), data, head);
    std::size_t at = head;
    if (at < size) {
        const std::size_t n = std::min(size - at, unknownFieldsBytes);
        std::memcpy(bytes.data() + offsetof(SessionRecord, unknownMeasured), data + at, n);
        at += n;
    }
    if (at < size) {
        const std::size_t tileBytes = size - at;
        auto fill = [&](std::size_t from, std::size_t to) {
            for (std::size_t i = from; i < to; i += tileBytes)
                std::memcpy(bytes.data() + i, data + at, std::min(tileBytes, to - i));
        };
        fill(offsetof(SessionRecord, absorbance), offsetof(SessionRecord, unknownMeasured));
        fill(offsetof(SessionRecord, unknownAbsorbance), sizeof(SessionRecord));
    }
    return bytes;
}

void writeFile(const char* path, const std::string& bytes)
{
    std::FILE* f = std::fopen(path, "wb");
    if (!f)
        std::abort();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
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
}

} // namespace

void FuzzSessionBytes(const std::uint8_t* data, std::size_t size)
{
    setUpOnce();
    std::memset(&Record, 0, sizeof Record);

    // The file exactly as given: a short one must change nothing.
    writeFile("Sessions/FUZZ.kvl", std::string(reinterpret_cast<const char*>(data), size));
    LoadSession("FUZZ");
    if (size < sizeof(SessionRecord)) {
        for (std::size_t i = 0; i < sizeof Record; ++i)
            if (reinterpret_cast<const unsigned char*>(&Record)[i] != 0)
                std::abort();  // a short file changed the record
    }

    const std::string bytes = recordBytesFrom(data, size);
    writeFile("Sessions/FUZZ.kvl", bytes);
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
