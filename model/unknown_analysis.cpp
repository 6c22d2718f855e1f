#include "model/unknown_analysis.h"

#include "model/spectral_model.h"
#include "model/spectrometer.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Detector counts at full scale by the stored speed code (Fast unless Medium or Slow).
double fullScaleCounts(std::int32_t speedCode)
{
    return speedCode == Slow ? 16384.0 : speedCode == Medium ? 4096.0 : 1024.0;
}

// Variance, in counts squared, of one detector reading: the instrument's noise of up to one count
// and the rounding to whole counts.
constexpr double CountVariance = 0.3125 + 1.0 / 12.0;
constexpr double Log10e = 0.43429448190325176;
// Below this the two scans' noise no longer describes the reading (drift, rounding of the stored value).
constexpr double ReadingSigmaFloor = 2e-3;

// Counts per unit of transmitted light, and the reference scan's term 1 / counts^2, at each point for
// each full scale: they depend on the point alone, so they are worked out once.
struct CountsAtPoint {
    std::array<double, SpectrumPoints> perCount{}, referenceTerm{};
};
const CountsAtPoint& countsAtPoint(std::int32_t speedCode)
{
    static const std::array<CountsAtPoint, 3> tables = [] {
        std::array<CountsAtPoint, 3> t{};
        for (std::size_t i = 0; i < t.size(); ++i)
            for (int k = 0; k < SpectrumPoints; ++k) {
                const double lamp = static_cast<double>(UvLampOutput()[k]) + static_cast<double>(VisLampOutput()[k]);
                const double perCount = fullScaleCounts(static_cast<std::int32_t>(i) + Fast) * lamp / 1.61;
                const double referenceCounts = std::max(perCount * std::pow(10.0, -TolueneAbsorbance()[k]), 0.5);
                t[i].perCount[k] = perCount;
                t[i].referenceTerm[k] = 1.0 / (referenceCounts * referenceCounts);
            }
        return t;
    }();
    return tables[speedCode == Slow ? 2 : speedCode == Medium ? 1 : 0];
}

// Standard deviation of one stored reading: the sample scan and the reference scan each read the
// cuvette's light with a few counts of noise. Both lamps on, as a careful student scans.
double readingSigma(int k, double cuvetteAbsorbance, std::int32_t speedCode)
{
    const CountsAtPoint& counts = countsAtPoint(speedCode);
    const double sampleCounts = std::max(counts.perCount[k] * std::pow(10.0, -cuvetteAbsorbance), 0.5);
    const double variance = CountVariance * Log10e * Log10e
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
    const int first = WavelengthIndex(clampedWavelength(start));
    const int last = WavelengthIndex(clampedWavelength(end));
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
        const bool referenceTooDark = !r.withoutReference && stored == 0.0f && transmittance[k] == 1.0f
            && toluene[k] >= 1.5f;
        if (cuvette >= HighestUsableReading || stored >= HighestUsableReading || referenceTooDark)
            continue;
        r.absorbance[k] = static_cast<float>(r.withoutReference ? stored - toluene[k] : stored);
        r.usable[k] = true;
        r.sigma[k] = readingSigma(k, cuvette, speedCode);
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

void addNote(UnknownAnalysis& out, AnalysisNoteKind kind, int material = 0, int slot = 0, double value = 0)
{
    out.notes.push_back({kind, material, slot, value});
}

} // namespace

UnknownAnalysis AnalyseUnknown(const SessionRecord& record)
{
    UnknownAnalysis out;
    for (int m = 0; m < MaterialCount; ++m)
        out.trueUmol[m] = record.unknownComposition[m];
    if (!CompositionIsSound(out.trueUmol))
        addNote(out, AnalysisNoteKind::DamagedComposition);

    // The compounds' absorptivities from the student's own dilutions.
    out.standards.reserve(MaterialCount * SlotCount);
    std::array<Absorptivity, MaterialCount> eps;
    std::array<bool, MaterialCount> available{};
    for (int m = 0; m < MaterialCount; ++m) {
        std::array<double, SpectrumPoints> sumCA{}, sumCC{}, sumCCSigma2{};
        int measured = 0;
        for (int s = 0; s < SlotCount; ++s) {
            if (!record.measured[m][s] || !record.stockPrepared[m] || !record.dilutionPrepared[m][s])
                continue;
            const double molar = static_cast<double>(record.dilutionFactor[m][s])
                * static_cast<double>(record.stockConcentration[m]) / static_cast<double>(MolecularWeight(m + 1));
            if (!std::isfinite(molar) || molar <= 0)
                continue;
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
        for (int k = 0; k < SpectrumPoints; ++k) {
            if (sumCC[k] <= 0)
                continue;
            eps[m].known[k] = true;
            eps[m].value[k] = sumCA[k] / sumCC[k];
            eps[m].sigma[k] = std::sqrt(sumCCSigma2[k]) / sumCC[k];
            available[m] = true;
        }
        if (!available[m])
            addNote(out, AnalysisNoteKind::NoUsableDilution, m + 1);
    }

    if (!record.unknownMeasured) {
        addNote(out, AnalysisNoteKind::UnknownNotMeasured);
        return out;
    }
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

    std::vector<int> columns;  // compounds in the fit, 0-based
    for (int m = 0; m < MaterialCount; ++m)
        if (available[m])
            columns.push_back(m);
    if (columns.empty())
        return out;

    std::vector<int> points;
    for (int k = 0; k < SpectrumPoints; ++k) {
        bool modelled = true;
        for (int m : columns)
            modelled = modelled && eps[m].known[k];
        out.modelled[k] = modelled;
        if (modelled && unknown.usable[k])
            points.push_back(k);
    }
    const int n = static_cast<int>(points.size());
    const int p = static_cast<int>(columns.size());
    auto flagAll = [&] {
        for (int m : columns)
            addNote(out, AnalysisNoteKind::NotSeparable, m + 1);
    };
    if (n < p + 2) {
        flagAll();
        return out;
    }

    // Weighted least squares, twice: the second pass also weighs each point by how well the student's
    // absorptivities are known there, scaled by the first pass's concentrations.
    Eigen::VectorXd c = Eigen::VectorXd::Zero(p);
    Eigen::MatrixXd x(n, p);
    Eigen::VectorXd y(n);
    Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n; ++i) {
            const int k = points[i];
            double variance = unknown.sigma[k] * unknown.sigma[k];
            for (int j = 0; j < p; ++j)
                variance += c[j] * c[j] * eps[columns[j]].sigma[k] * eps[columns[j]].sigma[k];
            const double w = 1.0 / std::sqrt(variance);
            for (int j = 0; j < p; ++j)
                x(i, j) = eps[columns[j]].value[k] * w;
            y[i] = unknown.absorbance[k] * w;
        }
        qr.compute(x);
        if (qr.rank() < p) {
            flagAll();
            return out;
        }
        c = qr.solve(y);
    }

    // Standard errors from (X^T X)^-1 = P R^-1 R^-T P^T, scaled by the residual variance.
    const Eigen::MatrixXd r = qr.matrixR().topLeftCorner(p, p).triangularView<Eigen::Upper>();
    const Eigen::MatrixXd rInverse = r.triangularView<Eigen::Upper>().solve(Eigen::MatrixXd::Identity(p, p));
    const Eigen::MatrixXd covariancePivoted = rInverse * rInverse.transpose();
    const Eigen::MatrixXd covariance =
        qr.colsPermutation() * covariancePivoted * qr.colsPermutation().transpose();
    const double chi2 = (x * c - y).squaredNorm();
    const double scale = std::max(1.0, chi2 / std::max(1, n - p));

    double sumSquares = 0;
    for (int i = 0; i < n; ++i) {
        const int k = points[i];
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

    // A compound whose concentration the data pin down no better than this is not separated.
    constexpr double SeparableWithinUmol = 2.0;
    for (int j = 0; j < p; ++j) {
        const double standardErrorUmol = std::sqrt(scale * covariance(j, j)) * 1e6;
        if (!std::isfinite(c[j]) || !(standardErrorUmol <= SeparableWithinUmol))
            addNote(out, AnalysisNoteKind::NotSeparable, columns[j] + 1, 0, standardErrorUmol);
        else
            out.fromOwnData[columns[j]] = c[j] * 1e6;
    }
    if (out.rmsResidual > LargeResidualLimit)
        addNote(out, AnalysisNoteKind::LargeResidual, 0, 0, out.rmsResidual);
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
