/*
 * Checks three compound spectra, the toluene absorbance and two lamp outputs against a list of
 * expectations. Each row names a table, a kind of check and wavelengths in nm. The first test
 * turns the wavelengths into point indexes and runs the comparison chosen by the row's check. A
 * new kind of check therefore needs both an enumerator and a case in that test's switch. The
 * second test asks for material codes outside 1 to 3 and expects a table of zeros.
 */
#include "model/spectral_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The order matters: NameOf uses the enumerator's number as an array index, so a new table needs a
// name at the same position there and a case in TableOf.
enum class TableId { Acen, Anth, Pery, Tol, UvLamp, VisLamp };

const Spectrum& TableOf(TableId id)
{
    switch (id) {
    case TableId::Acen: return MolarAbsorptivity(1);
    case TableId::Anth: return MolarAbsorptivity(2);
    case TableId::Pery: return MolarAbsorptivity(3);
    case TableId::Tol: return TolueneAbsorbance();
    case TableId::UvLamp: return UvLampOutput();
    case TableId::VisLamp: return VisLampOutput();
    }
    // Every enumerator has returned by now. This line only gives the function a result for a value
    // outside the enumeration.
    return TolueneAbsorbance();
}

const char* NameOf(TableId id)
{
    static const char* const names[] = {"acenaphthene", "anthracene", "perylene", "toluene", "UV lamp", "visible lamp"};
    return names[static_cast<int>(id)];
}

// Points lie 0.5 nm apart from 200 nm: 200 gives 0, 342.5 gives 285 and 800 gives 1200. An unused
// `to` of 0 gives -400, which is harmless as long as single-point checks don't use it as an index.
int IndexAt(double nm) { return static_cast<int>(std::lround((nm - 200.0) * 2.0)); }

enum class Check {
    Value,        // exactly the single-precision value at `from`
    Near,         // within `limit` of `value` at `from`
    // Needs a neighbour on the left, so such a row must start above 200 nm. The UV lamp's peak at
    // 200 nm is covered by MainMaximum instead.
    Maximum,      // above both neighbours at `from`
    MainMaximum,  // the table's one highest point is at `from`
    Zero,         // 0 everywhere in [from, to]
    Constant,     // exactly `value` everywhere in [from, to]
    Positive,     // above 0 everywhere in [from, to]
    Below,        // below `value` everywhere in [from, to]
    Rising,       // strictly rising over [from, to]
    // Equal neighbours pass, so the UV lamp's range from 655.5 to 800 nm may include its constant
    // floor from 714 nm.
    Falling,      // never rising over [from, to]
};

struct Row {
    TableId table;
    Check check;
    double from;
    // Last wavelength of a range, itself included. Rows that check a single point leave it 0.
    double to;
    double value;
    // Read by Near alone, as the allowed distance on either side of `value`.
    double limit;
};

using enum TableId;
using enum Check;

// Everything the tables are required to hold: fixed values, zero ranges, plateaus and maxima.
const Row Rows[] = {
    // Acenaphthene
    {Acen, Zero, 200.0, 269.5, 0, 0},
    {Acen, Positive, 270.0, 400.0, 0, 0},
    {Acen, Zero, 400.5, 800.0, 0, 0},
    {Acen, Value, 293.0, 0, 6633.06, 0},
    {Acen, MainMaximum, 293.0, 0, 0, 0},
    {Acen, Value, 290.0, 0, 6438.02, 0},
    {Acen, Value, 300.0, 0, 4653.82, 0},
    {Acen, Value, 321.5, 0, 1984.32, 0},
    {Acen, Maximum, 321.5, 0, 0, 0},
    {Acen, Near, 350.0, 0, 269.0, 10.0},
    {Acen, Maximum, 350.0, 0, 0, 0},
    {Acen, Near, 370.0, 0, 269.0, 10.0},
    {Acen, Maximum, 370.0, 0, 0, 0},
    {Acen, Value, 400.0, 0, 21.17, 0},
    // Anthracene
    {Anth, Zero, 200.0, 269.5, 0, 0},
    {Anth, Positive, 270.0, 468.0, 0, 0},
    {Anth, Zero, 468.5, 800.0, 0, 0},
    {Anth, Value, 359.0, 0, 9469.58, 0},
    {Anth, MainMaximum, 359.0, 0, 0, 0},
    {Anth, Value, 379.0, 0, 8685.0, 0},
    {Anth, Maximum, 379.0, 0, 0, 0},
    {Anth, Value, 342.5, 0, 6365.09, 0},
    {Anth, Maximum, 342.5, 0, 0, 0},
    {Anth, Value, 326.0, 0, 3342.82, 0},
    {Anth, Maximum, 326.0, 0, 0, 0},
    {Anth, Value, 270.0, 0, 1129.43, 0},
    {Anth, Maximum, 270.0, 0, 0, 0},
    {Anth, Below, 400.5, 800.0, 50.0, 0},
    // Perylene
    {Pery, Zero, 200.0, 281.5, 0, 0},
    {Pery, Positive, 282.0, 500.0, 0, 0},
    {Pery, Zero, 500.5, 800.0, 0, 0},
    {Pery, Value, 439.0, 0, 31723.334, 0},
    {Pery, MainMaximum, 439.0, 0, 0, 0},
    {Pery, Value, 412.0, 0, 23996.666, 0},
    {Pery, Maximum, 412.0, 0, 0, 0},
    {Pery, Value, 390.5, 0, 11023.333, 0},
    {Pery, Maximum, 390.5, 0, 0, 0},
    {Pery, Value, 284.0, 0, 2310.0, 0},
    {Pery, Maximum, 284.0, 0, 0, 0},
    {Pery, Value, 500.0, 0, 36.67, 0},
    // Toluene: saturated, a shallow well, the cut-off, a flat visible baseline
    {Tol, Positive, 200.0, 800.0, 0, 0},
    {Tol, Constant, 200.0, 253.5, 2.0, 0},
    {Tol, Below, 254.0, 261.0, 2.0, 0},
    {Tol, Value, 258.0, 0, 1.95884, 0},
    {Tol, Falling, 254.0, 258.0, 0, 0},
    {Tol, Rising, 258.0, 261.5, 0, 0},
    {Tol, Constant, 261.5, 273.0, 2.0, 0},
    {Tol, Falling, 273.0, 400.0, 0, 0},
    {Tol, Value, 280.0, 0, 1.79334, 0},
    {Tol, Value, 284.0, 0, 1.1181, 0},
    {Tol, Value, 290.0, 0, 0.3608, 0},
    {Tol, Value, 300.0, 0, 0.15732, 0},
    {Tol, Value, 350.0, 0, 0.04738, 0},
    {Tol, Value, 400.0, 0, 0.03418, 0},
    {Tol, Constant, 400.5, 800.0, 0.034, 0},
    // Deuterium lamp: falling continuum, three narrow lines, a constant floor
    {UvLamp, Positive, 200.0, 800.0, 0, 0},
    {UvLamp, Value, 200.0, 0, 0.99968684, 0},
    {UvLamp, MainMaximum, 200.0, 0, 0, 0},
    {UvLamp, Value, 250.0, 0, 0.15376884, 0},
    {UvLamp, Value, 300.0, 0, 0.053956438, 0},
    {UvLamp, Value, 400.0, 0, 0.018016508, 0},
    {UvLamp, Value, 500.0, 0, 0.0087176375, 0},
    {UvLamp, Falling, 200.0, 470.0, 0, 0},
    {UvLamp, Falling, 478.0, 561.5, 0, 0},
    {UvLamp, Falling, 569.5, 647.5, 0, 0},
    {UvLamp, Falling, 655.5, 800.0, 0, 0},
    {UvLamp, Value, 474.0, 0, 0.016673317, 0},
    {UvLamp, Maximum, 474.0, 0, 0, 0},
    {UvLamp, Value, 565.5, 0, 0.020896556, 0},
    {UvLamp, Maximum, 565.5, 0, 0, 0},
    {UvLamp, Value, 651.5, 0, 0.030741747, 0},
    {UvLamp, Maximum, 651.5, 0, 0, 0},
    {UvLamp, Constant, 714.0, 800.0, 0.002002428, 0},
    // Tungsten lamp: a floor, then a monotone rise
    {VisLamp, Constant, 200.0, 220.0, 0.01, 0},
    {VisLamp, Rising, 220.0, 800.0, 0, 0},
    {VisLamp, Value, 300.0, 0, 0.050346773, 0},
    {VisLamp, Value, 400.0, 0, 0.17411365, 0},
    {VisLamp, Value, 500.0, 0, 0.39723754, 0},
    {VisLamp, Value, 600.0, 0, 0.74339867, 0},
    {VisLamp, Value, 700.0, 0, 1.1735723, 0},
    {VisLamp, Value, 800.0, 0, 1.6081121, 0},
};

} // namespace

TEST(SpectralTables, HoldTheirFixedValuesRangesAndMaxima)
{
    for (const Row& row : Rows) {
        const Spectrum& t = TableOf(row.table);
        const int at = IndexAt(row.from);
        const int last = IndexAt(row.to);
        // Adds the table and the starting wavelength to a failure message, since all rows share
        // the same few assertions.
        SCOPED_TRACE(testing::Message() << NameOf(row.table) << " at " << row.from << " nm");
        switch (row.check) {
        // The expected double is rounded to float first. A decimal such as 6633.06 has no exact
        // binary form, so comparing the stored float with the double itself would fail even for
        // the right value.
        case Value: EXPECT_EQ(t[at], static_cast<float>(row.value)); break;
        case Near: EXPECT_NEAR(t[at], row.value, row.limit); break;
        case Maximum:
            EXPECT_GT(t[at], t[at - 1]);
            // The last point has no right neighbour, so there only the left one is compared.
            if (at + 1 < SpectrumPoints) {
                EXPECT_GT(t[at], t[at + 1]);
            }
            break;
        case MainMaximum:
            // max_element gives the first of several equal maxima, so this alone would accept a
            // tie further on. The count on the next line rules that out.
            EXPECT_EQ(std::max_element(t.begin(), t.end()) - t.begin(), at);
            EXPECT_EQ(std::count(t.begin(), t.end(), t[at]), 1);
            break;
        // Zero shares the comparison with Constant, which works because Zero rows carry 0 in
        // `value`.
        case Zero:
        case Constant:
            // ASSERT leaves the whole test at the first wrong point, so one bad range reports one
            // index instead of hundreds, but the rows after it are not checked in that run.
            for (int i = at; i <= last; ++i)
                ASSERT_EQ(t[i], static_cast<float>(row.value)) << "at index " << i;
            break;
        case Positive:
            for (int i = at; i <= last; ++i)
                ASSERT_GT(t[i], 0.0f) << "at index " << i;
            break;
        case Below:
            for (int i = at; i <= last; ++i)
                ASSERT_LT(t[i], static_cast<float>(row.value)) << "at index " << i;
            break;
        case Rising:
            // Stops one short of `last` because each step also reads the next point. From 258 to
            // 261.5 nm, indexes 116 to 123, that makes seven comparisons, none outside the range.
            for (int i = at; i < last; ++i)
                ASSERT_LT(t[i], t[i + 1]) << "at index " << i;
            break;
        case Falling:
            for (int i = at; i < last; ++i)
                ASSERT_GE(t[i], t[i + 1]) << "at index " << i;
            break;
        }
    }
}

TEST(SpectralTables, MaterialOutsideTheCompoundsAbsorbsNothing)
{
    // 0 and 4 lie just outside the valid codes 1 to 3; -1 and 1000 stand for values further off on
    // both sides.
    for (int material : {0, 4, -1, 1000}) {
        const Spectrum& t = MolarAbsorptivity(material);
        EXPECT_TRUE(std::all_of(t.begin(), t.end(), [](float v) { return v == 0.0f; })) << material;
    }
}
