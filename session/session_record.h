// The session record: the exact byte image of a session file, and the
// program-wide values kept beside it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int MaterialCount = 3;        // compounds with stock and dilutions
inline constexpr int SlotCount = 10;           // numbered measurements per compound
inline constexpr int SpectrumPoints = 1201;    // 200.0 .. 800.0 nm in 0.5 nm steps
inline constexpr std::size_t SessionRecordSize = 299184;

// Materials, numbered as the record and the screens number them.
enum Material : std::int32_t { Acenaphthene = 1, Anthracene = 2, Perylene = 3, Unknown = 4 };

// Display name of a material 1..4; empty for anything else.
std::string_view MaterialName(std::int32_t material);

#pragma pack(push, 1)
// Length byte and 32 character bytes; bytes past `length` are kept as found.
struct ShortString32 {
    std::uint8_t length;
    char bytes[32];

    // The significant text (length capped at 32, so a damaged length byte never reads past the field).
    std::string str() const;
    // Stores text cut to at most 32 bytes at a UTF-8 character boundary; the tail bytes are left as they were.
    void assign(std::string_view text);
};

// Arrays are indexed from 0: material m (1..3) is [m-1], slot s (1..10) is [s-1], point k is [k].
struct SessionRecord {
    std::int32_t reserved1[4];
    std::uint8_t reserved2[65];
    ShortString32 title;
    ShortString32 reference;
    ShortString32 password;
    ShortString32 studentName;
    std::uint8_t filler1[3];
    float unknownComposition[MaterialCount];

    // Work block: everything from here on is put back by ResetMeasurements.
    std::int32_t currentMaterial;
    std::int32_t currentSlot[MaterialCount];
    std::uint8_t stockPrepared[MaterialCount];
    std::uint8_t dilutionPrepared[MaterialCount][SlotCount];
    std::uint8_t measured[MaterialCount][SlotCount];
    std::uint8_t filler2[1];
    float stockWeight[MaterialCount];
    std::int32_t stockFlask[MaterialCount];
    float stockVolume[MaterialCount];
    float stockConcentration[MaterialCount];
    std::int32_t pipette[MaterialCount][SlotCount];
    std::int32_t dilutionFlask[MaterialCount][SlotCount];
    float dilutionVolume[MaterialCount][SlotCount];
    float dilutionFactor[MaterialCount][SlotCount];
    std::int32_t scanStart[MaterialCount][SlotCount];
    std::int32_t scanEnd[MaterialCount][SlotCount];
    std::int32_t scanSpeed[MaterialCount][SlotCount];
    std::int32_t measurementMode[MaterialCount][SlotCount];
    float absorbance[MaterialCount][SlotCount][SpectrumPoints];
    float transmittance[MaterialCount][SlotCount][SpectrumPoints];
    std::uint8_t unknownMeasured;
    std::uint8_t filler3[3];
    std::int32_t unknownScanStart;
    std::int32_t unknownScanEnd;
    std::int32_t unknownScanSpeed;
    std::int32_t unknownMeasurementMode;
    float unknownAbsorbance[SpectrumPoints];
    float unknownTransmittance[SpectrumPoints];
};
#pragma pack(pop)

static_assert(std::endian::native == std::endian::little, "the session file is little-endian");
static_assert(sizeof(float) == 4 && sizeof(ShortString32) == 33);
static_assert(sizeof(SessionRecord) == SessionRecordSize);
static_assert(offsetof(SessionRecord, reserved1) == 0);
static_assert(offsetof(SessionRecord, reserved2) == 16);
static_assert(offsetof(SessionRecord, title) == 81);
static_assert(offsetof(SessionRecord, reference) == 114);
static_assert(offsetof(SessionRecord, password) == 147);
static_assert(offsetof(SessionRecord, studentName) == 180);
static_assert(offsetof(SessionRecord, filler1) == 213);
static_assert(offsetof(SessionRecord, unknownComposition) == 216);
static_assert(offsetof(SessionRecord, currentMaterial) == 228);
static_assert(offsetof(SessionRecord, currentSlot) == 232);
static_assert(offsetof(SessionRecord, stockPrepared) == 244);
static_assert(offsetof(SessionRecord, dilutionPrepared) == 247);
static_assert(offsetof(SessionRecord, measured) == 277);
static_assert(offsetof(SessionRecord, filler2) == 307);
static_assert(offsetof(SessionRecord, stockWeight) == 308);
static_assert(offsetof(SessionRecord, stockFlask) == 320);
static_assert(offsetof(SessionRecord, stockVolume) == 332);
static_assert(offsetof(SessionRecord, stockConcentration) == 344);
static_assert(offsetof(SessionRecord, pipette) == 356);
static_assert(offsetof(SessionRecord, dilutionFlask) == 476);
static_assert(offsetof(SessionRecord, dilutionVolume) == 596);
static_assert(offsetof(SessionRecord, dilutionFactor) == 716);
static_assert(offsetof(SessionRecord, scanStart) == 836);
static_assert(offsetof(SessionRecord, scanEnd) == 956);
static_assert(offsetof(SessionRecord, scanSpeed) == 1076);
static_assert(offsetof(SessionRecord, measurementMode) == 1196);
static_assert(offsetof(SessionRecord, absorbance) == 1316);
static_assert(offsetof(SessionRecord, transmittance) == 145436);
static_assert(offsetof(SessionRecord, unknownMeasured) == 289556);
static_assert(offsetof(SessionRecord, filler3) == 289557);
static_assert(offsetof(SessionRecord, unknownScanStart) == 289560);
static_assert(offsetof(SessionRecord, unknownScanEnd) == 289564);
static_assert(offsetof(SessionRecord, unknownScanSpeed) == 289568);
static_assert(offsetof(SessionRecord, unknownMeasurementMode) == 289572);
static_assert(offsetof(SessionRecord, unknownAbsorbance) == 289576);
static_assert(offsetof(SessionRecord, unknownTransmittance) == 294380);
inline constexpr std::size_t WorkBlockOffset = offsetof(SessionRecord, currentMaterial);

// The one session record of the program. All zero bytes at start.
extern SessionRecord Record;

// Program-wide values beside the record (never in the file).
enum BenchModeValue : std::int32_t { PrepareStock = 1, ViewStock = 2, PrepareDilution = 3, ViewDilution = 4 };
extern bool LoggedIn;
extern std::int32_t BenchMode;      // a BenchModeValue, 0 until first set
extern std::int32_t LastScanStart;  // nm offered to the next measurement
extern std::int32_t LastScanEnd;

// The folder of a class folder that holds its session files and text records.
inline constexpr std::string_view SessionsFolder = "Sessions";

// "Sessions/<reference>.kvl" (platform separator), cut to 255 characters; empty when the
// reference names no file (it holds "\", "/", ":" or a control character).
std::string SessionFileName(std::string_view reference);
// The same rule with another extension (".txt" for the text record).
std::string SessionFileNameWithExtension(std::string_view reference, std::string_view extension);

// What a load found.
enum class LoadOutcome {
    Loaded,   // one whole record read into Record
    Missing,  // no such file (or the reference names none): Record unchanged
    Damaged,  // a file is there but is no session file: not a plain file, not exactly one record long,
              // or it cannot be read. The file untouched; Record as LoadSession says
};
// Reads the session file of the typed reference into Record, straight into place (no second copy of
// 300 kB). Reports nothing. The file is opened without waiting (a named pipe never holds the program)
// and at most one record and one byte more are read. Record is unchanged when the file is missing, is
// not a plain file or is not one record long when opened. When the read itself goes wrong once begun (a
// disc error, a file that changed while it was read), Record is back to its state at program start (all
// zero), never a part of one record over another: a caller holding work in Record saves it first. A
// backup left by a killed in-place rewrite is put back first (RollBackInterruptedRewrite).
LoadOutcome LoadSession(std::string_view typedReference);
// Loads a record from an exact path into `into` by the same rule; false when the file cannot be opened,
// is not a plain file or is not exactly one record long, or when an in-place rewrite of it is under way
// or was cut short (LookForInterruptedRewrite: it changes nothing, so it never reads a file its writer
// would first mend), all with `into` unchanged; false with `into` all zero when its read goes wrong once
// begun.
bool LoadRecordFile(const std::string& path, SessionRecord& into);
// True when the file at `path` could be taken for a session: a plain file at least one record long,
// with the zero bytes every record holds (a text file such as a report has none).
bool HoldsSessionRecord(const std::string& path);
// Writes Record to the file named by its own reference, through the one writer. When that file changed
// elsewhere since this program last read or wrote it, the other version is first kept as a conflict
// copy and one notice names it. A file that cannot be read to compare is never replaced. On any
// failure it shows one notice that begins "File creation failed." (with the reason where the user can
// act on it, such as a link that was not followed) and returns false; while a student is logged in the
// record is then kept in a recovery file in the user's data folder (session_recovery.h), which the
// notice names. Record itself is never changed.
bool SaveSession();

void ResetMeasurements();
void ClearStock(int material);
void ClearDilution(int material, int slot);
void ClearMeasurement(int material, int slot);
void ClearUnknownMeasurement();

// True when material is a compound 1..3 / slot is 1..10 (file values are never trusted as indices).
constexpr bool IsCompound(std::int32_t material) { return material >= 1 && material <= MaterialCount; }
constexpr bool IsSlot(std::int32_t slot) { return slot >= 1 && slot <= SlotCount; }
