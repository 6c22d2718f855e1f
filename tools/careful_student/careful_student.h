// A careful student played through the model layer: stocks and dilutions made on the bench with its
// timer ticks, every spectrum scanned (Slow unless told) against a freshly accepted toluene reference of
// the same range, the Unknown measured last. Used by the grading tests and benchmark.
#pragma once

#include "model/spectrometer.h"

#include <array>
#include <cstdint>
#include <string>

struct CarefulStudentPlan {
    std::string reference = "STUDENT";
    std::string studentName = "A careful student";
    std::array<float, 3> unknownUmol{10.0f, 20.0f, 30.0f};
    std::array<bool, 3> makeDilutions{true, true, true};  // false: that compound is left out entirely
    bool measureUnknown = true;
    // Scan ranges in nm, first and last wavelength: each compound's dilutions, and the Unknown.
    std::array<std::array<int, 2>, 3> dilutionRangeNm{{{200, 800}, {200, 800}, {200, 800}}};
    std::array<int, 2> unknownRangeNm{200, 800};
    ScanSpeed speed = Slow;  // every scan, references included: Fast plays a student in a hurry
    std::uint64_t seed = 1;
};

// Plays the plan in the current working directory (which must hold Sessions): the session file
// Sessions/<reference>.kvl holds the student's work afterwards, and so does Record.
void PlayCarefulStudent(const CarefulStudentPlan& plan);
