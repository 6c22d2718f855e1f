// vistrel-admin generate --slips: one printable page with a slip per student (name, reference,
// password, how to start), never the composition; run as the real program on a roster saved by a
// European spreadsheet.
#include "session/session_record.h"
#include "tests/support/test_support.h"
#include "tests/tools/admin_runner.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// The permission bits alone, the file type masked off, so a result can be compared with 0600. The
// struct starts zeroed: if stat fails the result is 0, which matches no mode expected here.
unsigned modeOf(const fs::path& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

class AdminSlipsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    ScratchDirectory dir;
    RecordingDialogs dialogs;
};

} // namespace

TEST_F(AdminSlipsTest, ASlipPerStudentWithNoComposition)
{
    // A session made earlier with another password: it is kept, and its slip shows what its file holds.
    ASSERT_EQ(RunAdmin({"generate", "--reference", "kept1", "--name", "Kim", "--perylene", "44.75"}, "old&pw\n").status,
              0);
    // The roster has what such a spreadsheet writes: a byte-order mark, semicolons between the
    // fields and commas as decimal signs. Each row adds a case: spaces round a reference and
    // markup in a name and password, a doubled quote that stands for one, and a student whose
    // session exists already under another password.
    WriteFileBytes(dir.path() / "class.csv",
                   "\xEF\xBB\xBFreference;password;student name;acenaphthene;anthracene;perylene\r\n"
                   " sp01 ;a<b&c;Zo\xC3\xAB <b>\xC3\x85ngstr\xC3\xB6m</b>;60,5;12,25;37,75\r\n"
                   "sp02;\"q\"\"x\";Ann & Bo;81,5;0;3\r\n"
                   "kept1;new;Kim;1;1;1\r\n");
    // Under this mask a file created in the usual way would get mode 0644, so the 0600 checked
    // below must come from the program. The mask belongs to the whole process and is put back
    // before the first ASSERT, which could leave the test early.
    const mode_t oldMask = ::umask(022);
    const AdminRun run =
        RunAdmin({"generate", "--roster", "class.csv", "--text-records", "--slips", "slips.html"});
    ::umask(oldMask);
    ASSERT_EQ(run.status, 0) << run.err;
    // SP01 and SP02 are new and KEPT1 is kept, yet all three get a slip: the number of slips
    // follows the roster, not the files created.
    EXPECT_NE(run.out.find("2 session files created, 1 kept, 0 failed."), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("3 slips written to " + (dir.path() / "slips.html").string()), std::string::npos) << run.out;

    const std::string page = ReadFileBytes(dir.path() / "slips.html");
    // rfind from position 0 matches only at the very start, so nothing, not even a byte-order
    // mark, may come before the doctype.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_EQ(Occurrences(page, "<div class=\"slip\">"), 3u);
    // References appear trimmed and in upper case. The characters & < > and the double quote are
    // escaped wherever they come from a student's data, so a password a<b&c reads a&lt;b&amp;c in
    // the page source, while the accented letters pass through as UTF-8.
    for (const char* shown : {"<code>SP01</code>", "<code>a&lt;b&amp;c</code>",
                              "Zo\xC3\xAB &lt;b&gt;\xC3\x85ngstr\xC3\xB6m&lt;/b&gt;", "<code>SP02</code>",
                              "<code>q&quot;x</code>", "Ann &amp; Bo", "<code>KEPT1</code>",
                              "<code>old&amp;pw</code>"})
        EXPECT_NE(page.find(shown), std::string::npos) << shown;
    EXPECT_EQ(page.find("<code>new</code>"), std::string::npos);  // the roster's password for the kept file
    EXPECT_EQ(Occurrences(page, "Student Login"), 3u);                   // how to start, on every slip
    // Never the composition, in any form.
    for (const char* secret : {"60.50", "60,5", "12.25", "37.75", "81.50", "44.75", "Acenaphthene", "Perylene",
                               "micromol", "unknown", "Unknown"})
        EXPECT_EQ(page.find(secret), std::string::npos) << secret;
    // Self-contained, A4 in print, cut lines between the slips.
    for (const char* outside : {"<script", "<link", "<img", "src=", "@import", "url(", "http"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    EXPECT_NE(page.find("@page { size: A4"), std::string::npos);
    EXPECT_NE(page.find("border: 1px dashed"), std::string::npos);
    // It holds every password: the teacher's alone.
    EXPECT_EQ(modeOf(dir.path() / "slips.html"), 0600u);

    // The text records are the teacher's, with the composition, as before.
    const std::vector<std::string> record = CrLfLines(ReadFileBytes(dir.sessions() / "SP01.txt"));
    // The size is asserted first because the lines are then read by index, counting from 0. The
    // roster's 60,5 comes back as 60.50, with a decimal point.
    ASSERT_EQ(record.size(), 12u);
    EXPECT_EQ(record[2], "Session reference : SP01");
    EXPECT_EQ(record[8], "Acenaphthene      :  60.50");
}

TEST_F(AdminSlipsTest, OneSessionGetsItsSlipAndABadOutputWritesNothing)
{
    AdminRun run = RunAdmin({"generate", "--reference", "solo", "--name", "Sol", "--slips", "solo.html"}, "pw\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string page = ReadFileBytes(dir.path() / "solo.html");
    EXPECT_EQ(Occurrences(page, "<div class=\"slip\">"), 1u);
    EXPECT_NE(page.find("<code>SOLO</code>"), std::string::npos);

    WriteFileBytes(dir.path() / "roster.csv", "reference,password,student name,acenaphthene,anthracene,perylene\r\n"
                                              "r1,pw,N,1,1,1\r\n");
    const std::string rosterBefore = ReadFileBytes(dir.path() / "roster.csv");
    // Outputs that must be refused before any work is done. The roster is named in two ways, so
    // comparing the arguments as text would not be enough. One session file exists already, made
    // by the run above; r2.kvl does not exist yet and is refused all the same.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } refused[] = {
        {{"generate", "--roster", "roster.csv", "--slips", "roster.csv"}, "is the roster being read"},
        {{"generate", "--roster", "roster.csv", "--slips", "./roster.csv"}, "is the roster being read"},
        {{"generate", "--roster", "roster.csv", "--slips", "Sessions/SOLO.kvl"}, "would replace a session file"},
        {{"generate", "--reference", "r2", "--slips", "r2.kvl"}, "would replace a session file"},
    };
    for (const auto& c : refused) {
        run = RunAdmin(c.args, "pw\n");
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // The roster is unchanged byte for byte and neither R1 nor R2 was made, so the output path is
    // checked before the first session is written.
    EXPECT_EQ(ReadFileBytes(dir.path() / "roster.csv"), rosterBefore);
    EXPECT_FALSE(fs::exists(dir.sessions() / "R1.kvl"));
    EXPECT_FALSE(fs::exists(dir.sessions() / "R2.kvl"));
}

namespace {
// The translation of a screen text in translations/vistrel_<language>.ts, as the student's screens show it.
std::string screenText(const std::string& language, const std::string& context, const std::string& source)
{
    const std::string ts = ReadFileBytes(fs::path(VISTREL_TRANSLATIONS) / ("vistrel_" + language + ".ts"));
    // Each search starts where the one before it matched: the context, then the source text, then
    // its translation. A failed search gives npos, and a search from npos fails too, so one test
    // after all of them is enough.
    const std::size_t at = ts.find("<name>" + context + "</name>");
    const std::size_t message = ts.find("<source>" + source + "</source>", at);
    const std::size_t open = ts.find("<translation>", message);
    const std::size_t close = ts.find("</translation>", open);
    if (at == std::string::npos || message == std::string::npos || open == std::string::npos)
        return "(" + source + " not in " + language + ")";
    // 13 is the length of "<translation>", skipped at the front and taken off the length.
    return ts.substr(open + 13, close - open - 13);
}

class AdminSlipsLanguageTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { ResetProgramState(); }
    ScratchDirectory dir;
    RecordingDialogs dialogs;
};
} // namespace

// The slips in the class's language, in the words of its screens; the codes and passwords as typed.
TEST_P(AdminSlipsLanguageTest, SlipsInTheClassLanguage)
{
    const std::string language = GetParam();
    const AdminRun run = RunAdmin({"generate", "--reference", "lang1", "--name", "Zoë", "--perylene", "44.75", "--slips",
                                   "slips.html", "--lang", language},
                                  "s3cret\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string page = ReadFileBytes(dir.path() / "slips.html");
    // The option and the translation files write the region with an underscore, HTML with a
    // hyphen: pt_BR becomes pt-BR, and a code without a region, such as de, stays as it is.
    const std::string htmlLang = language == "pt_BR" ? "pt-BR" : language == "zh_CN" ? "zh-CN" : language;
    EXPECT_NE(page.find("<html lang=\"" + htmlLang + "\">"), std::string::npos);
    // The expected words are read from the translation file and not repeated here, so a slip that
    // names a button differently from the student's screen fails.
    EXPECT_NE(page.find(screenText(language, "TFRMSC", "Student Login")), std::string::npos) << page;
    EXPECT_NE(page.find(screenText(language, "TFRMSU", "Session reference")), std::string::npos) << page;
    EXPECT_NE(page.find(screenText(language, "TFRMSU", "Password")), std::string::npos) << page;
    EXPECT_NE(page.find("<code>LANG1</code>"), std::string::npos);
    EXPECT_NE(page.find("<code>s3cret</code>"), std::string::npos);
    EXPECT_NE(page.find("Zoë"), std::string::npos);
    // English sentences left on the page would mean a text that was not translated.
    for (const char* english : {"Student Login", "Keep this slip", "Print this page"})
        EXPECT_EQ(page.find(english), std::string::npos) << english;
    // Just the whole number is searched for, so 44.75 and 44,75 are both caught.
    EXPECT_EQ(page.find("44"), std::string::npos);  // never the composition
}

// Runs the test once for each language, each run with a fresh fixture and scratch directory.
INSTANTIATE_TEST_SUITE_P(Languages, AdminSlipsLanguageTest, ::testing::Values("de", "fr", "es", "pt_BR", "zh_CN"));

// English is the default, as the page was before there were languages.
TEST_F(AdminSlipsTest, EnglishByDefaultAndByName)
{
    ASSERT_EQ(RunAdmin({"generate", "--reference", "en1", "--slips", "a.html"}, "pw\n").status, 0);
    // The session en1 exists after the first run, so --overwrite makes it anew with the same
    // password. The pages are then compared byte for byte, which also means that nothing
    // particular to one run may be printed on them.
    ASSERT_EQ(RunAdmin({"generate", "--reference", "en1", "--overwrite", "--slips", "b.html", "--lang", "en"}, "pw\n").status, 0);
    const std::string page = ReadFileBytes(dir.path() / "a.html");
    EXPECT_EQ(page, ReadFileBytes(dir.path() / "b.html"));
    EXPECT_NE(page.find("<html lang=\"en\">"), std::string::npos);
    EXPECT_NE(page.find("press Student Login."), std::string::npos);
}
