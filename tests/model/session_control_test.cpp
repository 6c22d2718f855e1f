/*
 * Drives student and supervisor login, the step rules, the deletes, reset and logout through the
 * global Record and LoggedIn, and checks the outcome in memory, in the session file read back from
 * disk and in the recorded dialogs. Tests that need a session file write one first, log in from
 * it, then set fields of Record directly as if the work had been done. The step rules need no
 * file: they turn Record and LoggedIn into a view that the tests compare. Stored materials and
 * slots count from 1, while the arrays and the view's indexes count from 0, so slot 6 appears as
 * index 5.
 */
#include "model/session_control.h"
#include "session/session_record.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Googletest builds a new fixture for each test, so the folder and the recorded dialogs start
// afresh. Record and LoggedIn are global and outlive it, which is why SetUp has to reset them.
class SessionControlTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    ScratchDirectory dir;
    RecordingDialogs dialogs;
};

// Writes a session file for `reference` with the given identity (and the reset work block), leaving
// Record zero again.
void writeSession(const std::string& reference, const std::string& password, const std::string& name = "Student")
{
    ResetProgramState();
    ResetMeasurements();
    Record.reference.assign(reference);
    Record.password.assign(password);
    Record.studentName.assign(name);
    // A failed ASSERT leaves only this helper, not the test that called it. The failure is still
    // recorded, but the reset below is then skipped and the caller goes on.
    ASSERT_TRUE(SaveSession());
    ResetProgramState();
}

// Reads the file into a record of its own and leaves the global Record alone, so a test can
// compare what is on disk with what is in memory. Gives nullptr when the file cannot be loaded.
std::unique_ptr<SessionRecord> loadFile(const std::string& reference)
{
    auto r = std::make_unique<SessionRecord>();
    // The move must be written out: inside a conditional expression a local is not moved
    // implicitly, and a unique_ptr cannot be copied.
    return LoadRecordFile(SessionFileName(reference), *r) ? std::move(r) : nullptr;
}

// Logs in by way of a real file. On success Record holds that file's content with the name
// "Student", LoggedIn is true, and the file is there for later saves to replace.
void loginAs(const std::string& reference, const std::string& password)
{
    writeSession(reference, password);
    ASSERT_TRUE(StudentLogin(reference, password));
}

} // namespace

TEST_F(SessionControlTest, StudentLoginTable)
{
    struct Case {
        const char* what;
        const char* fileReference;  // nullptr: no file
        const char* filePassword;
        const char* memoryReference;  // identity left in memory by an earlier session; nullptr: zero record
        const char* typedReference;
        const char* typedPassword;
        bool succeeds;
    };
    // The last row is the surprising one: with no file to load, the login still succeeds because
    // the typed "GONE" and "pw" match the identity already in memory. The two rows with an empty
    // reference are refused, even when a file of the empty name exists and its password matches.
    const Case cases[] = {
        {"empty password", "DEMO", "", nullptr, "DEMO", "", true},
        {"right password", "ABC", "Secret", nullptr, "ABC", "Secret", true},
        {"password differs in case", "ABC", "Secret", nullptr, "ABC", "secret", false},
        {"wrong password", "ABC", "Secret", nullptr, "ABC", "Secret2", false},
        {"lower-case reference", "ABC", "", nullptr, "abc", "", false},
        {"no such file", nullptr, nullptr, nullptr, "NOPE", "", false},
        {"empty reference, file of the empty name", "", "", nullptr, "", "", false},
        {"empty reference, zero record", nullptr, nullptr, nullptr, "", "", false},
        {"missing file, same identity in memory", nullptr, nullptr, "GONE", "GONE", "pw", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows reuse names such as "ABC", so the folder is emptied to keep an earlier row's file
        // from deciding this one.
        std::filesystem::remove_all(dir.sessions());
        std::filesystem::create_directory(dir.sessions());
        if (c.fileReference)
            writeSession(c.fileReference, c.filePassword);
        // Rows without a file do not pass through writeSession, so this clears the identity that
        // an earlier login left in Record. Otherwise it could match the typed texts, as the last
        // row shows.
        ResetProgramState();
        if (c.memoryReference) {
            ResetMeasurements();
            Record.reference.assign(c.memoryReference);
            Record.password.assign("pw");
            Record.studentName.assign("Kept");
        }
        dialogs.clear();

        EXPECT_EQ(StudentLogin(c.typedReference, c.typedPassword), c.succeeds);
        EXPECT_EQ(LoggedIn, c.succeeds);
        // A refused login gives exactly one notice and a successful one gives none, so a second
        // message for the same failure would also fail here.
        const std::vector<std::string> expected =
            c.succeeds ? std::vector<std::string>{} : std::vector<std::string>{"Invalid Student Login."};
        EXPECT_EQ(dialogs.notices, expected);
    }
}

TEST_F(SessionControlTest, LoginLoadsTheWholeFile)
{
    writeSession("ANN", "pw", "Ann Lee");
    {
        // Some work in the file, made as the other screens would.
        LoadSession("ANN");
        // These values differ from those of a reset record, whose current material is 1, so
        // finding them after the login shows that they were loaded.
        Record.currentMaterial = 2;
        Record.stockPrepared[1] = 1;
        Record.currentSlot[1] = 4;
        ASSERT_TRUE(SaveSession());
        // With memory cleared, the fields checked below can come from nowhere but the file.
        ResetProgramState();
    }
    ASSERT_TRUE(StudentLogin("ANN", "pw"));
    EXPECT_EQ(Record.studentName.str(), "Ann Lee");
    EXPECT_EQ(Record.currentMaterial, 2);
    EXPECT_EQ(Record.currentSlot[1], 4);
}

TEST_F(SessionControlTest, SupervisorLoginTable)
{
    int checks = 0;
    // Stands in for the real password check and accepts a typed text when the stored one is
    // "hash-of-" plus that text. A login that compared the two texts directly would refuse the
    // first row, where "hash-of-pw" is stored and "pw" is typed.
    const SupervisorPasswordCheck plain = [&checks](std::string_view stored, std::string_view typed) {
        ++checks;
        return stored == "hash-of-" + std::string(typed);
    };
    struct Case {
        const char* what;
        const char* settingReference;
        const char* settingPassword;
        const char* typedReference;
        const char* typedPassword;
        bool succeeds;
    };
    const Case cases[] = {
        {"right", "BOSS", "hash-of-pw", "BOSS", "pw", true},
        {"wrong password", "BOSS", "hash-of-pw", "BOSS", "pW", false},
        {"wrong reference", "BOSS", "hash-of-pw", "BOS", "pw", false},
        {"no supervisor set", "", "", "", "", false},
        {"no password set", "BOSS", "", "BOSS", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.clear();
        EXPECT_EQ(SupervisorLogin(c.typedReference, c.typedPassword, c.settingReference, c.settingPassword, plain),
                  c.succeeds);
        const std::vector<std::string> expected =
            c.succeeds ? std::vector<std::string>{} : std::vector<std::string>{"Invalid Supervisor Login."};
        EXPECT_EQ(dialogs.notices, expected);
        // LoggedIn belongs to the student's session, so even a successful supervisor login leaves
        // it false.
        EXPECT_FALSE(LoggedIn);
    }
    // Shows that the function passed in was really consulted for at least one row.
    EXPECT_GT(checks, 0);
}

TEST_F(SessionControlTest, StepRulesTable)
{
    struct Case {
        const char* what;
        int material;
        bool stock, dilution, measured, unknownMeasured;
        // expected: ticked stock/dilution/spectrum; enabled step buttons as a string of flags
        bool tickS, tickD, tickM;
        // Case matters: v is the stock's View button and V the dilution's, so each letter stands
        // for one button. A letter that is absent means the button must be disabled.
        const char* enabled;  // letters: g v d (stock), G V D (dilution), 1 2 3 (measure Go/View/Delete), s (slot)
    };
    // Each finished step opens the next and closes its own Go button: with stock alone, G is
    // offered; once the dilution exists, G gives way to V, D and 1. The Unknown, material 4, shows
    // stock and dilution as ticked though neither was prepared, and so starts at measuring.
    const Case cases[] = {
        {"compound, no stock", 2, false, false, false, false, false, false, false, "g"},
        {"stock, no dilution", 2, true, false, false, false, true, false, false, "vdsG"},
        {"stock and dilution", 2, true, true, false, false, true, true, false, "vdsVD1"},
        {"stock, dilution, spectrum", 2, true, true, true, false, true, true, true, "vdsVD23"},
        {"Unknown, not measured", 4, false, false, false, false, true, true, false, "1"},
        {"Unknown, measured", 4, false, false, false, true, true, true, true, "23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetProgramState();
        ResetMeasurements();
        LoggedIn = true;
        Record.currentMaterial = c.material;
        // Slot 6 of material 2 is element [1][5] in the arrays set below. The rows for the Unknown
        // leave those flags false and use unknownMeasured instead.
        Record.currentSlot[1] = 6;
        Record.stockPrepared[1] = c.stock;
        Record.dilutionPrepared[1][5] = c.dilution;
        Record.measured[1][5] = c.measured;
        Record.unknownMeasured = c.unknownMeasured;
        const SessionControlView v = StepRules();
        const std::string e = c.enabled;
        auto on = [&e](char flag) { return e.find(flag) != std::string::npos; };
        EXPECT_FALSE(v.loginEnabled);
        EXPECT_TRUE(v.sessionEnabled && v.exitEnabled && v.materialSelectable);
        EXPECT_EQ(v.materialIndex, c.material - 1);
        EXPECT_EQ(v.slotIndex, c.stock ? 5 : 0);  // "01" unless the slot selector shows the stock's slot
        EXPECT_EQ(v.stockTicked, c.tickS);
        EXPECT_EQ(v.dilutionTicked, c.tickD);
        EXPECT_EQ(v.spectrumTicked, c.tickM);
        EXPECT_EQ(v.stockGo, on('g'));
        EXPECT_EQ(v.stockView, on('v'));
        EXPECT_EQ(v.stockDelete, on('d'));
        EXPECT_EQ(v.slotSelectable, on('s'));
        EXPECT_EQ(v.dilutionGo, on('G'));
        EXPECT_EQ(v.dilutionView, on('V'));
        EXPECT_EQ(v.dilutionDelete, on('D'));
        EXPECT_EQ(v.measureGo, on('1'));
        EXPECT_EQ(v.measureView, on('2'));
        EXPECT_EQ(v.measureDelete, on('3'));
    }
}

// SetUp has left LoggedIn false, so the view is computed from a zero record without any
// preparation here.
TEST_F(SessionControlTest, LoggedOutOffersOnlyLoginAndExit)
{
    const SessionControlView v = StepRules();
    EXPECT_TRUE(v.loginEnabled && v.exitEnabled);
    EXPECT_FALSE(v.sessionEnabled || v.materialSelectable || v.slotSelectable || v.stockGo || v.measureGo);
}

TEST_F(SessionControlTest, DamagedSelectionsEnableNothingThatWouldUseThem)
{
    ResetMeasurements();
    LoggedIn = true;
    // Valid materials run from 1 to 4. The values lie just outside both ends, below zero, and at
    // the largest 32-bit integer, where adding 1 would overflow.
    for (std::int32_t material : {0, 5, -1, 0x7FFFFFFF}) {
        Record.currentMaterial = material;
        const SessionControlView v = StepRules();
        EXPECT_EQ(v.materialIndex, -1);
        // The material selector has to stay usable, since choosing a material is how the user gets
        // out of this state.
        EXPECT_TRUE(v.materialSelectable);
        EXPECT_FALSE(v.stockGo || v.stockView || v.slotSelectable || v.dilutionGo || v.measureGo || v.measureView);
        SelectSlot(3);  // must not write anywhere
    }
    Record.currentMaterial = 1;
    Record.stockPrepared[0] = 1;
    for (std::int32_t slot : {0, 11, -7}) {
        Record.currentSlot[0] = slot;
        const SessionControlView v = StepRules();
        EXPECT_EQ(v.slotIndex, -1);
        // A bad slot does not block viewing the stock, which belongs to the material and not to a
        // slot.
        EXPECT_TRUE(v.slotSelectable && v.stockView);
        EXPECT_FALSE(v.dilutionGo || v.dilutionView || v.measureGo || v.measureView);
    }
    // The user's choice puts things right again.
    SelectSlot(2);
    // SelectSlot and SelectMaterial take indexes from 0 and store them plus 1, so index 2 becomes
    // slot 3. Material index 4 would be a fifth material and is ignored, leaving 4 in place.
    EXPECT_EQ(Record.currentSlot[0], 3);
    SelectMaterial(3);
    EXPECT_EQ(Record.currentMaterial, 4);
    SelectMaterial(4);
    EXPECT_EQ(Record.currentMaterial, 4);
}

TEST_F(SessionControlTest, DeletingTheStockClearsEveryMeasurementOfItAndSaves)
{
    loginAs("ANN", "pw");
    Record.currentMaterial = 3;
    Record.stockPrepared[2] = 1;
    Record.stockWeight[2] = 1.5f;
    // Two slots are filled and slot 7 is selected afterwards, so a delete that cleared the
    // selected slot alone would be caught by slot 3.
    for (int s : {3, 7}) {
        Record.dilutionPrepared[2][s - 1] = 1;
        Record.measured[2][s - 1] = 1;
        Record.absorbance[2][s - 1][100] = 0.4f;
    }
    Record.currentSlot[2] = 7;
    Record.stockPrepared[0] = 1;  // another compound's work stays

    // The changes above exist in memory only, so a save after the refused question would alter
    // these bytes.
    const std::string fileBefore = ReadFileBytes(dir.sessions() / "ANN.kvl");
    dialogs.answer(false);
    EXPECT_FALSE(DeleteStockStep());
    EXPECT_TRUE(Record.stockPrepared[2] && Record.measured[2][6]);
    EXPECT_EQ(ReadFileBytes(dir.sessions() / "ANN.kvl"), fileBefore);

    dialogs.answer(true);
    EXPECT_TRUE(DeleteStockStep());
    EXPECT_EQ(dialogs.questions.back(), ConfirmDeleteStockText);
    const auto file = loadFile("ANN");
    ASSERT_TRUE(file);
    // The same checks run on memory and on the file. The first compound's stock was never saved
    // before the delete, so finding it in the file shows that the whole record was written.
    for (const SessionRecord* r : {&Record, file.get()}) {
        EXPECT_FALSE(r->stockPrepared[2]);
        EXPECT_FALSE(r->measured[2][2] || r->measured[2][6] || r->dilutionPrepared[2][2] || r->dilutionPrepared[2][6]);
        EXPECT_EQ(r->absorbance[2][2][100], 0.0f);
        EXPECT_EQ(r->currentSlot[2], 1);
        EXPECT_TRUE(r->stockPrepared[0]);
    }
}

TEST_F(SessionControlTest, DeletingADilutionOrAMeasurementActsOnTheSelectedSlot)
{
    loginAs("ANN", "pw");
    Record.currentMaterial = 1;
    Record.stockPrepared[0] = 1;
    Record.currentSlot[0] = 5;
    // Slots 4 and 5 get the same work while 5 is selected, so slot 4, index 3, shows whether a
    // delete reaches too far.
    for (int s : {4, 5}) {
        Record.dilutionPrepared[0][s - 1] = 1;
        Record.measured[0][s - 1] = 1;
    }
    dialogs.answer(true);
    ASSERT_TRUE(DeleteMeasurementStep());
    EXPECT_EQ(dialogs.questions.back(), ConfirmDeleteMeasurementText);
    EXPECT_TRUE(Record.dilutionPrepared[0][4]);
    EXPECT_FALSE(Record.measured[0][4]);
    EXPECT_TRUE(Record.measured[0][3]);
    EXPECT_FALSE(loadFile("ANN")->measured[0][4]);

    // Puts the measurement back, because deleting a dilution must also remove the spectrum
    // measured from it.
    Record.measured[0][4] = 1;
    dialogs.answer(true);
    ASSERT_TRUE(DeleteDilutionStep());
    EXPECT_EQ(dialogs.questions.back(), ConfirmDeleteDilutionText);
    EXPECT_FALSE(Record.dilutionPrepared[0][4] || Record.measured[0][4]);
    EXPECT_TRUE(Record.dilutionPrepared[0][3] && Record.measured[0][3]);
    EXPECT_FALSE(loadFile("ANN")->dilutionPrepared[0][4]);

    // For the Unknown the measurement delete clears the Unknown's spectrum only.
    Record.currentMaterial = 4;
    Record.unknownMeasured = 1;
    Record.unknownAbsorbance[10] = 0.3f;
    dialogs.answer(true);
    ASSERT_TRUE(DeleteMeasurementStep());
    EXPECT_FALSE(Record.unknownMeasured);
    EXPECT_EQ(Record.unknownAbsorbance[10], 0.0f);
    EXPECT_TRUE(Record.measured[0][3]);
    EXPECT_FALSE(loadFile("ANN")->unknownMeasured);
}

TEST_F(SessionControlTest, ResetKeepsTheIdentityAndSaves)
{
    loginAs("ANN", "pw");
    Record.currentMaterial = 3;
    Record.stockPrepared[2] = 1;
    dialogs.answer(true);
    ASSERT_TRUE(ResetSession());
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{std::string(ConfirmResetText)});
    const auto file = loadFile("ANN");
    for (const SessionRecord* r : {&Record, file.get()}) {
        EXPECT_EQ(r->currentMaterial, 1);
        EXPECT_FALSE(r->stockPrepared[2]);
        // Reference and password have to survive in the file too, or the student could not log in
        // again after a reset.
        EXPECT_EQ(r->reference.str(), "ANN");
        EXPECT_EQ(r->password.str(), "pw");
        EXPECT_EQ(r->studentName.str(), "Student");
    }
    EXPECT_TRUE(LoggedIn);
}

TEST_F(SessionControlTest, LogOutSavesThenLoginGivesTheWorkBack)
{
    loginAs("ANN", "pw");
    Record.currentMaterial = 2;
    Record.stockPrepared[1] = 1;
    // 0.25 is exact in binary, so it can be compared with == after its trip through the file.
    Record.stockConcentration[1] = 0.25f;

    dialogs.answer(false);
    EXPECT_FALSE(LogOutSession());
    EXPECT_TRUE(LoggedIn);

    dialogs.answer(true);
    ASSERT_TRUE(LogOutSession());
    EXPECT_EQ(dialogs.questions.back(), ConfirmLogOutText);
    EXPECT_FALSE(LoggedIn);
    EXPECT_FALSE(Record.stockPrepared[1]);        // the work block is cleared in memory
    EXPECT_EQ(Record.reference.str(), "ANN");     // the identity stays

    // The identity still in memory could match by itself, but the work block was cleared, so the
    // values below show that the file was read.
    ASSERT_TRUE(StudentLogin("ANN", "pw"));
    EXPECT_EQ(Record.currentMaterial, 2);
    EXPECT_TRUE(Record.stockPrepared[1]);
    EXPECT_EQ(Record.stockConcentration[1], 0.25f);
}

TEST_F(SessionControlTest, FailedSaveStillLogsOut)
{
    loginAs("ANN", "pw");
    // Without the folder the session file cannot be written, which forces the failure.
    std::filesystem::remove_all(dir.sessions());
    dialogs.answer(true);
    Record.stockPrepared[1] = 1;
    // Copied before the logout, because logging out clears the work block in memory and nothing
    // would be left to compare the recovery file with.
    const std::string work(reinterpret_cast<const char*>(&Record), sizeof Record);
    ASSERT_TRUE(LogOutSession());
    // The work of the session is not lost with the record in memory: it went to a recovery file.
    ASSERT_EQ(RecoveryFiles().size(), 1u);
    EXPECT_EQ(ReadFileBytes(RecoveryFiles()[0]), work);
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{WorkKeptNotice(RecoveryFiles()[0])});
    EXPECT_FALSE(LoggedIn);
}
