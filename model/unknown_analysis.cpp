#include "model/unknown_analysis.h"

#include "model/scan_engine.h"
#include "model/spectral_model.h"
#include "model/spectrometer.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr double Log10e = 0.43429448190325176;

// Counts per unit of transmitted light, and the reference scan's term 1 / counts^2, at each point for
// each full scale: they depend on the point alone, so they are worked out once.
struct CountsAtPoint {
    std::array<double, SpectrumPoints> perCount{}, referenceTerm{};
};
// A stored speed code is read as the scan engine reads it: Fast unless Medium or Slow.
const CountsAtPoint& countsAtPoint(std::int32_t speedCode)
{
    static const std::array<CountsAtPoint, 3> tables = [] {
        std::array<CountsAtPoint, 3> t{};
        for (std::size_t i = 0; i < t.size(); ++i)
            for (int k = 0; k < SpectrumPoints; ++k) {
                const double lamp = static_cast<double>(UvLampOutput()[k]) + static_cast<double>(VisLampOutput()[k]);
                const double perCount =
                    FullScaleCounts(static_cast<ScanSpeed>(Fast + static_cast<std::int32_t>(i))) * lamp / LampNormaliser;
                const double referenceCounts = std::max(perCount * std::pow(10.0, -TolueneAbsorbance()[k]), 0.5);
                t[i].perCount[k] = perCount;
                t[i].referenceTerm[k] = 1.0 / (referenceCounts * referenceCounts);
            }
        return t;
    }();
    return tables[static_cast<std::size_t>(SpeedFromCode(speedCode) - Fast)];
}

// Standard deviation of one stored reading: the sample scan and the reference scan each read the
// cuvette's light with a few counts of noise. Both lamps on, as a careful student scans.
double readingSigma(int k, double cuvetteAbsorbance, std::int32_t speedCode)
{
    const CountsAtPoint& counts = countsAtPoint(speedCode);
    const double sampleCounts = std::max(counts.perCount[k] * std::pow(10.0, -cuvetteAbsorbance), 0.5);
    const double variance = ReadingCountVariance * Log10e * Log10e
            * (1.0 / (sampleCounts * sampleCounts) + counts.referenceTerm[k])
        + ReadingSigmaFloor * ReadingSigmaFloor;
    return std::sqrt(variance);
}

int clampedWavelength(std::int32_t nm) { return std::clamp<std::int32_t>(nm, 200, 800); }

// One stored spectrum as the fit sees it: the compounds' absorbance per point, which points can be
// trusted, and how precise each is.
struct Reading {
    Spectrum absorbance{};
    std::array<bool, SpectrumPoints> usable{};
    std::array<double, SpectrumPoints> sigma{};
    bool withoutReference = false;
};

// A sample read without a saved reference holds the toluene as well. Beyond 520 nm nothing but the
// toluene absorbs, so a reading there near its 0.034 tells such a spectrum.
bool readWithoutReference(const float* absorbance, int firstIndex, int lastIndex)
{
    double sum = 0;
    int count = 0;
    for (int k = std::max(firstIndex, WavelengthIndex(520)); k <= lastIndex; ++k) {
        sum += absorbance[k];
        ++count;
    }
    return count >= 20 && sum / count > 0.02;
}

Reading readSpectrum(const float* absorbance, const float* transmittance, std::int32_t start, std::int32_t end,
                     std::int32_t speedCode)
{
    Reading r;
    const CompoundReadings compounds = ReadCompounds(absorbance, transmittance, start, end);
    r.absorbance = compounds.absorbance;
    r.withoutReference = compounds.withoutReference;
    const Spectrum& toluene = TolueneAbsorbance();
    for (int k = 0; k < SpectrumPoints; ++k) {
        if (compounds.use[k] != ReadingUse::Usable)
            continue;
        r.usable[k] = true;
        const double stored = absorbance[k];
        r.sigma[k] = readingSigma(k, r.withoutReference ? stored : stored + toluene[k], speedCode);
    }
    return r;
}

// A stored spectrum as the compounds' absorbance alone: without a reference the toluene is taken out.
Spectrum compoundAbsorbance(const float* stored, bool withoutReference)
{
    Spectrum out{};
    for (int k = 0; k < SpectrumPoints; ++k)
        out[k] = withoutReference ? stored[k] - TolueneAbsorbance()[k] : stored[k];
    return out;
}

// Molar absorptivity of one compound per point from its dilutions, Beer's law through the origin:
// epsilon = sum(c A) / sum(c^2) over the dilutions readable at that point.
struct Absorptivity {
    std::array<bool, SpectrumPoints> known{};
    std::array<double, SpectrumPoints> value{};
    std::array<double, SpectrumPoints> sigma{};
};

// The three compounds' absorptivities, and which have one anywhere.
struct Absorptivities {
    std::array<Absorptivity, MaterialCount> eps;
    std::array<bool, MaterialCount> available{};
};

// The compounds in the fit (0-based) and the points it uses.
struct FitPoints {
    std::vector<int> columns;
    std::vector<int> points;
};

// The second pass's concentrations (mol/l), the covariance of the weighted fit and its chi-squared.
struct WeightedFit {
    Eigen::VectorXd c;
    Eigen::MatrixXd covariance;
    double chi2 = 0;
};

void addNote(UnknownAnalysis& out, AnalysisNoteKind kind, int material = 0, int slot = 0, double value = 0)
{
    out.notes.push_back({kind, material, slot, value});
}

} // namespace

CompoundReadings ReadCompounds(const float* absorbance, const float* transmittance, std::int32_t scanStart,
                               std::int32_t scanEnd)
{
    CompoundReadings r;
    const int first = WavelengthIndex(clampedWavelength(scanStart));
    const int last = WavelengthIndex(clampedWavelength(scanEnd));
    r.withoutReference = readWithoutReference(absorbance, first, last);
    const Spectrum& toluene = TolueneAbsorbance();
    for (int k = first; k <= last; ++k) {
        const double stored = absorbance[k];
        if (!std::isfinite(stored))
            continue;
        // What the detector saw through the whole cuvette: the clip at 2.0 and the darkness near it
        // make a reading of 1.9 or more meaningless, and so does a point where the reference was too
        // dark (stored as exactly 0 and 1 in the toluene's opaque region).
        const double cuvette = r.withoutReference ? stored : stored + toluene[k];
        if (!r.withoutReference && stored == 0.0f && transmittance[k] == 1.0f && toluene[k] >= 1.5f) {
            r.use[k] = ReadingUse::ReferenceTooDark;
            continue;
        }
        if (cuvette >= HighestUsableReading || stored >= HighestUsableReading) {
            r.use[k] = ReadingUse::Saturated;
            continue;
        }
        r.absorbance[k] = static_cast<float>(r.withoutReference ? stored - toluene[k] : stored);
        r.use[k] = ReadingUse::Usable;
    }
    return r;
}

std::optional<double> DilutionConcentration(const SessionRecord& record, int material, int slot)
{
    if (material < 1 || material > MaterialCount || slot < 1 || slot > SlotCount)
        return std::nullopt;
    const int m = material - 1, s = slot - 1;
    if (!record.measured[m][s] || !record.stockPrepared[m] || !record.dilutionPrepared[m][s])
        return std::nullopt;
    const double molar = static_cast<double>(record.dilutionFactor[m][s])
        * static_cast<double>(record.stockConcentration[m]) / static_cast<double>(MolecularWeight(material));
    if (!std::isfinite(molar) || molar <= 0)
        return std::nullopt;
    return molar;
}

namespace {

// Step 1: each compound's absorptivity from the student's own dilutions; every measured dilution goes
// into the standards, with a note for a Fast scan or a missing reference, and a compound without a
// usable one gets its note.
Absorptivities absorptivitiesFromDilutions(const SessionRecord& record, UnknownAnalysis& out)
{
    Absorptivities result;
    out.standards.reserve(MaterialCount * SlotCount);
    for (int m = 0; m < MaterialCount; ++m) {
        std::array<double, SpectrumPoints> sumCA{}, sumCC{}, sumCCSigma2{};
        int measured = 0;
        for (int s = 0; s < SlotCount; ++s) {
            const std::optional<double> concentration = DilutionConcentration(record, m + 1, s + 1);
            if (!concentration)
                continue;
            const double molar = *concentration;
            ++measured;
            const Reading r = readSpectrum(record.absorbance[m][s], record.transmittance[m][s], record.scanStart[m][s],
                                           record.scanEnd[m][s], record.scanSpeed[m][s]);
            if (record.scanSpeed[m][s] == Fast)
                addNote(out, AnalysisNoteKind::FastScan, m + 1, s + 1);
            if (r.withoutReference)
                addNote(out, AnalysisNoteKind::NoReference, m + 1, s + 1);
            StandardSpectrum standard;
            standard.material = m + 1;
            standard.slot = s + 1;
            standard.concentrationUmol = molar * 1e6;
            standard.scanStart = clampedWavelength(record.scanStart[m][s]);
            standard.scanEnd = clampedWavelength(record.scanEnd[m][s]);
            standard.absorbance = compoundAbsorbance(record.absorbance[m][s], r.withoutReference);
            out.standards.push_back(std::move(standard));
            for (int k = 0; k < SpectrumPoints; ++k) {
                if (!r.usable[k])
                    continue;
                sumCA[k] += molar * r.absorbance[k];
                sumCC[k] += molar * molar;
                sumCCSigma2[k] += molar * molar * r.sigma[k] * r.sigma[k];
            }
        }
        if (measured == 0) {
            addNote(out, AnalysisNoteKind::NoDilutionMeasured, m + 1);
            continue;
        }
        Absorptivity& eps = result.eps[m];
        for (int k = 0; k < SpectrumPoints; ++k) {
            if (sumCC[k] <= 0)
                continue;
            eps.known[k] = true;
            eps.value[k] = sumCA[k] / sumCC[k];
            eps.sigma[k] = std::sqrt(sumCCSigma2[k]) / sumCC[k];
            result.available[m] = true;
        }
        if (!result.available[m])
            addNote(out, AnalysisNoteKind::NoUsableDilution, m + 1);
    }
    return result;
}

// Step 2: the Unknown as measured, with a note for a Fast scan, a missing reference, and each
// compound's main band that was scanned but reads too high to use.
Reading readUnknown(const SessionRecord& record, UnknownAnalysis& out)
{
    out.unknownMeasured = true;
    out.unknownScanStart = clampedWavelength(record.unknownScanStart);
    out.unknownScanEnd = clampedWavelength(record.unknownScanEnd);
    const Reading unknown = readSpectrum(record.unknownAbsorbance, record.unknownTransmittance, record.unknownScanStart,
                                         record.unknownScanEnd, record.unknownScanSpeed);
    out.unknownAbsorbance = compoundAbsorbance(record.unknownAbsorbance, unknown.withoutReference);
    if (record.unknownScanSpeed == Fast)
        addNote(out, AnalysisNoteKind::FastScan, Unknown, 0);
    if (unknown.withoutReference)
        addNote(out, AnalysisNoteKind::NoReference, Unknown, 0);
    for (int m = 0; m < MaterialCount; ++m) {
        const int k = WavelengthIndex(MainBandNm[m]);
        if (k >= WavelengthIndex(out.unknownScanStart) && k <= WavelengthIndex(out.unknownScanEnd) && !unknown.usable[k])
            addNote(out, AnalysisNoteKind::SaturatedMainBand, m + 1);
    }
    return unknown;
}

// Step 3: every compound with an absorptivity goes into the fit; it uses the points where the Unknown
// is usable and each of them is known (those are `modelled`).
FitPoints choosePoints(const Absorptivities& absorptivities, const Reading& unknown, UnknownAnalysis& out)
{
    FitPoints fit;
    for (int m = 0; m < MaterialCount; ++m)
        if (absorptivities.available[m])
            fit.columns.push_back(m);
    if (fit.columns.empty())
        return fit;
    for (int k = 0; k < SpectrumPoints; ++k) {
        bool modelled = true;
        for (int m : fit.columns)
            modelled = modelled && absorptivities.eps[m].known[k];
        out.modelled[k] = modelled;
        if (modelled && unknown.usable[k])
            fit.points.push_back(k);
    }
    return fit;
}

// Step 4: weighted least squares, twice: the second pass also weighs each point by how well the
// student's absorptivities are known there, scaled by the first pass's concentrations. Nothing when
// the columns cannot be told apart.
std::optional<WeightedFit> fitTwoPasses(const FitPoints& fit, const Absorptivities& absorptivities,
                                        const Reading& unknown)
{
    const auto& eps = absorptivities.eps;
    const std::vector<int>& columns = fit.columns;
    const int n = static_cast<int>(fit.points.size());
    const int p = static_cast<int>(columns.size());
    Eigen::VectorXd c = Eigen::VectorXd::Zero(p);
    Eigen::MatrixXd x(n, p);
    Eigen::VectorXd y(n);
    Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n; ++i) {
            const int k = fit.points[i];
            double variance = unknown.sigma[k] * unknown.sigma[k];
            for (int j = 0; j < p; ++j)
                variance += c[j] * c[j] * eps[columns[j]].sigma[k] * eps[columns[j]].sigma[k];
            const double w = 1.0 / std::sqrt(variance);
            for (int j = 0; j < p; ++j)
                x(i, j) = eps[columns[j]].value[k] * w;
            y[i] = unknown.absorbance[k] * w;
        }
        qr.compute(x);
        if (qr.rank() < p)
            return std::nullopt;
        c = qr.solve(y);
    }

    // (X^T X)^-1 = P R^-1 R^-T P^T.
    WeightedFit result;
    const Eigen::MatrixXd r = qr.matrixR().topLeftCorner(p, p).triangularView<Eigen::Upper>();
    const Eigen::MatrixXd rInverse = r.triangularView<Eigen::Upper>().solve(Eigen::MatrixXd::Identity(p, p));
    const Eigen::MatrixXd covariancePivoted = rInverse * rInverse.transpose();
    result.covariance = qr.colsPermutation() * covariancePivoted * qr.colsPermutation().transpose();
    result.chi2 = (x * c - y).squaredNorm();
    result.c = std::move(c);
    return result;
}

// Step 5: the fitted points and their root-mean-square residual, and the fitted sum and each compound's
// part wherever the fit's compounds are all known.
void describeFit(const FitPoints& fit, const Absorptivities& absorptivities, const Reading& unknown,
                 const Eigen::VectorXd& c, UnknownAnalysis& out)
{
    const auto& eps = absorptivities.eps;
    const std::vector<int>& columns = fit.columns;
    const int n = static_cast<int>(fit.points.size());
    const int p = static_cast<int>(columns.size());
    double sumSquares = 0;
    for (int i = 0; i < n; ++i) {
        const int k = fit.points[i];
        double sum = 0;
        for (int j = 0; j < p; ++j)
            sum += c[j] * eps[columns[j]].value[k];
        sumSquares += (unknown.absorbance[k] - sum) * (unknown.absorbance[k] - sum);
        out.fitted[k] = true;
    }
    out.fittedPoints = n;
    out.rmsResidual = std::sqrt(sumSquares / n);
    for (int k = 0; k < SpectrumPoints; ++k) {
        if (!out.modelled[k])
            continue;
        double sum = 0;
        for (int j = 0; j < p; ++j) {
            const double part = c[j] * eps[columns[j]].value[k];
            out.parts[columns[j]][k] = static_cast<float>(part);
            sum += part;
        }
        out.fittedSum[k] = static_cast<float>(sum);
    }
}

// Step 6: each compound's value with its standard error (from the covariance, scaled by the residual
// variance when the points scatter more than their noise), or the note that it is not separable; and
// the note for a large residual.
void judgeCompounds(const FitPoints& fit, const WeightedFit& result, UnknownAnalysis& out)
{
    // A compound whose concentration the data pin down no better than this is not separated.
    constexpr double SeparableWithinUmol = 2.0;
    const int n = static_cast<int>(fit.points.size());
    const int p = static_cast<int>(fit.columns.size());
    const double scale = std::max(1.0, result.chi2 / std::max(1, n - p));
    for (int j = 0; j < p; ++j) {
        const int m = fit.columns[j];
        const double standardErrorUmol = std::sqrt(scale * result.covariance(j, j)) * 1e6;
        if (!std::isfinite(result.c[j]) || !(standardErrorUmol <= SeparableWithinUmol))
            addNote(out, AnalysisNoteKind::NotSeparable, m + 1, 0, standardErrorUmol);
        else
            out.fromOwnData[m] = result.c[j] * 1e6;
        if (std::isfinite(standardErrorUmol))
            out.standardErrorUmol[m] = standardErrorUmol;
    }
    if (out.rmsResidual > LargeResidualLimit)
        addNote(out, AnalysisNoteKind::LargeResidual, 0, 0, out.rmsResidual);
}

void flagNotSeparable(const FitPoints& fit, UnknownAnalysis& out)
{
    for (int m : fit.columns)
        addNote(out, AnalysisNoteKind::NotSeparable, m + 1);
}

} // namespace

UnknownAnalysis AnalyseUnknown(const SessionRecord& record)
{
    UnknownAnalysis out;
    for (int m = 0; m < MaterialCount; ++m)
        out.trueUmol[m] = record.unknownComposition[m];
    if (!CompositionIsSound(out.trueUmol))
        addNote(out, AnalysisNoteKind::DamagedComposition);

    const Absorptivities absorptivities = absorptivitiesFromDilutions(record, out);
    if (!record.unknownMeasured) {
        addNote(out, AnalysisNoteKind::UnknownNotMeasured);
        return out;
    }
    const Reading unknown = readUnknown(record, out);
    const FitPoints fit = choosePoints(absorptivities, unknown, out);
    if (fit.columns.empty())
        return out;
    // Fewer points than two more than the compounds leave nothing to judge the fit by.
    if (fit.points.size() < fit.columns.size() + 2) {
        flagNotSeparable(fit, out);
        return out;
    }
    const std::optional<WeightedFit> result = fitTwoPasses(fit, absorptivities, unknown);
    if (!result) {
        flagNotSeparable(fit, out);
        return out;
    }
    describeFit(fit, absorptivities, unknown, result->c, out);
    judgeCompounds(fit, *result, out);
    return out;
}

bool CompositionIsSound(const std::array<double, MaterialCount>& trueUmol)
{
    return std::all_of(trueUmol.begin(), trueUmol.end(),
                       [](double umol) { return std::isfinite(umol) && umol >= 0.0 && umol <= HighestCompositionUmol; });
}

bool CompositionIsDamaged(const UnknownAnalysis& analysis)
{
    return std::any_of(analysis.notes.begin(), analysis.notes.end(),
                       [](const AnalysisNote& n) { return n.kind == AnalysisNoteKind::DamagedComposition; });
}

std::array<MainBandReading, MaterialCount> UnknownMainBandReadings(const std::array<float, MaterialCount>& compositionUmol)
{
    auto spectrometer = std::make_unique<Spectrometer>();
    CuvetteSpectrum(*spectrometer, compositionUmol[0] / 1e6, compositionUmol[1] / 1e6, compositionUmol[2] / 1e6);
    std::array<MainBandReading, MaterialCount> out{};
    for (int m = 0; m < MaterialCount; ++m) {
        const int k = WavelengthIndex(MainBandNm[m]);
        out[m].cuvette = spectrometer->cuvetteAbs[k];
        out[m].mixture = out[m].cuvette - static_cast<double>(TolueneAbsorbance()[k]);
    }
    return out;
}
