// Builds the spectral model's six constant tables from their fixed values and the measured band
// shapes in data/, and writes them as C++ data that the model compiles in.
//
//   generate_spectral_tables DATA_DIR OUTPUT_FILE        write the tables
//   generate_spectral_tables DATA_DIR --report [CSV]     print how the tables compare with the
//                                                        measured spectra (and dump all tables)
//
// Everything here is deterministic: the same inputs give the same file, byte for byte.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Points = 1201;
using Table = std::array<float, Points>;

double WavelengthAt(int index) { return 200.0 + index / 2.0; }
int IndexOf(double nm) { return static_cast<int>(std::lround((nm - 200.0) * 2.0)); }

struct Node {
    double nm;
    double value;
};

// Piecewise cubic Hermite curve with Fritsch-Butland slopes: monotone between nodes, no overshoot,
// so a node above both neighbours is a local maximum of the curve. In log space it suits band tails
// and lamp continua, which fall roughly exponentially.
class MonotoneCurve {
public:
    MonotoneCurve(const std::vector<Node>& nodes, bool logSpace, std::optional<double> startSlope = {},
                  std::optional<double> endSlope = {})
        : log_(logSpace)
    {
        if (nodes.size() < 2)
            throw std::runtime_error("a curve needs two nodes");
        for (const Node& n : nodes) {
            if (log_ && !(n.value > 0.0))
                throw std::runtime_error("log-space node must be positive");
            x_.push_back(n.nm);
            y_.push_back(log_ ? std::log(n.value) : n.value);
        }
        const std::size_t count = x_.size();
        std::vector<double> h(count - 1), secant(count - 1);
        for (std::size_t k = 0; k + 1 < count; ++k) {
            h[k] = x_[k + 1] - x_[k];
            if (!(h[k] > 0.0))
                throw std::runtime_error("curve nodes must be strictly increasing");
            secant[k] = (y_[k + 1] - y_[k]) / h[k];
        }
        d_.assign(count, 0.0);
        for (std::size_t k = 1; k + 1 < count; ++k) {
            const double a = secant[k - 1], b = secant[k];
            if (a * b <= 0.0)
                continue;  // an extremum or a flat piece: zero slope keeps the node the extremum
            const double w1 = 2.0 * h[k] + h[k - 1], w2 = h[k] + 2.0 * h[k - 1];
            d_[k] = (w1 + w2) / (w1 / a + w2 / b);
        }
        d_.front() = startSlope ? *startSlope : EndSlope(h[0], count > 2 ? h[1] : h[0], secant[0],
                                                         count > 2 ? secant[1] : secant[0]);
        d_.back() = endSlope ? *endSlope
                             : EndSlope(h[count - 2], count > 2 ? h[count - 3] : h[count - 2], secant[count - 2],
                                        count > 2 ? secant[count - 3] : secant[count - 2]);
    }

    double operator()(double nm) const
    {
        if (nm <= x_.front())
            return Out(y_.front());
        if (nm >= x_.back())
            return Out(y_.back());
        const std::size_t k = static_cast<std::size_t>(std::upper_bound(x_.begin(), x_.end(), nm) - x_.begin()) - 1;
        const double h = x_[k + 1] - x_[k];
        const double t = (nm - x_[k]) / h;
        const double t2 = t * t, t3 = t2 * t;
        const double y = (2 * t3 - 3 * t2 + 1) * y_[k] + (t3 - 2 * t2 + t) * h * d_[k] + (-2 * t3 + 3 * t2) * y_[k + 1] +
                         (t3 - t2) * h * d_[k + 1];
        return Out(y);
    }

private:
    // Three-point end slope, kept from overshooting (the usual shape-preserving end condition).
    static double EndSlope(double h0, double h1, double s0, double s1)
    {
        double d = ((2 * h0 + h1) * s0 - h0 * s1) / (h0 + h1);
        if (d * s0 <= 0.0)
            d = 0.0;
        else if (s0 * s1 <= 0.0 && std::fabs(d) > 3 * std::fabs(s0))
            d = 3 * s0;
        return d;
    }
    double Out(double y) const { return log_ ? std::exp(y) : y; }

    bool log_;
    std::vector<double> x_, y_, d_;
};

// ---------------------------------------------------------------------------------------------
// Measured spectra

std::vector<Node> ReadMeasured(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<Node> nodes;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos)
            throw std::runtime_error("bad line in " + path + ": " + line);
        Node n{};
        const char* begin = line.data();
        const char* end = begin + line.size();
        if (std::from_chars(begin, begin + comma, n.nm).ec != std::errc{} ||
            std::from_chars(begin + comma + 1, end, n.value).ec != std::errc{})
            throw std::runtime_error("bad number in " + path + ": " + line);
        nodes.push_back(n);
    }
    if (nodes.size() < 3)
        throw std::runtime_error("too few points in " + path);
    return nodes;
}

// The atlas curves were digitised by hand: one light [1 2 1] pass takes out the steps and ramps
// without moving the bands much.
std::vector<Node> Smoothed(const std::vector<Node>& raw)
{
    std::vector<Node> out = raw;
    for (std::size_t k = 1; k + 1 < raw.size(); ++k)
        out[k].value = (raw[k - 1].value + 2.0 * raw[k].value + raw[k + 1].value) / 4.0;
    return out;
}

// Piecewise-linear map from measured to table wavelength through anchor pairs; beyond the outer
// anchors the offset of the nearest one holds.
struct Anchor {
    double measuredNm;
    double tableNm;
    bool atMaximum;  // the measured position is a band maximum: use the smoothed curve's peak near it
};

double Stretch(const std::vector<Anchor>& anchors, double measuredNm)
{
    if (measuredNm <= anchors.front().measuredNm)
        return measuredNm + (anchors.front().tableNm - anchors.front().measuredNm);
    if (measuredNm >= anchors.back().measuredNm)
        return measuredNm + (anchors.back().tableNm - anchors.back().measuredNm);
    for (std::size_t k = 0; k + 1 < anchors.size(); ++k) {
        const Anchor& a = anchors[k];
        const Anchor& b = anchors[k + 1];
        if (measuredNm <= b.measuredNm)
            return a.tableNm + (measuredNm - a.measuredNm) * (b.tableNm - a.tableNm) / (b.measuredNm - a.measuredNm);
    }
    return measuredNm;
}

// ---------------------------------------------------------------------------------------------
// Compounds

struct Fixed {
    double nm;
    double value;
    bool maximum;
};

struct CompoundRecipe {
    const char* name;
    const char* file;
    double fromNm, toNm;           // non-zero range of the table
    std::vector<Anchor> anchors;   // measured band positions and where they belong in the table
    double usedFrom, usedTo;       // the part of the measured curve taken over (measured nm)
    std::vector<Node> modelled;    // table nm: broad bands and tails the atlas does not cover
    std::vector<Fixed> fixed;      // values the table must hold exactly
};

struct CompoundResult {
    Table table{};
    std::vector<Node> measured;        // raw atlas data
    std::vector<Anchor> anchors;       // after snapping to the smoothed maxima
};

// Smooth step in log space between the correction factors at the fixed wavelengths: flat at each
// fixed point, so a band maximum stays where it is, and constant beyond the outer ones.
double Correction(const std::vector<Node>& logFactors, double nm)
{
    if (nm <= logFactors.front().nm)
        return std::exp(logFactors.front().value);
    if (nm >= logFactors.back().nm)
        return std::exp(logFactors.back().value);
    for (std::size_t k = 0; k + 1 < logFactors.size(); ++k) {
        const Node& a = logFactors[k];
        const Node& b = logFactors[k + 1];
        if (nm <= b.nm) {
            const double t = (nm - a.nm) / (b.nm - a.nm);
            const double s = t * t * (3.0 - 2.0 * t);
            return std::exp(a.value + (b.value - a.value) * s);
        }
    }
    return 1.0;
}

CompoundResult BuildCompound(const CompoundRecipe& recipe, const std::string& dataDir)
{
    CompoundResult result;
    result.measured = ReadMeasured(dataDir + "/" + recipe.file);
    const std::vector<Node> smooth = Smoothed(result.measured);

    result.anchors = recipe.anchors;
    for (Anchor& a : result.anchors) {
        if (!a.atMaximum)
            continue;
        double best = -1.0;
        double at = a.measuredNm;
        for (const Node& n : smooth)
            if (std::fabs(n.nm - a.measuredNm) <= 2.0 && n.value > best) {
                best = n.value;
                at = n.nm;
            }
        a.measuredNm = at;
    }

    auto nearFixed = [&](double nm) {
        for (const Fixed& s : recipe.fixed)
            if (s.nm != nm && std::fabs(s.nm - nm) < 0.3)
                return true;
        return false;
    };
    std::vector<Node> nodes;
    for (const Node& n : smooth)
        if (n.nm >= recipe.usedFrom && n.nm <= recipe.usedTo) {
            const double nm = Stretch(result.anchors, n.nm);
            const bool isAnchor = std::any_of(result.anchors.begin(), result.anchors.end(),
                                              [&](const Anchor& a) { return a.measuredNm == n.nm; });
            if (isAnchor || !nearFixed(nm))
                nodes.push_back({nm, n.value});
        }
    for (const Node& n : recipe.modelled)
        nodes.push_back(n);
    std::sort(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) { return a.nm < b.nm; });
    for (std::size_t k = 1; k < nodes.size(); ++k)
        if (!(nodes[k].nm - nodes[k - 1].nm > 0.05))
            throw std::runtime_error(std::string(recipe.name) + ": nodes too close at " + std::to_string(nodes[k].nm));

    // The fixed wavelengths become nodes of the shape, then every node is scaled by the smooth
    // correction that brings the fixed ones onto their values.
    const MonotoneCurve shape(nodes, true);
    std::vector<Node> logFactors;
    for (const Fixed& s : recipe.fixed) {
        const double base = shape(s.nm);
        logFactors.push_back({s.nm, std::log(s.value / base)});
        const bool present = std::any_of(nodes.begin(), nodes.end(), [&](const Node& n) { return n.nm == s.nm; });
        if (!present)
            nodes.push_back({s.nm, base});
    }
    std::sort(logFactors.begin(), logFactors.end(), [](const Node& a, const Node& b) { return a.nm < b.nm; });
    std::sort(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) { return a.nm < b.nm; });
    for (Node& n : nodes)
        n.value *= Correction(logFactors, n.nm);
    for (const Fixed& s : recipe.fixed)
        for (Node& n : nodes)
            if (n.nm == s.nm)
                n.value = s.value;

    const MonotoneCurve curve(nodes, true);
    for (int i = 0; i < Points; ++i) {
        const double nm = WavelengthAt(i);
        result.table[i] = (nm >= recipe.fromNm && nm <= recipe.toNm) ? static_cast<float>(curve(nm)) : 0.0f;
    }
    for (const Fixed& s : recipe.fixed) {
        const int i = IndexOf(s.nm);
        result.table[i] = static_cast<float>(s.value);
        // A shape edit that moves a band is caught here, before any program is built on it.
        if (s.maximum && !(result.table[i] > result.table[i - 1] && result.table[i] > result.table[i + 1]))
            throw std::runtime_error(std::string(recipe.name) + ": no maximum at " + std::to_string(s.nm));
    }
    return result;
}

// Measured and table band positions: acenaphthene 290/321 -> 293/321.5 nm, anthracene
// 324/339/356/376 -> 326/342.5/359/379 nm, perylene 386/408/434 -> 390.5/412/439 nm (the atlas was
// taken in a non-aromatic solvent; toluene moves the bands to the red).
std::vector<CompoundRecipe> Recipes()
{
    std::vector<CompoundRecipe> r;
    r.push_back({"acenaphthene",
                 "acenaphthene_measured.csv",
                 270.0,
                 400.0,
                 // 288.3 nm carries the flank of the main band to 290 nm: the band is broader in toluene.
                 {{280.0, 283.0, false}, {288.3, 290.0, false}, {290.0, 293.0, true}, {320.0, 321.5, true}},
                 280.0,
                 326.0,
                 // A broad band below the atlas range, a smooth floor after the 321.5 nm origin and two
                 // weak broad bands at 350 and 370 nm.
                 {{270.0, 4300.0},
                  {273.0, 4900.0},
                  {276.5, 5650.0},
                  {280.0, 6120.0},
                  {281.5, 6150.0},
                  {329.5, 48.0},
                  {336.0, 95.0},
                  {343.0, 190.0},
                  {350.0, 269.0},
                  {356.0, 185.0},
                  {360.0, 165.0},
                  {364.0, 190.0},
                  {370.0, 269.0},
                  {376.0, 170.0},
                  {383.0, 85.0},
                  {390.0, 45.0},
                  {395.0, 30.0},
                  {400.0, 21.17}},
                 {{293.0, 6633.06, true},
                  {290.0, 6438.02, false},
                  {300.0, 4653.82, false},
                  {321.5, 1984.32, true},
                  {350.0, 269.0, true},
                  {370.0, 269.0, true},
                  {400.0, 21.17, false}}});
    r.push_back({"anthracene",
                 "anthracene_measured.csv",
                 270.0,
                 468.0,
                 {{324.0, 326.0, true}, {339.0, 342.5, true}, {356.0, 359.0, true}, {376.0, 379.0, true}},
                 289.0,
                 391.0,
                 // The tail of the strong 252 nm band down to a shallow minimum, and after the 379 nm
                 // origin a tail that is below 50 beyond 400 nm and reaches zero at 468.5 nm.
                 {{270.0, 1129.43},
                  {273.0, 820.0},
                  {277.0, 590.0},
                  {281.0, 500.0},
                  {285.0, 560.0},
                  {397.0, 150.0},
                  {400.0, 45.0},
                  {404.0, 22.0},
                  {410.0, 13.0},
                  {420.0, 7.0},
                  {435.0, 3.0},
                  {450.0, 1.3},
                  {468.0, 0.5}},
                 {{359.0, 9469.58, true},
                  {379.0, 8685.0, true},
                  {342.5, 6365.09, true},
                  {326.0, 3342.82, true},
                  {270.0, 1129.43, true}}});
    r.push_back({"perylene",
                 "perylene_measured.csv",
                 282.0,
                 500.0,
                 {{280.0, 284.0, false}, {386.0, 390.5, true}, {408.0, 412.0, true}, {434.0, 439.0, true}},
                 280.0,
                 450.0,
                 // The rise into the 284 nm band at the start of the range and the red tail after the
                 // atlas ends.
                 {{282.0, 1950.0},
                  {283.0, 2150.0},
                  {462.0, 300.0},
                  {470.0, 150.0},
                  {480.0, 80.0},
                  {490.0, 52.0},
                  {500.0, 36.67}},
                 {{439.0, 31723.334, true},
                  {412.0, 23996.666, true},
                  {390.5, 11023.333, true},
                  {284.0, 2310.0, true},
                  {500.0, 36.67, false}}});
    return r;
}

// ---------------------------------------------------------------------------------------------
// Solvent and lamps

// Toluene in its cell: saturated at 2.0 up to 273 nm apart from a shallow well at 253.5-261.5 nm,
// then the cut-off falling smoothly (log space) to a flat visible baseline.
Table TolueneTable()
{
    Table t{};
    const MonotoneCurve cutOff({{273.0, 2.0},
                                {280.0, 1.79334},
                                {284.0, 1.1181},
                                {290.0, 0.3608},
                                {300.0, 0.15732},
                                {350.0, 0.04738},
                                {400.0, 0.03418}},
                               true, 0.0);
    const double wellLow = 253.5, wellBottom = 258.0, wellHigh = 261.5, depth = 2.0 - 1.95884;
    const double pi = std::acos(-1.0);
    for (int i = 0; i < Points; ++i) {
        const double nm = WavelengthAt(i);
        double value;
        if (nm <= 273.0) {
            value = 2.0;
            if (nm > wellLow && nm < wellHigh) {
                const double halfWidth = nm < wellBottom ? wellBottom - wellLow : wellHigh - wellBottom;
                value = 2.0 - depth * 0.5 * (1.0 + std::cos(pi * (nm - wellBottom) / halfWidth));
            }
        } else if (nm <= 400.0) {
            value = cutOff(nm);
        } else {
            value = 0.034;
        }
        t[i] = static_cast<float>(value);
    }
    for (const Node& n : std::vector<Node>{{258.0, 1.95884}, {280.0, 1.79334}, {284.0, 1.1181}, {290.0, 0.3608},
                                           {300.0, 0.15732}, {350.0, 0.04738}, {400.0, 0.03418}})
        t[IndexOf(n.nm)] = static_cast<float>(n.value);
    return t;
}

struct Line {
    double nm;
    double peak;
};

// Deuterium lamp: a continuum falling fast from 200 nm (log space), flattening into a constant
// floor from 714 nm, with three narrow emission lines on top.
Table UvLampTable()
{
    const MonotoneCurve continuum({{200.0, 0.99968684},
                                   {250.0, 0.15376884},
                                   {300.0, 0.053956438},
                                   {400.0, 0.018016508},
                                   {500.0, 0.0087176375},
                                   {714.0, 0.002002428}},
                                  true, std::nullopt, 0.0);
    const std::vector<Line> lines{{474.0, 0.016673317}, {565.5, 0.020896556}, {651.5, 0.030741747}};
    constexpr double sigma = 0.6;  // nm: the lines are about three grid points wide
    Table t{};
    for (int i = 0; i < Points; ++i) {
        const double nm = WavelengthAt(i);
        double value = nm >= 714.0 ? 0.002002428 : continuum(nm);
        for (const Line& l : lines) {
            const double d = nm - l.nm;
            if (std::fabs(d) <= 3.0)
                value += (l.peak - continuum(l.nm)) * std::exp(-d * d / (2 * sigma * sigma));
        }
        t[i] = static_cast<float>(value);
    }
    for (const Node& n : std::vector<Node>{{200.0, 0.99968684}, {250.0, 0.15376884}, {300.0, 0.053956438},
                                           {400.0, 0.018016508}, {500.0, 0.0087176375}})
        t[IndexOf(n.nm)] = static_cast<float>(n.value);
    for (const Line& l : lines)
        t[IndexOf(l.nm)] = static_cast<float>(l.peak);
    return t;
}

// Tungsten lamp: a floor of 0.01 to 220 nm, then a smooth monotone rise (log space).
Table VisLampTable()
{
    const std::vector<Node> nodes{{220.0, 0.01},       {300.0, 0.050346773}, {400.0, 0.17411365}, {500.0, 0.39723754},
                                  {600.0, 0.74339867}, {700.0, 1.1735723},   {800.0, 1.6081121}};
    const MonotoneCurve rise(nodes, true, 0.0);
    Table t{};
    for (int i = 0; i < Points; ++i) {
        const double nm = WavelengthAt(i);
        t[i] = static_cast<float>(nm <= 220.0 ? 0.01 : rise(nm));
    }
    for (const Node& n : nodes)
        t[IndexOf(n.nm)] = static_cast<float>(n.value);
    return t;
}

// ---------------------------------------------------------------------------------------------
// Output

std::string FloatText(float v)
{
    char buf[48];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc{})
        throw std::runtime_error("cannot format a value");
    std::string s(buf, end);
    if (s.find_first_of(".e") == std::string::npos)
        s += ".0";
    return s + "f";
}

void WriteTable(std::ostream& out, const char* name, const Table& t)
{
    out << "const Spectrum " << name << " = {{";
    for (int i = 0; i < Points; ++i) {
        if (i % 8 == 0)
            out << "\n   ";
        out << ' ' << FloatText(t[i]) << (i + 1 < Points ? "," : "");
    }
    out << "\n}};\n\n";
}

struct NamedTable {
    const char* name;
    Table table;
};

void PrintMaxima(const char* label, const std::vector<Node>& curve, double lo, double hi)
{
    double top = 0.0;
    for (const Node& n : curve)
        if (n.nm >= lo && n.nm <= hi)
            top = std::max(top, n.value);
    std::printf("  %s maxima (nm, value, relative):", label);
    for (std::size_t k = 1; k + 1 < curve.size(); ++k)
        if (curve[k].nm >= lo && curve[k].nm <= hi && curve[k].value > curve[k - 1].value &&
            curve[k].value >= curve[k + 1].value && curve[k].value > 0.05 * top)
            std::printf(" %.1f %.0f %.3f;", curve[k].nm, curve[k].value, curve[k].value / top);
    std::printf("\n");
}

void Report(const std::vector<CompoundRecipe>& recipes, const std::vector<CompoundResult>& results,
            const std::vector<NamedTable>& all, const char* csvPath)
{
    for (std::size_t c = 0; c < recipes.size(); ++c) {
        const CompoundRecipe& r = recipes[c];
        const CompoundResult& res = results[c];
        std::printf("%s\n", r.name);
        PrintMaxima("measured", res.measured, 0, 1000);
        std::vector<Node> table;
        for (int i = 0; i < Points; ++i)
            table.push_back({WavelengthAt(i), res.table[i]});
        PrintMaxima("table   ", table, r.fromNm, r.toNm);
        std::printf("  anchors (smoothed measured -> table nm):");
        for (const Anchor& a : res.anchors)
            std::printf(" %.1f->%.1f", a.measuredNm, a.tableNm);
        std::printf("\n");
    }
    if (!csvPath)
        return;
    std::ofstream csv(csvPath);
    csv << "nm";
    for (const NamedTable& t : all)
        csv << ',' << t.name;
    csv << '\n';
    for (int i = 0; i < Points; ++i) {
        csv << WavelengthAt(i);
        for (const NamedTable& t : all)
            csv << ',' << FloatText(t.table[i]).substr(0, FloatText(t.table[i]).size() - 1);
        csv << '\n';
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: generate_spectral_tables DATA_DIR OUTPUT_FILE\n"
                     "       generate_spectral_tables DATA_DIR --report [CSV]\n";
        return 2;
    }
    try {
        const std::string dataDir = argv[1];
        const std::vector<CompoundRecipe> recipes = Recipes();
        std::vector<CompoundResult> results;
        for (const CompoundRecipe& r : recipes)
            results.push_back(BuildCompound(r, dataDir));
        const std::vector<NamedTable> tables{{"AcenaphtheneAbsorptivityData", results[0].table},
                                             {"AnthraceneAbsorptivityData", results[1].table},
                                             {"PeryleneAbsorptivityData", results[2].table},
                                             {"TolueneAbsorbanceData", TolueneTable()},
                                             {"UvLampOutputData", UvLampTable()},
                                             {"VisLampOutputData", VisLampTable()}};

        if (std::string(argv[2]) == "--report") {
            Report(recipes, results, tables, argc > 3 ? argv[3] : nullptr);
            return 0;
        }

        std::ostringstream out;
        out << "// Generated by generate_spectral_tables (tools/spectral_tables) from the fixed values and\n"
               "// the measured spectra in tools/spectral_tables/data. Do not edit; change the generator.\n\n";
        for (const NamedTable& t : tables)
            WriteTable(out, t.name, t.table);
        const std::string path = argv[2];
        const std::string temporary = path + ".tmp";
        {
            std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
            file << out.str();
            if (!file.flush())
                throw std::runtime_error("cannot write " + temporary);
        }
        if (std::rename(temporary.c_str(), path.c_str()) != 0)
            throw std::runtime_error("cannot replace " + path);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "generate_spectral_tables: " << e.what() << '\n';
        return 1;
    }
}
