// The glassware on the bench, one table each for the flasks and the pipettes by list index (0 is
// "None"): the volume the bench computes with, the label its lists show and the text the report writes.
// A new size is one new row here.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct Flask {
    std::string_view label;       // the list's text: "25 ml"
    std::string_view reportText;  // the report's volume in ml: "25.0"; empty for "None"
    long double millilitres;      // nominal volume: the fill check and the stock concentration
    long double litres;           // the same, for the dilution factor
};

struct Pipette {
    std::string_view label;       // "50 µl" (UTF-8)
    std::string_view reportText;  // the report's volume in µl: "50.0"; empty for "None"
    long double litres;
};

inline constexpr std::array<Flask, 6> Flasks{{
    {"None", "", 0.0L, 0.0L},
    {"5 ml", "5.0", 5.0L, 0.005L},
    {"10 ml", "10.0", 10.0L, 0.01L},
    {"25 ml", "25.0", 25.0L, 0.025L},
    {"50 ml", "50.0", 50.0L, 0.05L},
    {"100 ml", "100.0", 100.0L, 0.1L},
}};

inline constexpr std::array<Pipette, 9> Pipettes{{
    {"None", "", 0.0L},
    {"25 \xC2\xB5l", "25.0", 2.5e-5L},
    {"50 \xC2\xB5l", "50.0", 5.0e-5L},
    {"75 \xC2\xB5l", "75.0", 7.5e-5L},
    {"100 \xC2\xB5l", "100.0", 1.0e-4L},
    {"125 \xC2\xB5l", "125.0", 1.25e-4L},
    {"150 \xC2\xB5l", "150.0", 1.5e-4L},
    {"175 \xC2\xB5l", "175.0", 1.75e-4L},
    {"200 \xC2\xB5l", "200.0", 2.0e-4L},
}};

inline constexpr int FlaskChoiceCount = static_cast<int>(Flasks.size());
inline constexpr int PipetteChoiceCount = static_cast<int>(Pipettes.size());

// True for an index of a real flask or pipette (1 and up; 0 is "None").
constexpr bool IsFlaskSize(std::int32_t index) { return index >= 1 && index < FlaskChoiceCount; }
constexpr bool IsPipetteSize(std::int32_t index) { return index >= 1 && index < PipetteChoiceCount; }
