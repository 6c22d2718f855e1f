// The export report: a head, one section per chosen measurement with its preparation data and
// spectrum rows, and the Unknown mixture's section. Window-free; the caller supplies the date text.
#pragma once

#include "session/session_record.h"

#include <array>
#include <string>
#include <string_view>

// Which measurements go into a report: (m, s) at [m-1][s-1], and the Unknown mixture.
struct ExportSelection {
    bool measurement[MaterialCount][SlotCount] = {};
    bool unknownMixture = false;

    // Chooses (material, slot); values outside 1..3 / 1..10 are ignored.
    void choose(int material, int slot, bool chosen = true);
    bool chosen(int material, int slot) const;
};

// The text of a flask or pipette index as the report writes it; empty for an index outside the table
// (only a damaged session file holds one).
std::string_view FlaskVolumeText(std::int32_t index);
std::string_view PipetteVolumeText(std::int32_t index);

// Solute weight in mg with two decimals, at least four characters ("1.50", "154.21").
std::string WeightText(float weightMg);

// The whole report, CR LF after every line. dateTimeText goes into line 3 as given.
std::string ReportText(const ExportSelection& selection, const SessionRecord& record, std::string_view dateTimeText);

// Writes ReportText to fileName, replacing any file of that name only with a complete report.
// On failure (a name holding a NUL among them, a file that holds a session record) shows
// "File creation failed." and returns false; an existing file stays as it was.
bool WriteReport(const std::string& fileName, const ExportSelection& selection, const SessionRecord& record,
                 std::string_view dateTimeText);
// Writes any report text to fileName the same way: complete or not at all, "File creation failed."
// shown on failure.
bool WriteReportFile(const std::string& fileName, std::string_view text);
