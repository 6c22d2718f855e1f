// vistrel-admin grade --gradebook: the students' scores as a learning platform imports them.
#pragma once

#include "tools/admin/grade_report.h"

#include <optional>
#include <string>
#include <vector>

enum class GradebookPlatform { Moodle, Canvas };

inline constexpr const char* DefaultGradebookItem = "Vistrel Unknown";

// A student's score, 0 to 100: the share of the three compounds whose answer passes. Nothing when the
// student gave no answer at all, or when the session's Unknown composition is damaged.
std::optional<double> GradebookScore(const GradedSession& session, double tolerancePercent);

// One row per session that the answers file names (session.answered), with the score under the column
// `item`, two decimals, "." as decimal point, "," between fields; no true composition. Each student is
// named by their platform identifier (session.platformId, else the reference) and their name as given.
// Moodle: the identifier under `idColumn`, student name, item, and "-" (Moodle's "no grade") for a
// student without answers. Canvas: Student, ID, SIS User ID (the identifier), SIS Login ID, Section,
// item, with a "Points Possible" row of 100 and an empty score for a student without answers. A
// byte-order mark first, CR LF after every line.
std::string GradebookCsv(const std::vector<GradedSession>& sessions, GradebookPlatform platform,
                         const std::string& item, double tolerancePercent, const std::string& idColumn = "reference");
