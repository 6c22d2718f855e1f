// The glassware table: every row's list label, report text and volumes name the same volume, so a
// student is never shown one volume and reported another; the bench and the report take theirs from it.
#include "model/glassware.h"
#include "model/report_writer.h"
#include "model/solution_bench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

struct GlassRow {
    std::string kind;  // "flask" or "pipette"
    int index;
};

std::string PrintToString(const GlassRow& row) { return row.kind + std::to_string(row.index); }

// The number a text starts with ("25 ml" and "25.0" both give 25).
double leadingNumber(std::string_view text) { return std::strtod(std::string(text).c_str(), nullptr); }

class GlasswareRowTest : public ::testing::TestWithParam<GlassRow> {};

TEST_P(GlasswareRowTest, LabelReportTextAndVolumeAgree)
{
    const GlassRow& row = GetParam();
    if (row.kind == "flask") {
        const Flask& f = Flasks[static_cast<std::size_t>(row.index)];
        EXPECT_EQ(std::string(f.label), std::to_string(static_cast<int>(f.millilitres)) + " ml");
        EXPECT_DOUBLE_EQ(leadingNumber(f.reportText), static_cast<double>(f.millilitres));
        EXPECT_EQ(f.reportText.substr(f.reportText.size() - 2), ".0");
        EXPECT_DOUBLE_EQ(static_cast<double>(f.litres * 1000.0L), static_cast<double>(f.millilitres));
        EXPECT_EQ(FlaskVolumeText(row.index), f.reportText);
        // The bench's stock concentration uses the same volume: 100 mg in a flask filled to the mark.
        EXPECT_FLOAT_EQ(StockConcentration(100.0f, row.index, 100.0f), static_cast<float>(100.0L / f.millilitres));
    } else {
        const Pipette& p = Pipettes[static_cast<std::size_t>(row.index)];
        EXPECT_EQ(std::string(p.label), std::to_string(static_cast<int>(std::lround(static_cast<double>(p.litres * 1e6L))))
                                            + " \xC2\xB5l");
        EXPECT_DOUBLE_EQ(leadingNumber(p.reportText), static_cast<double>(p.litres * 1e6L));
        EXPECT_EQ(PipetteVolumeText(row.index), p.reportText);
        // Into the 10 ml flask filled to the mark.
        EXPECT_FLOAT_EQ(DilutionFactor(row.index, 2, 100.0f), static_cast<float>(p.litres / 0.01L));
    }
}

std::vector<GlassRow> everyRow()
{
    std::vector<GlassRow> rows;
    for (int i = 1; i < FlaskChoiceCount; ++i)
        rows.push_back({"flask", i});
    for (int i = 1; i < PipetteChoiceCount; ++i)
        rows.push_back({"pipette", i});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryRow, GlasswareRowTest, ::testing::ValuesIn(everyRow()),
                         [](const ::testing::TestParamInfo<GlassRow>& info) { return PrintToString(info.param); });

// Index 0 is "None": no report text, and nothing to compute with.
TEST(Glassware, NoneHasNoVolume)
{
    EXPECT_EQ(Flasks[0].label, "None");
    EXPECT_EQ(Pipettes[0].label, "None");
    EXPECT_EQ(FlaskVolumeText(0), "");
    EXPECT_EQ(PipetteVolumeText(0), "");
    EXPECT_EQ(StockConcentration(100.0f, 0, 100.0f), 0.0f);
    EXPECT_EQ(DilutionFactor(0, 2, 100.0f), 0.0f);
}

} // namespace
