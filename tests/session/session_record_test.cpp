/*
 * Checks the session record's byte layout, its resets and clears, and its trip to and from the
 * session file. The tests share one global Record that code under test reads and changes in place,
 * so each test sets its own state before it checks. Whole-record comparisons go through
 * recordBytes(), which also catches changes in bytes that no field check names. The file tests run
 * on the SessionFileTest fixture, where read and write faults are switched on through global
 * variables. Those tests mostly fill Record, save or load it, then compare bytes, recorded notices
 * and what is left in the folder.
 */
#include "session/file_io.h"
#include "session/session_record.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <memory>

#include <chrono>

#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Each test gets a new fixture object, so a new folder and an empty list of notices. Both members
// are constructed before SetUp resets the program state.
class SessionFileTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    // The fault settings are globals that outlive the fixture. TearDown also runs when an ASSERT
    // leaves a test early, so an armed fault cannot spoil the next test.
    void TearDown() override
    {
        WriteFaultAfterBytes = NoWriteFault;
        ReadFaultAfterBytes = NoReadFault;
    }
    ScratchDirectory dir;
    RecordingDialogs dialogs;
};

std::string recordBytes()
{
    // Copies the object as raw bytes, with unused string tails and reserved fields, so two results
    // are equal only if the records match byte for byte.
    return std::string(reinterpret_cast<const char*>(&Record), sizeof Record);
}

// A record with every kind of field set, including bytes the program never interprets.
void fillRecord(const char* reference)
{
    // Has to come first: it puts the defaults back into the work block, which would wipe the
    // fields set further down.
    ResetMeasurements();
    for (int i = 0; i < 4; ++i)
        Record.reserved1[i] = 0x01020304 * (i + 1);
    // The cast keeps the low eight bits: i = 37 gives 259, stored as 3, and i = 64 gives 448,
    // stored as 192.
    for (int i = 0; i < 65; ++i)
        Record.reserved2[i] = static_cast<std::uint8_t>(i * 7);
    // Has to precede the assign below, or the fill would overwrite the reference.
    std::memset(Record.reference.bytes, 'Z', sizeof Record.reference.bytes);  // a tail to keep
    Record.reference.assign(reference);
    Record.password.assign("pw");
    Record.studentName.assign("Ann");
    Record.filler1[1] = 0xAB;
    Record.unknownComposition[0] = 12.5f;
    Record.currentMaterial = 3;
    Record.currentSlot[2] = 7;
    Record.stockPrepared[1] = 1;
    Record.measured[2][6] = 1;
    Record.absorbance[2][6][600] = 0.75f;
    // Index 1200 is the last point, as 4804 bytes hold 1201 floats; a save or load that stopped
    // one element early would lose it.
    Record.unknownTransmittance[1200] = 0.5f;
}

} // namespace

TEST(SessionRecordLayout, FieldSizesMatchTheFile)
{
    struct Row {
        std::size_t size;
        std::size_t expected;
    };
    // Sizes are in bytes. A table per material and slot of four-byte values takes 3 * 10 * 4 =
    // 120, and a spectrum table 3 * 10 * 1201 * 4 = 144120. A changed size would also move the
    // fields behind it and make existing files unreadable.
    const Row rows[] = {
        {sizeof Record.reserved1, 16},         {sizeof Record.reserved2, 65},
        {sizeof Record.title, 33},             {sizeof Record.unknownComposition, 12},
        {sizeof Record.currentSlot, 12},       {sizeof Record.stockPrepared, 3},
        {sizeof Record.dilutionPrepared, 30},  {sizeof Record.measured, 30},
        {sizeof Record.pipette, 120},          {sizeof Record.dilutionFactor, 120},
        {sizeof Record.measurementMode, 120},  {sizeof Record.absorbance, 144120},
        {sizeof Record.transmittance, 144120}, {sizeof Record.unknownAbsorbance, 4804},
        {sizeof Record.unknownTransmittance, 4804},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.size, r.expected);
    // Element (m, s, k) lies where the file format puts it.
    const auto* base = reinterpret_cast<const char*>(&Record);
    // Material varies slowest and point fastest: one material is 10 * 4804 = 48040 bytes, four
    // slots are 4 * 4804 = 19216 and three floats are 12, so the element lies at 68584.
    EXPECT_EQ(reinterpret_cast<const char*>(&Record.absorbance[1][4][3]) - base, 1316 + 48040 + 4 * 4804 + 12);
    // Two materials of 40 bytes and nine four-byte slots after the start at 356, which gives 472.
    EXPECT_EQ(reinterpret_cast<const char*>(&Record.pipette[2][9]) - base, 356 + 80 + 36);
    EXPECT_EQ(reinterpret_cast<const char*>(&Record.measured[1][2]) - base, 277 + 10 + 2);
}

TEST(SessionRecordReset, FreshWorkBlockHoldsTheDefaults)
{
    ResetProgramState();
    Record.reference.assign("KEEP");
    Record.password.assign("secret");
    Record.studentName.assign("Bo");
    Record.unknownComposition[2] = 4.0f;
    // Fills the work block with a value that is no default. Without it, a field the reset forgot
    // could pass because it was already zero.
    std::memset(reinterpret_cast<char*>(&Record) + WorkBlockOffset, 0x5A, sizeof Record - WorkBlockOffset);
    ResetMeasurements();

    // Reference, password, student name and composition lie before WorkBlockOffset and must
    // survive the reset.
    EXPECT_EQ(Record.reference.str(), "KEEP");
    EXPECT_EQ(Record.password.str(), "secret");
    EXPECT_EQ(Record.studentName.str(), "Bo");
    EXPECT_EQ(Record.unknownComposition[2], 4.0f);
    EXPECT_EQ(Record.currentMaterial, 1);
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(Record.currentSlot[m], 1);
        EXPECT_EQ(Record.stockPrepared[m], 0);
        EXPECT_EQ(Record.stockWeight[m], 0.0f);
        EXPECT_EQ(Record.stockFlask[m], 0);
        EXPECT_EQ(Record.stockVolume[m], 0.0f);
        EXPECT_EQ(Record.stockConcentration[m], 0.0f);
        for (int s = 0; s < 10; ++s) {
            EXPECT_EQ(Record.dilutionPrepared[m][s], 0);
            EXPECT_EQ(Record.measured[m][s], 0);
            EXPECT_EQ(Record.pipette[m][s], 0);
            EXPECT_EQ(Record.dilutionFlask[m][s], 0);
            EXPECT_EQ(Record.dilutionVolume[m][s], 0.0f);
            EXPECT_EQ(Record.dilutionFactor[m][s], 0.0f);
            EXPECT_EQ(Record.scanStart[m][s], 200);
            EXPECT_EQ(Record.scanEnd[m][s], 800);
            EXPECT_EQ(Record.scanSpeed[m][s], 1);
            EXPECT_EQ(Record.measurementMode[m][s], 1);
            for (int k = 0; k < SpectrumPoints; ++k) {
                // ASSERT stops at the first wrong point; EXPECT could report each of the 36030
                // points in both tables.
                ASSERT_EQ(Record.absorbance[m][s][k], 0.0f);
                // No absorbance means full transmittance, so the cleared value is 1 here and not
                // 0.
                ASSERT_EQ(Record.transmittance[m][s][k], 1.0f);
            }
        }
    }
    EXPECT_EQ(Record.unknownMeasured, 0);
    EXPECT_EQ(Record.unknownScanStart, 200);
    EXPECT_EQ(Record.unknownScanEnd, 800);
    EXPECT_EQ(Record.unknownScanSpeed, 1);
    EXPECT_EQ(Record.unknownMeasurementMode, 1);
    for (int k = 0; k < SpectrumPoints; ++k) {
        ASSERT_EQ(Record.unknownAbsorbance[k], 0.0f);
        ASSERT_EQ(Record.unknownTransmittance[k], 1.0f);
    }
}

// Each clear touches its own step and nothing else.
TEST(SessionRecordClears, EachClearTouchesOnlyItsStep)
{
    // Run again before each clear, so that no check sees what an earlier clear left. The values
    // differ from the defaults, which makes both a missed field and a wrongly touched one visible.
    auto prepared = [] {
        ResetProgramState();
        ResetMeasurements();
        for (int m = 0; m < 3; ++m) {
            Record.currentSlot[m] = 5;
            Record.stockPrepared[m] = 1;
            Record.stockWeight[m] = 25.0f;
            Record.stockFlask[m] = 3;
            for (int s = 0; s < 10; ++s) {
                Record.dilutionPrepared[m][s] = 1;
                Record.measured[m][s] = 1;
                Record.pipette[m][s] = 2;
                Record.dilutionFlask[m][s] = 2;
                Record.dilutionFactor[m][s] = 0.005f;
                Record.scanStart[m][s] = 300;
                Record.scanSpeed[m][s] = 3;
                Record.measurementMode[m][s] = 2;
                Record.absorbance[m][s][10] = 0.3f;
            }
        }
        Record.unknownMeasured = 1;
        Record.unknownScanStart = 400;
        Record.unknownAbsorbance[5] = 0.9f;
    };

    prepared();
    // Material and slot count from 1 in the clear functions but from 0 in the arrays: (2, 5) is
    // element [1][4].
    ClearDilution(2, 5);
    EXPECT_EQ(Record.currentSlot[1], 5);
    EXPECT_EQ(Record.stockPrepared[1], 1);
    EXPECT_EQ(Record.stockWeight[1], 25.0f);
    EXPECT_EQ(Record.dilutionPrepared[1][4], 0);
    EXPECT_EQ(Record.measured[1][4], 0);
    EXPECT_EQ(Record.pipette[1][4], 0);
    EXPECT_EQ(Record.dilutionFactor[1][4], 0.0f);
    EXPECT_EQ(Record.scanStart[1][4], 200);
    // Clearing a dilution leaves scan speed and mode at 0, while clearing a stock or a measurement
    // sets them to 1. The scan start returns to 200 in all three cases.
    EXPECT_EQ(Record.scanSpeed[1][4], 0);
    EXPECT_EQ(Record.measurementMode[1][4], 0);
    EXPECT_EQ(Record.absorbance[1][4][10], 0.0f);
    for (int s = 0; s < 10; ++s)
        if (s != 4) {
            EXPECT_EQ(Record.dilutionPrepared[1][s], 1);
            EXPECT_EQ(Record.absorbance[1][s][10], 0.3f);
        }

    prepared();
    // Clearing a stock takes all ten dilutions and measurements of that material with it and moves
    // its current slot back to 1.
    ClearStock(2);
    EXPECT_EQ(Record.currentSlot[1], 1);
    EXPECT_EQ(Record.stockPrepared[1], 0);
    EXPECT_EQ(Record.stockFlask[1], 0);
    for (int s = 0; s < 10; ++s) {
        EXPECT_EQ(Record.dilutionPrepared[1][s], 0);
        EXPECT_EQ(Record.measured[1][s], 0);
        EXPECT_EQ(Record.scanSpeed[1][s], 1);
        EXPECT_EQ(Record.measurementMode[1][s], 1);
        EXPECT_EQ(Record.absorbance[1][s][10], 0.0f);
    }
    // The materials on either side keep their work.
    EXPECT_EQ(Record.stockPrepared[0], 1);
    EXPECT_EQ(Record.measured[2][3], 1);

    prepared();
    // The last slot of the last material, element [2][9]. Only the measurement goes; the prepared
    // dilution and its pipette stay.
    ClearMeasurement(3, 10);
    EXPECT_EQ(Record.measured[2][9], 0);
    EXPECT_EQ(Record.dilutionPrepared[2][9], 1);
    EXPECT_EQ(Record.pipette[2][9], 2);
    EXPECT_EQ(Record.scanStart[2][9], 200);
    EXPECT_EQ(Record.scanSpeed[2][9], 1);
    EXPECT_EQ(Record.measurementMode[2][9], 1);
    EXPECT_EQ(Record.transmittance[2][9][0], 1.0f);
    EXPECT_EQ(Record.measured[2][8], 1);

    prepared();
    ClearUnknownMeasurement();
    EXPECT_EQ(Record.unknownMeasured, 0);
    EXPECT_EQ(Record.unknownScanStart, 200);
    EXPECT_EQ(Record.unknownAbsorbance[5], 0.0f);
    EXPECT_EQ(Record.measured[0][0], 1);

    // Out-of-range material or slot numbers touch nothing.
    prepared();
    const std::string before = recordBytes();
    // Valid numbers are 1 to 3 for materials and 1 to 10 for slots. Unchecked, slot 11 of material
    // 1 would land on the first slot of material 2, so the whole record is compared.
    ClearStock(0);
    ClearStock(4);
    ClearDilution(1, 11);
    ClearMeasurement(-1, 1);
    EXPECT_EQ(recordBytes(), before);
}

TEST(ShortString32Test, CutsAtThirtyTwoBytesOnACharacterBoundary)
{
    struct Case {
        std::string in;
        std::string stored;
    };
    const std::string a31(31, 'A');
    // The limit counts bytes, not characters. After 31 letters a two-byte character would end at
    // byte 33 and is dropped whole; after 30 it ends exactly at 32 and stays, and only the B is
    // cut. The three-byte sign after 30 letters would end at 33, so 30 remain.
    const Case cases[] = {
        {"", ""},
        {"DEMO", "DEMO"},
        {std::string(40, 'X'), std::string(32, 'X')},
        {a31 + "\xC3\xA9", a31},                      // é would straddle the 32nd byte
        {std::string(30, 'A') + "\xC3\xA9" + "B", std::string(30, 'A') + "\xC3\xA9"},
        {std::string(30, 'A') + "\xE2\x82\xAC", std::string(30, 'A')},  // three-byte euro sign
    };
    for (const Case& c : cases) {
        ShortString32 s{};
        s.assign(c.in);
        EXPECT_EQ(s.str(), c.stored) << c.in;
    }
    ShortString32 damaged{};
    damaged.length = 200;  // a damaged length never reads past the field
    // The length byte says 200, but str() returns no more than the 32 bytes the field has.
    EXPECT_EQ(damaged.str().size(), 32u);
}

TEST(SessionFileNameTest, NamesAFileInsideSessions)
{
    EXPECT_EQ(SessionFileName("DEMO"), "Sessions/DEMO.kvl");
    // An empty reference still yields a name; an empty result is kept for references that are
    // refused.
    EXPECT_EQ(SessionFileName(""), "Sessions/.kvl");
    EXPECT_EQ(SessionFileNameWithExtension("AB", ".txt"), "Sessions/AB.txt");
    // Separators, colons and control characters are refused outright rather than replaced, so a
    // reference cannot lead out of the Sessions folder.
    for (const char* bad : {"A/B", "A\\B", "C:X", "..\\..\\x", "TAB\tX", "LINE\nX", "DEL\x7F"})
        EXPECT_EQ(SessionFileName(bad), "") << bad;
    // The explicit length of 5 carries the zero byte into the string; built from the literal alone
    // it would end at "NUL" and be accepted.
    EXPECT_EQ(SessionFileName(std::string("NUL\0X", 5)), "");
    // The limit of 255 covers the whole returned string, the folder part included.
    EXPECT_EQ(SessionFileName(std::string(300, 'R')).size(), 255u);
}

TEST_F(SessionFileTest, SaveAndLoadRoundTripEveryByte)
{
    fillRecord("ROUND");
    const std::string saved = recordBytes();
    ASSERT_TRUE(SaveSession());
    EXPECT_TRUE(dialogs.notices.empty());
    EXPECT_EQ(ReadFileBytes(dir.sessions() / "ROUND.kvl"), saved);

    // Wipes the record so that every byte compared below must have come from the file.
    std::memset(&Record, 0, sizeof Record);
    LoadSession("ROUND");
    EXPECT_EQ(recordBytes(), saved);
    // Only the session file is left behind: no temporary files.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.sessions()), fs::directory_iterator()), 1);
}

TEST_F(SessionFileTest, LongReferenceIsStoredAsItsFirst32Characters)
{
    ResetMeasurements();
    const std::string typed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD";
    ASSERT_EQ(typed.size(), 40u);
    Record.reference.assign(typed);
    ASSERT_TRUE(SaveSession());
    // The file is named after the stored reference, not the typed one: 26 letters and the digits 0
    // to 5 make the 32 characters.
    EXPECT_TRUE(fs::exists(dir.sessions() / (typed.substr(0, 32) + ".kvl")));
}

TEST_F(SessionFileTest, FailedSavesSayFileCreationFailedOnceAndWriteNothing)
{
    for (const char* reference : {"A/B", "C:D", "E\\F", "G\x01H"}) {
        dialogs.clear();
        fillRecord(reference);
        const std::string before = recordBytes();
        EXPECT_FALSE(SaveSession()) << reference;
        // Comparing the whole list also proves that the notice appeared just once.
        EXPECT_EQ(dialogs.notices, std::vector<std::string>{"File creation failed."});
        EXPECT_EQ(recordBytes(), before);
    }
    EXPECT_TRUE(fs::is_empty(dir.sessions()));
    // A reference with a slash must not be taken as a folder "A" with a file "B.kvl" in it.
    EXPECT_FALSE(fs::exists(dir.path() / "A"));
    EXPECT_FALSE(fs::exists(dir.path() / "B.kvl"));

    // Without the Sessions folder every save fails the same way and the folder is not made.
    fs::remove(dir.sessions());
    dialogs.clear();
    fillRecord("NOFOLDER");
    EXPECT_FALSE(SaveSession());
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"File creation failed."});
    EXPECT_FALSE(fs::exists(dir.sessions()));
}

TEST_F(SessionFileTest, AWriteThatFailsHalfwayLeavesTheOldFile)
{
    fillRecord("TORN");
    ASSERT_TRUE(SaveSession());
    const std::string old = ReadFileBytes(dir.sessions() / "TORN.kvl");

    // Makes the new record differ from the saved one; otherwise a replaced file would look the
    // same as the old one.
    Record.absorbance[0][0][0] = 1.5f;
    // About half of the 299184 bytes of a record get through before the write fails.
    WriteFaultAfterBytes = 150000;
    EXPECT_FALSE(SaveSession());
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"File creation failed."});
    EXPECT_EQ(ReadFileBytes(dir.sessions() / "TORN.kvl"), old);
    // The count of one shows that the unfinished temporary file was removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.sessions()), fs::directory_iterator()), 1);
}

TEST_F(SessionFileTest, LoadTakesExactlyOneRecordAndLeavesTheRecordAloneOtherwise)
{
    fillRecord("ONE");
    const std::string image = recordBytes();
    WriteFileBytes(dir.sessions() / "ONE.kvl", image);
    WriteFileBytes(dir.sessions() / "LONG.kvl", image + std::string(1, '\x7F'));
    // One byte short of the 299184 that a record takes.
    WriteFileBytes(dir.sessions() / "SHORT.kvl", image.substr(0, 299183));
    WriteFileBytes(dir.sessions() / "EMPTY.kvl", "");

    std::memset(&Record, 0, sizeof Record);
    EXPECT_EQ(LoadSession("ONE"), LoadOutcome::Loaded);
    EXPECT_EQ(recordBytes(), image);

    // One byte too many or too few is no session file: damaged, and the record as it was.
    Record.studentName.assign("unchanged");
    // The name "unchanged" stands where the file images hold "Ann", so a load that copied anything
    // from LONG would show.
    const std::string before = recordBytes();
    fs::create_directories(dir.sessions() / "FOLDER.kvl");  // not a plain file
    for (const char* damaged : {"LONG", "SHORT", "EMPTY", "FOLDER"}) {
        EXPECT_EQ(LoadSession(damaged), LoadOutcome::Damaged) << damaged;
        EXPECT_EQ(recordBytes(), before) << damaged;
    }
    EXPECT_EQ(LoadSession("MISSING"), LoadOutcome::Missing);
    // The slash makes the file name empty, so the outcome is Missing although the path would lead
    // to the existing ONE.kvl.
    EXPECT_EQ(LoadSession("../Sessions/ONE"), LoadOutcome::Missing);  // a path, not a reference
    EXPECT_EQ(recordBytes(), before);
    // Loading reports through its return value alone; no notice is shown.
    EXPECT_TRUE(dialogs.notices.empty());
    EXPECT_EQ(ReadFileBytes(dir.sessions() / "LONG.kvl"), image + std::string(1, '\x7F'));  // left as it was
}

TEST_F(SessionFileTest, FileSavedAWhileAgoIsReadWholeOrNotAtAll)
{
    // The usual login: a file saved an hour ago.
    fillRecord("OLD");
    Record.password.assign("pw");
    const std::string image = recordBytes();
    WriteFileBytes(dir.sessions() / "OLD.kvl", image);
    // An hour puts the file well past the few seconds in which a fresh save is treated
    // differently, so the load takes the route for settled files.
    fs::last_write_time(dir.sessions() / "OLD.kvl", fs::file_time_type::clock::now() - std::chrono::hours(1));
    std::memset(&Record, 0, sizeof Record);
    EXPECT_EQ(LoadSession("OLD"), LoadOutcome::Loaded);
    EXPECT_EQ(recordBytes(), image);

    // A disc error halfway through: not a byte of the half-read record is kept, never a mix of two
    // sessions; the record goes back to its state at program start and the file counts as damaged.
    Record.reference.assign("OTHER");
    ReadFaultAfterBytes = 150000;
    EXPECT_EQ(LoadSession("OLD"), LoadOutcome::Damaged);
    ReadFaultAfterBytes = NoReadFault;
    // Unlike a wrong size, which leaves the record untouched, a failure during the read zeroes all
    // of it, since part may already be overwritten.
    EXPECT_EQ(recordBytes(), std::string(sizeof(SessionRecord), '\0'));
    EXPECT_EQ(LoadSession("OLD"), LoadOutcome::Loaded);
    EXPECT_EQ(recordBytes(), image);
}

// LoadRecordFile keeps the same promises for a record of the caller's: untouched when the file is no
// record from the start, all zero when its read goes wrong halfway, the record when it is one.
TEST_F(SessionFileTest, LoadRecordFileIsUntouchedOrZeroOrWhole)
{
    fillRecord("FILE");
    const std::string image = recordBytes();
    WriteFileBytes(dir.sessions() / "FILE.kvl", image);
    WriteFileBytes(dir.sessions() / "LONG.kvl", image + "x");
    // Held on the heap because a record takes almost 300 KB.
    auto into = std::make_unique<SessionRecord>();
    // A visible mark, needed to tell an untouched record from a zeroed one.
    into->studentName.assign("kept");
    const std::string kept(reinterpret_cast<const char*>(into.get()), sizeof(SessionRecord));
    const auto bytesOf = [&into] { return std::string(reinterpret_cast<const char*>(into.get()), sizeof(SessionRecord)); };

    for (const char* name : {"LONG.kvl", "NONE.kvl", ""}) {
        // The empty name is passed on as an empty path; joined to the folder it would name the
        // folder itself.
        EXPECT_FALSE(LoadRecordFile(name[0] ? (dir.sessions() / name).string() : std::string(), *into)) << name;
        EXPECT_EQ(bytesOf(), kept) << name;
    }
    ReadFaultAfterBytes = 150000;
    EXPECT_FALSE(LoadRecordFile((dir.sessions() / "FILE.kvl").string(), *into));
    ReadFaultAfterBytes = NoReadFault;
    // The mark was still there before this read, so all zeros here prove that the failed read
    // cleared it.
    EXPECT_EQ(bytesOf(), std::string(sizeof(SessionRecord), '\0'));
    EXPECT_TRUE(LoadRecordFile((dir.sessions() / "FILE.kvl").string(), *into));
    EXPECT_EQ(bytesOf(), image);
}

TEST_F(SessionFileTest, AtomicWriteTakesNamesUpToTheFileSystemLimit)
{
    // The write goes through a temporary file in between, and its name has to fit the limit too:
    // at 255 characters there is no room for an added suffix.
    for (std::size_t length : {1u, 200u, 248u, 255u}) {
        const std::string name = (dir.path() / std::string(length, 'n')).string();
        EXPECT_TRUE(WriteFileAtomically(name, "report")) << length;
        EXPECT_EQ(ReadFileBytes(name), "report");
        fs::remove(name);
    }
    // File systems commonly allow 255 bytes for one name, so 256 must fail.
    EXPECT_FALSE(WriteFileAtomically((dir.path() / std::string(256, 'n')).string(), "too long"));
    EXPECT_TRUE(fs::is_empty(dir.sessions()));
    // The one entry left is the Sessions folder, so neither the successful writes nor the refused
    // one left a temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}
