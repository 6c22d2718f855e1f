// vistrel-admin generate: one session file as the supervisor screen makes it, or a whole class from
// a CSV roster. Both go through GenerateSession and WriteTextRecord.
#include "tools/admin/admin.h"

#include "model/number_text.h"
#include "model/random_unknowns.h"
#include "model/session_generation.h"
#include "model/unknown_analysis.h"
#include "session/file_io.h"
#include "session/session_record.h"
#include "tools/admin/cli_console.h"
#include "tools/admin/cli_folder.h"
#include "tools/admin/command_options.h"
#include "tools/admin/roster.h"
#include "tools/admin/output_guard.h"
#include "tools/admin/slips.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>

namespace {
namespace fs = std::filesystem;

// The order is fixed: index c here is also index c in texts.concentrations and in
// opts.concentrations. Parsing, problem messages and generation rely on that, so reordering the
// names alone would give one compound's text to another.
const char* const CompoundOptions[3] = {"--acenaphthene", "--anthracene", "--perylene"};

// Handed to ParseCommand as a callback; the stream is a parameter, so the same text can go to
// either output. The limits and defaults it quotes, such as 1.00 and 32 bytes, are typed out here
// and must be kept in step with the code by hand.
void usage(std::FILE* to)
{
    std::fputs("Usage: vistrel-admin [-C DIR] generate --reference REF [--name NAME] [--acenaphthene TEXT]\n"
               "                     [--anthracene TEXT] [--perylene TEXT] [--text-record] [--overwrite]\n"
               "                     [--slips SLIPS.html]\n"
               "       vistrel-admin [-C DIR] generate --roster FILE.csv [--random-unknowns [--seed N]]\n"
               "                     [--text-records] [--overwrite] [--slips SLIPS.html]\n"
               "\n"
               "The first form makes one session file Sessions/REF.kvl exactly as the supervisor screen's\n"
               "\"Generate session file\" does: REF in upper case, the password from the first line of standard\n"
               "input, each concentration (micromoles per litre, 0.00 to 100.00) 1.00 unless given, and with\n"
               "--text-record the text record Sessions/REF.txt as well. An existing file of that name that\n"
               "holds a student's work (or cannot be read) is kept unless --overwrite is given; an empty one is\n"
               "replaced.\n"
               "\n"
               "The second form makes one session file per row of a CSV roster with the header\n"
               "  reference,password,student name,acenaphthene,anthracene,perylene\n"
               "(fields quoted as in RFC 4180; the header's separator, a comma, a semicolon or a tab, separates\n"
               "every line, and with a semicolon or a tab a concentration may have a decimal comma). Spaces\n"
               "around a field are dropped. Every row is checked first; if any is bad, nothing is written.\n"
               "An existing session file is kept unless --overwrite is given. --text-records writes the text\n"
               "record of every session made. A last column \"lms id\" (the student's username, ID number or\n"
               "email on the learning platform) may follow; grade --roster takes it into the gradebooks.\n"
               "\n"
               "--random-unknowns draws each student's Unknown instead (the concentration cells stay empty):\n"
               "two or three compounds, each present one reading at least 0.05 at its main band and the\n"
               "mixture at most 1.5 wherever a Slow scan reads, in two decimals. The same --seed N and roster\n"
               "draw the same Unknowns; without --seed one is chosen and said on standard error. The seed and\n"
               "every drawn composition are kept in Sessions/unknowns-N.txt, readable by its owner only.\n"
               "\n"
               "A reference must not hold a space, a control or invisible character, / \\ or :, nor more than\n"
               "32 bytes; a password no control character and at most 32 bytes. A student name longer than\n"
               "32 bytes is cut to fit the session file, said on standard error; the slips show it whole.\n"
               "--slips SLIPS.html writes one printable page with a slip per student: the name, the session\n"
               "reference, the password and how to start, never the composition (a kept session's slip shows\n"
               "what its file holds). Hand these out; the text records are the teacher's.\n"
               "\n"
               "Exit status: 0 when every session file asked for was written (or, from a roster, kept), 1\n"
               "otherwise (a session holding work that was kept included), 2 for wrong usage. The working\n"
               "folder must hold Sessions (vistrel-admin -C DIR init makes it).\n",
               to);
}

// The three-wavelength method reads each compound at its main band; where the Unknown's cell reads
// 1.9 or more there the reading saturates. The session file is made all the same.
void warnAboutMainBands(const std::string& prefix)
{
    // Reads the global Record rather than an argument, so it has to be called straight after a
    // successful GenerateSession and before the next roster row is generated.
    const std::array<float, 3> composition = {Record.unknownComposition[0], Record.unknownComposition[1],
                                              Record.unknownComposition[2]};
    const auto readings = UnknownMainBandReadings(composition);
    // Readings count the compounds from 0, while MaterialName counts them from 1, hence the m + 1.
    // More than one band can saturate, and each gets its own warning.
    for (int m = 0; m < 3; ++m)
        if (readings[m].cuvette >= HighestUsableReading)
            std::fprintf(stderr,
                         "%sWarning: the Unknown would read %.2f at %d nm, %s's main band (1.9 or more: the reading "
                         "saturates there), so the three-wavelength method will fail there.\n",
                         prefix.c_str(), readings[m].cuvette, MainBandNm[m], std::string(MaterialName(m + 1)).c_str());
}

// Flattens the optional fields of a result into plain texts, with "" for a field the generation
// did not settle. Slips and text records are built from this, so they show what the generation
// took and not what was typed.
GenerationTexts textsShown(const GenerationResult& r)
{
    GenerationTexts t;
    t.reference = r.reference.value_or("");
    t.password = r.password.value_or("");
    t.studentName = r.studentName.value_or("");
    for (int c = 0; c < 3; ++c)
        t.concentrations[c] = r.concentrations[c].value_or("");
    return t;
}

// Drops spaces and tabs at both ends and leaves inner ones alone. For " s01" followed by a tab,
// from is 1 and the last kept index is 3, so substr takes 3 - 1 + 1 = 3 characters, "s01".
std::string trimmed(const std::string& s)
{
    // A text of blanks only must return early: from would be npos, and substr throws when it
    // starts beyond the end of the string.
    const std::size_t from = s.find_first_not_of(" \t");
    if (from == std::string::npos)
        return {};
    return s.substr(from, s.find_last_not_of(" \t") - from + 1);
}

// Writes the slips page; false (reported) when it cannot be written.
bool writeSlips(const std::string& path, const std::vector<Slip>& slips)
{
    // Asking for slips and getting none counts as a failure, so the exit status becomes 1.
    // Returning before the write also leaves a page already at that path untouched.
    if (slips.empty()) {
        std::fprintf(stderr, "vistrel-admin generate: no slips written to %s: no session was made or kept\n",
                     PrintableText(path).c_str());
        return false;
    }
    // The page holds every password: a new file is its owner's alone.
    if (WriteFileAtomically(path, SlipsPage(slips), 0600)) {
        std::printf("%zu slip%s written to %s\n", slips.size(), slips.size() == 1 ? "" : "s",
                    PrintableText(path).c_str());
        return true;
    }
    std::fprintf(stderr, "vistrel-admin generate: cannot write the slips %s\n", PrintableText(path).c_str());
    return false;
}

// The fields go in by position: reference, password, student name. Concentrations are left out
// here, which keeps the composition off the student's slip.
Slip slipOf(const GenerationTexts& t) { return {t.reference, t.password, t.studentName}; }

// The first `bytes` bytes of `text`, ending on a whole UTF-8 character, as a console line shows it.
std::string shownStart(const std::string& text, std::size_t bytes)
{
    // Steps back while the first byte left out is a UTF-8 continuation byte (10xxxxxx). With "abc"
    // and a two-byte letter cut at 4 bytes, text[4] is a continuation byte, so end drops to 3 and
    // "abc" remains. A text that fits has end equal to its size, and the loop does not run.
    std::size_t end = std::min(bytes, text.size());
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return PrintableText(text.substr(0, end));
}

// A name longer than the session file holds is cut there: said, naming the student, so that nobody finds
// it out from a slip or a gradebook.
void warnAboutCutName(const std::string& prefix, const std::string& name)
{
    // The limit counts bytes, not letters, so a name with accented letters reaches it sooner. A
    // name of exactly SessionTextBytes bytes fits and gives no message.
    if (name.size() <= SessionTextBytes)
        return;
    std::fprintf(stderr,
                 "%sthe student name \"%s\" is %zu bytes long; the session file holds its first %zu: \"%s\"\n",
                 prefix.c_str(), PrintableText(name).c_str(), name.size(), SessionTextBytes,
                 shownStart(name, SessionTextBytes).c_str());
}

// Makes one session from the command line and returns the exit status. It dereferences
// opts.reference unchecked, relying on CheckGenerateOptions having refused a command with neither
// --reference nor --roster.
int generateOne(const GenerateOptions& opts, ConsoleDialogs& dialogs)
{
    // These are the texts as typed, trimmed. They stay unchanged through the generation, so the
    // full student name is still at hand for the warning and the slip.
    GenerationTexts texts;
    texts.reference = UpperCaseAsTyped(trimmed(*opts.reference));
    texts.studentName = trimmed(opts.name.value_or(""));
    // The default stands in only for an option that was not given. An option given with an empty
    // value stays empty and goes to the text check like any other entry.
    for (int c = 0; c < 3; ++c)
        texts.concentrations[c] = opts.concentrations[c].value_or("1.00");
    // On a terminal the session password is asked for (without echo); otherwise the first line.
    texts.password = trimmed(StdinIsTerminal() ? AskHidden("Session password: ") : ReadStdinLine());

    // The texts a teacher hands out follow the stricter rules; nothing is written when one breaks them.
    const SessionTextsCheck check = CheckSessionTexts(texts, TextRules::Issued);
    // Every problem is listed before giving up, so the user can correct them all in one go.
    // CompoundOptions lets the message name the option a bad concentration came from.
    for (const SessionTextProblem& p : check.problems) {
        const bool reference = p.field == SessionTextField::Reference;
        std::fprintf(stderr, "%s(%s)\n", reference ? "Invalid filename. " : "",
                     DescribeTextProblem(p, texts, CompoundOptions).c_str());
    }
    // Leaves before the global record is reset and before GenerateSession runs, so a refused entry
    // changes neither memory nor disk.
    if (!check.ok())
        return 1;

    // A fresh record, as the supervisor screen starts each visit.
    ResetMeasurements();
    // A session that holds work is kept unless --overwrite: the console answers every question No.
    const GenerationResult result =
        GenerateSession(texts, {}, opts.overwrite ? ExistingWork::Replace : ExistingWork::Ask);
    // Only the Saved case tells of success on standard output; refusals go to standard error. The
    // exit status is not set here but worked out at the end from fileWritten and the two flags.
    switch (result.outcome) {
    case GenerationOutcome::Saved:
        std::printf("%s\n", result.message.c_str());
        warnAboutCutName("vistrel-admin generate: ", texts.studentName);
        warnAboutMainBands("");
        break;
    case GenerationOutcome::EmptyReference:
    case GenerationOutcome::InvalidConcentration1:
    case GenerationOutcome::InvalidConcentration2:
    case GenerationOutcome::InvalidConcentration3: std::fprintf(stderr, "%s\n", result.message.c_str()); break;
    case GenerationOutcome::SaveFailed: break;  // the save has said why
    case GenerationOutcome::KeptExisting:
        // The reference is dereferenced because this outcome concerns an existing file, whose name
        // is built from it. An empty keptWork means the file could not be read, so the message
        // says that instead of naming the work.
        std::fprintf(stderr, "vistrel-admin generate: %s %s; kept it. Give --overwrite to replace it.\n",
                     PrintableText(SessionFileName(*result.reference)).c_str(),
                     result.keptWork.empty() ? "cannot be read as a session"
                                             : ("holds work (" + result.keptWork + ")").c_str());
        break;
    }

    // Starts true so that a command without --text-record is not counted as failed. The same holds
    // for slipsOk below.
    bool textRecordOk = true;
    // The test is reachedSave and not fileWritten, so the text record depends on how far the
    // generation got, and its own failure is reported apart from the session file's.
    if (opts.textRecord && result.reachedSave()) {
        // The prefix marks messages raised during this call as being about the text record. It
        // must be cleared afterwards, or later messages would carry it too.
        dialogs.prefix = "text record: ";
        textRecordOk = WriteTextRecord(textsShown(result));
        dialogs.prefix.clear();
    }
    bool slipsOk = true;
    if (opts.slips) {
        // With no session file written, an empty list is passed on purpose: writeSlips then says
        // that there are none and returns false. A session kept here therefore gets no slip,
        // unlike a kept row of a roster.
        Slip slip = slipOf(textsShown(result));
        slip.studentName = texts.studentName;  // the whole name, not the file's cut one
        slipsOk = writeSlips(*opts.slips, result.fileWritten() ? std::vector<Slip>{slip} : std::vector<Slip>{});
    }
    return result.fileWritten() && textRecordOk && slipsOk ? 0 : 1;
}

// The identity a kept session file holds, for its slip; nothing when it cannot be read. The roster's
// whole name stands for the file's when the file holds that name cut to fit.
std::optional<Slip> keptSlip(const RosterSession& row)
{
    // Loads into a record of its own, so the global Record used by the generation of other rows is
    // not the target of this read.
    auto record = std::make_unique<SessionRecord>();
    if (!LoadRecordFile(SessionFileName(row.texts.reference), *record))
        return std::nullopt;
    // Reference, password and name come from the file, since a kept session still has its old
    // password even when the roster now lists a different one.
    Slip slip{record->reference.str(), record->password.str(), record->studentName.str()};
    // The roster's name is used only when it is too long and its first SessionTextBytes bytes
    // equal the file's name exactly. If the file holds another name, that name stays on the slip.
    if (row.texts.studentName.size() > SessionTextBytes
        && row.texts.studentName.compare(0, SessionTextBytes, slip.studentName) == 0)
        slip.studentName = row.texts.studentName;
    return slip;
}

// The teacher's record of a class whose Unknowns were drawn: the seed that draws them again and every
// composition made. It holds the answers, so a new file is its owner's alone.
bool writeDrawnRecord(std::uint64_t seed, const std::string& rosterPath, const std::vector<GenerationTexts>& made)
{
    // The path is relative, so the working folder must already be entered. The seed is part of the
    // name: seed 42 gives Sessions/unknowns-42.txt, and a later run with the same seed uses the
    // same path.
    const std::string path = "Sessions/unknowns-" + std::to_string(seed) + ".txt";
    std::error_code ec;
    const std::string here = fs::current_path(ec).string();
    // The text records the roster path, the working folder and the seed together, because a draw
    // can be repeated only with the same seed and roster. Lines end in CR LF throughout.
    std::string text = "Havermoor - Vistrel: Unknowns drawn at random\r\n\r\nSeed              : " + std::to_string(seed)
        + "\r\nRoster            : " + rosterPath + "\r\nDraw them again   : vistrel-admin -C " + here
        + " generate --roster " + rosterPath + " --random-unknowns --seed " + std::to_string(seed)
        + "\r\n\r\nSession reference, student name: Acenaphthene, Anthracene, Perylene (micromoles/litre)\r\n";
    // Only sessions made in this run are listed, with the concentrations the generation reported.
    // Rows that were kept do not appear.
    for (const GenerationTexts& t : made)
        text += t.reference + ", " + t.studentName + ": " + t.concentrations[0] + ", " + t.concentrations[1] + ", "
            + t.concentrations[2] + "\r\n";
    const std::string shown = PrintableText(fs::absolute(path, ec).string());
    if (!WriteFileAtomically(path, text, 0600)) {
        std::fprintf(stderr, "vistrel-admin generate: cannot write the record of the drawn Unknowns %s\n",
                     shown.c_str());
        return false;
    }
    std::printf("Drawn Unknowns and their seed kept in %s\n", shown.c_str());
    return true;
}

// Works in stages: read the whole roster, check it, settle the seed, make or keep each row's
// session, then write the drawn record and the slips. A row that fails does not stop the rows
// after it.
int generateRoster(const GenerateOptions& opts, ConsoleDialogs& dialogs)
{
    const std::string path = *opts.roster;
    // Opened in binary so that ReadRoster receives the bytes as they are in the file, line ends
    // included.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // errno is copied first, because the calls that build and print the message may change it.
        const int why = errno;
        std::fprintf(stderr, "vistrel-admin generate: cannot read the roster %s: %s\n", PrintableText(path).c_str(),
                     std::strerror(why));
        return 1;
    }
    // The extra parentheses around the first argument are needed: without them C++ reads this line
    // as the declaration of a function.
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // Every row is checked before anything is written, so a bad roster leaves the class as it was.
    const Roster roster = ReadRoster(content, opts.randomUnknowns ? RosterUse::DrawnUnknowns : RosterUse::Generate);
    if (!roster.problems.empty()) {
        for (const std::string& p : roster.problems)
            std::fprintf(stderr, "%s: %s\n", PrintableText(path).c_str(), p.c_str());
        // When the header cannot be read there is no meaningful number of bad rows, so the count
        // is left out.
        if (roster.headerUnreadable)
            std::fputs("No session files written.\n", stderr);
        else
            std::fprintf(stderr, "No session files written: %zu bad row%s.\n", roster.badRows,
                         roster.badRows == 1 ? "" : "s");
        return 1;
    }

    std::uint64_t seed = 0;
    if (opts.randomUnknowns) {
        // The dereference relies on CheckGenerateOptions, which has already refused a seed that
        // SeedFromText cannot read.
        if (opts.seed) {
            seed = *SeedFromText(*opts.seed);
        } else {
            std::random_device device;
            // Joins two draws into 64 bits, one for the upper half and one for the lower. Draws of
            // 1 and 2 in those places give 4294967298. The seed is printed before any session is
            // made, so it is known even if the run is cut short.
            seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
            std::fprintf(stderr, "vistrel-admin generate: Unknowns drawn with --seed %llu (give it again, with this "
                                 "roster, to draw the same)\n",
                         static_cast<unsigned long long>(seed));
        }
    }

    const bool overwrite = opts.overwrite;
    const bool textRecords = opts.textRecords;
    const bool showProgress = roster.sessions.size() >= 20;
    // Each row adds to exactly one of created, kept and failed, so together they equal done at the
    // end of a row. recordsFailed is separate and can rise for a row already counted as created.
    std::size_t created = 0, kept = 0, failed = 0, recordsFailed = 0, done = 0;
    std::vector<Slip> slips;
    std::vector<GenerationTexts> drawn;
    ResetMeasurements();
    for (const RosterSession& session : roster.sessions) {
        // A copy, because drawn concentrations are written into it while the roster stays as read.
        // The name reference below refers into this copy and is good for this row only.
        GenerationTexts t = session.texts;
        ++done;
        const std::string& reference = t.reference;
        std::error_code ec;
        // Existence alone decides here; the contents are not looked at. This differs from the
        // single form, where an existing session without work is replaced.
        if (!overwrite && fs::exists(SessionFileName(reference), ec)) {
            std::printf("%s: kept the existing session file\n", reference.c_str());
            ++kept;
            // A kept file that cannot be read loses only its slip; the row still counts as kept
            // and does not by itself change the exit status.
            if (opts.slips) {
                if (const std::optional<Slip> slip = keptSlip(session))
                    slips.push_back(*slip);
                else
                    std::fprintf(stderr, "%s: no slip: the kept session file cannot be read\n", reference.c_str());
            }
        } else {
            if (opts.randomUnknowns) {
                // The draw is given the seed and the reference, not the row number, so rows that
                // are kept or moved do not shift the Unknowns of the others.
                const auto umol = DrawUnknown(seed, reference);
                // The drawn values are turned into two-decimal text and then take the same way
                // through GenerateSession as concentrations typed in a roster.
                for (int c = 0; c < 3; ++c)
                    t.concentrations[c] = FixedText(umol[c], 0, 2);
            }
            dialogs.prefix = reference + ": ";
            // Only a missing file, or one --overwrite names, comes here.
            const GenerationResult result = GenerateSession(t, {}, ExistingWork::Replace);
            if (result.fileWritten()) {
                std::printf("%s: %s\n", reference.c_str(), result.message.c_str());
                warnAboutCutName(reference + ": ", t.studentName);
                warnAboutMainBands(reference + ": ");
                ++created;
                // Collected whether or not --slips was given; the list is used only at the end.
                // The name comes from the roster row, so the slip shows it uncut.
                Slip slip = slipOf(textsShown(result));
                slip.studentName = t.studentName;
                slips.push_back(slip);
                if (opts.randomUnknowns) {
                    GenerationTexts made = textsShown(result);
                    made.studentName = t.studentName;
                    drawn.push_back(made);
                }
            } else {
                ++failed;
            }
            if (textRecords && result.reachedSave()) {
                dialogs.prefix = reference + ": text record: ";
                if (!WriteTextRecord(textsShown(result)))
                    ++recordsFailed;
            }
            dialogs.prefix.clear();
        }
        // Needs 20 rows or more. A class of 25 gives a line at 10, 20 and 25; the second condition
        // makes sure the last row is reported when the total is not a multiple of 10. Kept and
        // failed rows count as done.
        if (showProgress && (done % 10 == 0 || done == roster.sessions.size()))
            std::fprintf(stderr, "%zu of %zu rows done\n", done, roster.sessions.size());
    }
    // Rows are counted once each: a text record that failed is counted apart from its session file.
    std::printf("%zu session file%s created, %zu kept, %zu failed.", created, created == 1 ? "" : "s", kept, failed);
    if (recordsFailed)
        std::printf(" %zu text record%s not written.", recordsFailed, recordsFailed == 1 ? "" : "s");
    std::printf("\n");
    // When every row was kept, nothing was drawn and no record is due, which is not a failure. The
    // slips are worked out in a statement of their own, so they are still written when this record
    // fails.
    const bool recordOk = !opts.randomUnknowns || drawn.empty() || writeDrawnRecord(seed, path, drawn);
    const bool slipsOk = !opts.slips || writeSlips(*opts.slips, slips);
    // Kept rows are missing from this test: a run that kept every session still ends with 0.
    return failed || recordsFailed || !slipsOk || !recordOk ? 1 : 0;
}
// Why the slips may not go to `path` ("" when they may): never over the roster or a session file.
std::string slipsRefusal(const std::string& path, const std::optional<std::string>& roster)
{
    std::error_code ec;
    // Compares the files themselves, not the spelling of the paths, so a link to the roster is
    // caught as well. If the comparison fails, for instance because the slips file does not exist
    // yet, this test does not refuse it.
    if (roster && fs::equivalent(path, *roster, ec) && !ec)
        return "--slips " + path + " is the roster being read";
    if (const std::string why = ReportOutputRefusal(path, {}); !why.empty())
        return "--slips " + path + " would replace a session file: " + why;
    return {};
}
} // namespace

// Accepts decimal digits only: no sign, space or decimal point. Leading zeros are allowed, so
// "007" gives 7, as long as the text stays within 20 characters.
std::optional<std::uint64_t> SeedFromText(const std::string& text)
{
    // The largest 64-bit value has 20 digits, so anything longer is refused at once. Twenty digits
    // may still be too large, which the loop finds out.
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char ch : text) {
        const auto digit = static_cast<std::uint64_t>(ch - '0');
        // Tests before multiplying, since unsigned overflow would wrap unnoticed. At the last
        // digit of 18446744073709551615 value is 1844674407370955161 and the limit is the same, so
        // it passes; with a last digit of 6 the limit is one lower and the text is refused.
        if (value > (UINT64_MAX - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// Returns an exit status when the command should end here, or nullopt when it should go on. It
// only reads the options; whether they go together is left to CheckGenerateOptions.
std::optional<int> ParseGenerateOptions(const AdminArgs& args, GenerateOptions& into)
{
    CLI::App app;
    PrepareCommand(app);
    // CLI11 writes into these strings while parsing, so they must outlive ParseCommand. Their
    // values are copied into the options afterwards.
    std::string reference, name, roster, slips, seed, concentrations[3];
    auto valued = [&app](const char* option, std::string& value) {
        // An option given twice is not an error; its last value counts.
        return app.add_option(option, value)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    };
    CLI::Option* referenceOption = valued("--reference", reference);
    CLI::Option* nameOption = valued("--name", name);
    CLI::Option* rosterOption = valued("--roster", roster);
    CLI::Option* slipsOption = valued("--slips", slips);
    CLI::Option* seedOption = valued("--seed", seed);
    CLI::Option* concentrationOptions[3];
    for (int c = 0; c < 3; ++c)
        concentrationOptions[c] = valued(CompoundOptions[c], concentrations[c]);
    app.add_flag("--text-record", into.textRecord);
    app.add_flag("--text-records", into.textRecords);
    app.add_flag("--overwrite", into.overwrite);
    app.add_flag("--random-unknowns", into.randomUnknowns);
    if (const auto status = ParseCommand(app, args, "generate", usage))
        return status;
    // Keeps an option given with an empty value apart from one not given at all.
    // CheckGenerateOptions needs the difference to say that --roster or --slips lacks a file name.
    auto given = [](const CLI::Option* option, const std::string& value) {
        return option->count() > 0 ? std::optional<std::string>(value) : std::nullopt;
    };
    into.reference = given(referenceOption, reference);
    into.name = given(nameOption, name);
    into.roster = given(rosterOption, roster);
    into.slips = given(slipsOption, slips);
    into.seed = given(seedOption, seed);
    for (int c = 0; c < 3; ++c)
        into.concentrations[c] = given(concentrationOptions[c], concentrations[c]);
    return std::nullopt;
}

// Returns the first objection as text, or "" when the options fit together. It looks at no files.
// The run functions dereference optional values on the strength of these checks.
std::string CheckGenerateOptions(const GenerateOptions& o)
{
    if (o.roster) {
        // Pointers to the options are paired with their names, so the message can say which one
        // clashed. Being given is enough to clash, even with an empty value.
        const std::pair<const std::optional<std::string>*, const char*> single[] = {
            {&o.reference, "--reference"},         {&o.name, "--name"},
            {&o.concentrations[0], "--acenaphthene"}, {&o.concentrations[1], "--anthracene"},
            {&o.concentrations[2], "--perylene"}};
        for (const auto& [value, option] : single)
            if (value->has_value())
                return std::string(option) + " cannot be used with --roster";
        if (o.textRecord)
            return "use --text-records with --roster";
        if (o.roster->empty())
            return "--roster needs a file name";
    } else {
        if (!o.reference)
            return "--reference or --roster is required";
        if (o.textRecords)
            return "--text-records goes with --roster; use --text-record for one session";
        if (o.randomUnknowns)
            return "--random-unknowns goes with --roster: it draws the Unknown of every student in it";
    }
    // Applies to both forms. With --reference this always refuses a seed, because
    // --random-unknowns was already turned down above.
    if (o.seed && !o.randomUnknowns)
        return "--seed goes with --random-unknowns";
    if (o.seed && !SeedFromText(*o.seed))
        return "--seed takes a whole number from 0 to 18446744073709551615, as 20270103";
    if (o.slips && o.slips->empty())
        return "--slips needs a file name";
    return {};
}

namespace {
// Takes the options by value because it rewrites the file paths in them. Both paths must be
// completed before the working folder is entered, as a relative one would afterwards be opened
// from there.
int runGenerate(GenerateOptions opts)
{
    // Files named on the command line are taken from the folder the command was started in.
    if (opts.roster)
        opts.roster = CommandLinePath(*opts.roster);
    if (opts.slips) {
        opts.slips = CommandLinePath(*opts.slips);
        // Checked once both paths are complete and before any password is asked for or session
        // made, so a refused slips path costs nothing.
        if (const std::string refusal = slipsRefusal(*opts.slips, opts.roster); !refusal.empty())
            return UsageError("generate", refusal);
    }
    if (!EnterWorkingFolder())
        return 2;
    // Without Sessions no session file can be made: said once, before anything is tried.
    if (!SessionsFolderReady())
        return 1;
    // One object serves the whole run. Both forms change its prefix to say which session or text
    // record a message belongs to.
    ConsoleDialogs dialogs;
    return opts.roster ? generateRoster(opts, dialogs) : generateOne(opts, dialogs);
}
} // namespace

// Hands the three stages to ParseCheckRun as functions; parsing fills the options, the check
// judges them, and runGenerate does the work and gives the exit status.
int AdminGenerate(const AdminArgs& args)
{
    return ParseCheckRun(args, "generate", ParseGenerateOptions, CheckGenerateOptions, runGenerate);
}
