// How colours look with a colour vision deficiency at full severity (the matrices of Machado, Oliveira and
// Fernandes, 2009, applied to linear RGB), and how far apart two colours look (CIE76 ΔE in L*a*b*, D65).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

enum class ColourVision { Normal, Protan, Deutan, Tritan };

struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
};

namespace colour_vision_detail {
// Undoes the sRGB curve, since the matrices and the Lab sums hold for linear light only. Dark
// values lie on its straight piece: 10 is 0.0392 and becomes 0.0392 / 12.92 = 0.0030, while 11
// (0.0431) already takes the power.
inline double linear(std::uint8_t v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline std::uint8_t encoded(double c)
{
    // A simulated colour can leave the range: pure green seen as Protan gives red 1.052583 and
    // blue -0.048116. Without the clamp the first would round past 255 and wrap in the cast.
    c = std::clamp(c, 0.0, 1.0);
    const double v = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(v * 255));
}
using Matrix = std::array<std::array<double, 3>, 3>;
inline const Matrix& matrixOf(ColourVision v)
{
    // Each row sums to 1 within rounding, so greys, white and black come out unchanged in every
    // mode.
    static const Matrix normal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    static const Matrix protan{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
    static const Matrix deutan{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
    static const Matrix tritan{{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
    switch (v) {
    case ColourVision::Protan: return protan;
    case ColourVision::Deutan: return deutan;
    case ColourVision::Tritan: return tritan;
    default: return normal;
    }
}
} // namespace colour_vision_detail

inline Rgb8 Simulate(ColourVision v, Rgb8 c)
{
    using namespace colour_vision_detail;
    const Matrix& m = matrixOf(v);
    const double in[3] = {linear(c.r), linear(c.g), linear(c.b)};
    double out[3];
    for (int i = 0; i < 3; ++i)
        out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
    return {encoded(out[0]), encoded(out[1]), encoded(out[2])};
}

inline double DeltaE76(Rgb8 a, Rgb8 b)
{
    using namespace colour_vision_detail;
    const auto lab = [](Rgb8 c) {
        const double r = linear(c.r), g = linear(c.g), bl = linear(c.b);
        // X and Z are divided by the white point, so white gives about 1 in all three, hence L =
        // 100 and a = b = 0.
        const double xyz[3] = {(0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047, 0.2126 * r + 0.7152 * g + 0.0722 * bl,
                               (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883};
        double f[3];
        // Near black the straight piece replaces the cube root: for black each f is 16/116, which
        // makes L exactly 116 * 16/116 - 16 = 0.
        for (int i = 0; i < 3; ++i)
            f[i] = xyz[i] > 0.008856 ? std::cbrt(xyz[i]) : 7.787 * xyz[i] + 16.0 / 116;
        return std::array<double, 3>{116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
    };
    const auto p = lab(a), q = lab(b);
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}
