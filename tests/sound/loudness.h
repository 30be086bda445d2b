// Measuring sound the way broadcasters do, for the sound file checks:
// loudness by ITU-R BS.1770-4 (K-weighted, gated), loudness range by
// EBU Tech 3342, true peak by four times oversampling, and the change of
// the spectrum from one 10 ms frame to the next.
//
// A signal here is a stereo pair of sample vectors in [-1, 1] at one rate.

#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <vector>

namespace loudness {

struct Stereo {
    std::vector<double> left;
    std::vector<double> right;
    double rate = 44100.0;

    std::size_t Frames() const { return left.size(); }
};

inline double Decibels(double level) {
    return 20.0 * std::log10(std::max(level, 1e-12));
}

// The value below which a fraction q of the values lie, interpolated
// between the two nearest ranks.
inline double Percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const double rank = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    const double part = rank - static_cast<double>(below);
    return values[below] + (values[above] - values[below]) * part;
}

// --- K-weighting ------------------------------------------------------------

struct Biquad {
    double b0, b1, b2, a1, a2;

    std::vector<double> Run(const std::vector<double>& in) const {
        std::vector<double> out(in.size());
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t i = 0; i < in.size(); ++i) {
            const double y = b0 * in[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = in[i];
            y2 = y1;
            y1 = y;
            out[i] = y;
        }
        return out;
    }
};

// The head's high shelf and the high-pass of BS.1770, for any rate.
inline std::vector<double> KWeighted(const std::vector<double>& in, double rate) {
    const double pi = std::acos(-1.0);
    double k = std::tan(pi * 1681.974450955533 / rate);
    const double high = std::pow(10.0, 3.999843853973347 / 20.0);
    const double band = std::pow(high, 0.4996667741545416);
    double q = 0.7071752369554196;
    double a0 = 1.0 + k / q + k * k;
    const Biquad shelf{(high + band * k / q + k * k) / a0, 2.0 * (k * k - high) / a0,
                       (high - band * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                       (1.0 - k / q + k * k) / a0};
    k = std::tan(pi * 38.13547087602444 / rate);
    q = 0.5003270373238773;
    a0 = 1.0 + k / q + k * k;
    const Biquad pass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    return pass.Run(shelf.Run(in));
}

inline double Lufs(double power) {
    return -0.691 + 10.0 * std::log10(std::max(power, 1e-20));
}

// Mean power of the K-weighted signal, both channels summed, in windows of
// `seconds` every `hop` seconds.
inline std::vector<double> WindowPowers(const Stereo& sound, double seconds, double hop) {
    const std::vector<double> left = KWeighted(sound.left, sound.rate);
    const std::vector<double> right = KWeighted(sound.right, sound.rate);
    std::vector<double> sums(left.size() + 1, 0.0);
    for (std::size_t i = 0; i < left.size(); ++i)
        sums[i + 1] = sums[i] + left[i] * left[i] + right[i] * right[i];
    const auto size = static_cast<std::size_t>(std::lround(seconds * sound.rate));
    const auto step = static_cast<std::size_t>(std::lround(hop * sound.rate));
    std::vector<double> powers;
    for (std::size_t start = 0; start + size <= left.size(); start += step)
        powers.push_back((sums[start + size] - sums[start]) / static_cast<double>(size));
    return powers;
}

// BS.1770-4: 400 ms blocks overlapping by three quarters, gated at -70 LUFS
// and then at 10 LU below the loudness of what passed the first gate.
inline double IntegratedLoudness(const Stereo& sound) {
    std::vector<double> powers;
    for (double power : WindowPowers(sound, 0.4, 0.1))
        if (Lufs(power) > -70.0) powers.push_back(power);
    if (powers.empty()) return -70.0;
    double sum = 0.0;
    for (double power : powers)
        sum += power;
    const double gate = Lufs(sum / static_cast<double>(powers.size())) - 10.0;
    double gated = 0.0;
    std::size_t count = 0;
    for (double power : powers) {
        if (Lufs(power) > gate) {
            gated += power;
            ++count;
        }
    }
    return Lufs(gated / static_cast<double>(count));
}

// EBU Tech 3342: the spread of the 3 s loudness, from its 10th to its 95th
// percentile, gated at -70 LUFS and at 20 LU below the mean.
inline double LoudnessRange(const Stereo& sound) {
    std::vector<double> levels;
    double sum = 0.0;
    for (double power : WindowPowers(sound, 3.0, 0.1)) {
        if (Lufs(power) > -70.0) {
            levels.push_back(Lufs(power));
            sum += power;
        }
    }
    if (levels.empty()) return 0.0;
    const double gate = Lufs(sum / static_cast<double>(levels.size())) - 20.0;
    std::vector<double> kept;
    for (double level : levels)
        if (level > gate) kept.push_back(level);
    return Percentile(kept, 0.95) - Percentile(kept, 0.10);
}

// --- true peak --------------------------------------------------------------

// The highest magnitude of the signal between its samples too, found by
// four times oversampling with a windowed sinc. A loop wraps round, as it
// does when it plays; anything else has silence before and after.
inline double TruePeak(const std::vector<double>& samples, bool wraps) {
    constexpr int kReach = 12;  // samples either side that the sinc looks at
    constexpr int kPhases = 4;
    const double pi = std::acos(-1.0);
    double kernel[kPhases][2 * kReach];
    for (int phase = 0; phase < kPhases; ++phase) {
        for (int tap = 0; tap < 2 * kReach; ++tap) {
            const double t = (tap - kReach + 1) - phase / static_cast<double>(kPhases);
            const double sinc = t == 0.0 ? 1.0 : std::sin(pi * t) / (pi * t);
            const double window = 0.5 + 0.5 * std::cos(pi * t / kReach);
            kernel[phase][tap] = sinc * window;
        }
    }
    const std::size_t n = samples.size();
    const auto pad = static_cast<std::size_t>(kReach);
    std::vector<double> padded(n + 2 * pad, 0.0);
    std::copy(samples.begin(), samples.end(), padded.begin() + pad);
    if (wraps && n >= pad) {
        std::copy(samples.end() - pad, samples.end(), padded.begin());
        std::copy(samples.begin(), samples.begin() + pad, padded.end() - pad);
    }
    double peak = 0.0;
    // between padded[i] and padded[i + 1], from the sample before the first
    // to the one after the last
    for (std::size_t i = pad - 1; i < n + pad; ++i) {
        peak = std::max(peak, std::abs(padded[i]));
        for (int phase = 1; phase < kPhases; ++phase) {
            double value = 0.0;
            const double* from = &padded[i + 1 - pad];
            for (int tap = 0; tap < 2 * kReach; ++tap)
                value += kernel[phase][tap] * from[tap];
            peak = std::max(peak, std::abs(value));
        }
    }
    return peak;
}

// --- spectra ----------------------------------------------------------------

constexpr std::size_t kFrame = 441;  // 10 ms at 44100 Hz
constexpr std::size_t kFft = 512;

inline void Fft(std::vector<std::complex<double>>& values) {
    const std::size_t n = values.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    const double pi = std::acos(-1.0);
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2.0 * pi / static_cast<double>(length));
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> even = values[start + k];
                const std::complex<double> odd = values[start + k + length / 2] * w;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
                w *= turn;
            }
        }
    }
}

// The magnitude spectrum of the 10 ms frame of the middle channel, (L+R)/2,
// that starts at `start`; Hann-windowed, zero-padded to 512 points.
inline std::vector<double> FrameSpectrum(const Stereo& sound, std::size_t start) {
    const double pi = std::acos(-1.0);
    std::vector<std::complex<double>> values(kFft, 0.0);
    for (std::size_t i = 0; i < kFrame; ++i) {
        const double window =
            0.5 - 0.5 * std::cos(2.0 * pi * static_cast<double>(i) / (kFrame - 1));
        values[i] = window * (sound.left[start + i] + sound.right[start + i]) / 2.0;
    }
    Fft(values);
    std::vector<double> magnitudes(kFft / 2 + 1);
    for (std::size_t i = 0; i < magnitudes.size(); ++i)
        magnitudes[i] = std::abs(values[i]);
    return magnitudes;
}

inline double SpectralChange(const std::vector<double>& before, const std::vector<double>& after) {
    double sum = 0.0;
    for (std::size_t i = 0; i < before.size(); ++i)
        sum += (after[i] - before[i]) * (after[i] - before[i]);
    return std::sqrt(sum);
}

}  // namespace loudness
