#include "model/session_generation.h"

#include "model/number_text.h"
#include "model/session_work.h"
#include "session/dialogs.h"
#include "session/file_io.h"
#include "session/session_record.h"

#include <charconv>
#include <cstring>

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Converts text that already has the accepted form (no leading blanks, no "+") to the nearest single.
std::optional<float> nearestSingle(std::string_view number, bool negativeExponent)
{
    const char* first = number.data();
    const char* last = first + number.size();
    float value = 0.0f;
    const auto res = std::from_chars(first, last, value);
    if (res.ec == std::errc() && res.ptr == last)
        return value;
    if (res.ec != std::errc::result_out_of_range)
        return std::nullopt;
    // Too small for a single (or a double): the nearest single is a zero of the number's sign. A text
    // under 256 characters can only overflow through a positive exponent, and then it is far above 100.
    double wide = 0.0;
    const auto wideRes = std::from_chars(first, last, wide);
    if (wideRes.ec == std::errc() && wideRes.ptr == last)
        return static_cast<float>(wide);
    if (negativeExponent)
        return number.front() == '-' ? -0.0f : 0.0f;
    return std::nullopt;
}
} // namespace

std::optional<float> ParseConcentration(std::string_view text)
{
    if (text.empty() || text.size() >= 256)
        return std::nullopt;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string number;  // the accepted form without blanks and without a "+" sign
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            number += '-';
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        number += text[i++];
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        while (i < text.size() && isDigit(text[i])) {
            number += text[i++];
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        number += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            if (negativeExponent)
                number += '-';
            ++i;
        }
        std::size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) {
            number += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    const std::optional<float> value = nearestSingle(number, negativeExponent);
    if (!value || !(*value >= 0.0f && *value <= 100.0f))
        return std::nullopt;
    // "-0" (or a tiny negative number) is a valid zero; keep no minus sign in the record.
    return *value + 0.0f;
}

GenerationResult GenerateSession(const GenerationTexts& texts,
                                 const std::function<void(const GenerationResult&)>& beforeSave, ExistingWork existing)
{
    GenerationResult result;

    // reserved1 and reserved2 are read by nobody; a generated file carries zeros there.
    std::memset(Record.reserved1, 0, sizeof Record.reserved1);
    std::memset(Record.reserved2, 0, sizeof Record.reserved2);
    std::memset(&Record.title, 0, sizeof Record.title);
    Record.title.assign("Kavlo - Vistrel");

    // The screen's rules: only an empty reference is refused before the save.
    const SessionTextsCheck check = CheckSessionTexts(texts, TextRules::Typed);
    if (!check.ok() && check.problems.front().field == SessionTextField::Reference) {
        result.outcome = GenerationOutcome::EmptyReference;
        result.message = "Invalid filename.";
        result.focus = GenerationFocus::Reference;
        return result;
    }

    // A fresh identity: the bytes after a shorter text would otherwise still hold the session made
    // before (another student's password, in a file that student may hand round).
    for (ShortString32* field : {&Record.reference, &Record.password, &Record.studentName})
        std::memset(field, 0, sizeof *field);
    Record.reference.assign(texts.reference);
    Record.password.assign(texts.password);
    Record.studentName.assign(texts.studentName);
    result.reference = Record.reference.str();
    result.password = Record.password.str();
    result.studentName = Record.studentName.str();

    static constexpr GenerationOutcome invalid[3] = {GenerationOutcome::InvalidConcentration1,
                                                     GenerationOutcome::InvalidConcentration2,
                                                     GenerationOutcome::InvalidConcentration3};
    static constexpr GenerationFocus focus[3] = {GenerationFocus::Concentration1, GenerationFocus::Concentration2,
                                                 GenerationFocus::Concentration3};
    for (int c = 0; c < 3; ++c) {
        const std::optional<float> value = check.concentrations[c];
        if (!value) {
            result.outcome = invalid[c];
            result.message = "Invalid value.";
            result.focus = focus[c];
            return result;
        }
        result.concentrations[c] = FixedText(*value, 6, 2);
        Record.unknownComposition[c] = *value;
    }

    if (beforeSave)
        beforeSave(result);
    if (existing == ExistingWork::Ask) {
        if (const std::optional<ExistingSession> held = ExistingSessionWork(Record.reference.str());
            held && !ConfirmBox(held->question)) {
            result.outcome = GenerationOutcome::KeptExisting;
            result.keptWork = held->work;
            return result;
        }
    }
    if (SaveSession()) {
        result.outcome = GenerationOutcome::Saved;
        result.message = "Session file created.";
    } else {
        result.outcome = GenerationOutcome::SaveFailed;
    }
    return result;
}

std::string TextRecordContent(const GenerationTexts& texts)
{
    std::string out;
    auto line = [&out](std::string_view a, std::string_view b = {}) {
        out += a;
        out += b;
        out += "\r\n";
    };
    line("Havermoor - Vistrel");
    line("");
    line("Session reference : ", texts.reference);
    line("Password          : ", texts.password);
    line("Student names     : ", texts.studentName);
    line("");
    line("Composition of \"unknown\" (micromoles/litre):");
    line("");
    line("Acenaphthene      : ", texts.concentrations[0]);
    line("Anthracene        : ", texts.concentrations[1]);
    line("Perylene          : ", texts.concentrations[2]);
    line("");
    return out;
}

bool WriteTextRecord(const GenerationTexts& texts)
{
    // A text record nobody can find is worse than a message: say so instead of failing silently.
    const std::string name = SessionFileNameWithExtension(texts.reference, ".txt");
    // It holds the password and the Unknown's composition: the teacher's alone, wherever it is written.
    WriteOptions teachersOnly;
    teachersOnly.ownerOnly = true;
    WriteOutcome written;
    if (!name.empty())
        written = WriteFileAtomically(name, TextRecordContent(texts), teachersOnly);
    if (!written)
        NoticeBox(FileCreationFailedNotice(written.problem));
    return written.written;
}
