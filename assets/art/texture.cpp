/*
 * Generates procedural background plates and additive light effects. CloudField adds octaves of
 * hashed lattice noise on a half-resolution grid. CloudPlate maps that noise through a RampTable
 * built from colour stops with Ramp, and can brighten it towards a point. MarblePlate bends
 * diagonal veins with one CloudField and mottles them with another. Flare and Glints add light
 * through a caller's painter and restore its state afterwards; plates depend only on size, look
 * and seed, because all their randomness comes from Hash.
 */
#include "assets/art/texture.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace assets::art::texture {
namespace {

// Mixes a lattice coordinate pair and a seed into 32 bits; the same inputs always give the same
// bits, and negative coordinates are reinterpreted as unsigned.
std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9e3779b9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// A smooth step: it maps 0, 0.5 and 1 to themselves and is flat at both ends, so noise cells join
// without creases.
double Smooth(double t) {
    return t * t * (3 - 2 * t);
}

// Rounds to the nearest integer and clamps to a colour channel's 0 to 255.
int Channel(double v) {
    return std::clamp(static_cast<int>(v + 0.5), 0, 255);
}

// A soft triangle wave, period 1, in [0, 1]: the shape of a marble vein.
double Vein(double t) {
    const double f = t - std::floor(t);
    // The fraction becomes a tent that is 0 at whole numbers and 1 halfway; for example, t = 2.25
    // gives f = 0.25, a tent of 0.5, and Smooth(0.5) = 0.5.
    return Smooth(1 - std::abs(2 * f - 1));
}

// Fractal value noise over a whole picture, in [0, 1]: octaves of smoothly
// interpolated random lattice values, each twice as fine and half as strong
// as the one before. The finest octave is still several pixels across, so
// the sum is worked out on every other pixel and filled in between, which
// keeps a full screen to a few milliseconds.
class CloudField {
  public:
    CloudField(QSize size, double stretchX, double scale, int octaves, std::uint32_t seed)
        : stride_(size.width() / 2 + 2) {
        const int rows = size.height() / 2 + 2;
        values_.assign(static_cast<std::size_t>(stride_ * rows), 0.0);
        // f is lattice cells per pixel for the first octave; grid points are two pixels apart, so
        // the axes step by 2f.
        double f = 1 / scale;
        double weight = 1;
        double total = 0;
        for (int i = 0; i < octaves; ++i) {
            // This octave's random lattice, then where each grid point falls in it.
            const std::uint32_t octaveSeed = seed + static_cast<std::uint32_t>(i) * 101u;
            std::vector<int> ix, iy;
            std::vector<double> tx, ty;
            // A stretch below 1 slows the sideways step, so features come out wider than they are
            // tall.
            Axis(stride_, 2 * f * stretchX, ix, tx);
            Axis(rows, 2 * f, iy, ty);
            // The lattice is one cell wider and taller than the last cell index, so c + 1 and the
            // row below always exist.
            const int width = ix.back() + 2;
            std::vector<double> lattice(static_cast<std::size_t>(width * (iy.back() + 2)));
            for (int y = 0; y <= iy.back() + 1; ++y) {
                for (int x = 0; x < width; ++x) {
                    // The top 24 bits of the hash, divided by 2^24, give a value in [0, 1).
                    lattice[static_cast<std::size_t>(y * width + x)] =
                        (Hash(x, y, octaveSeed) >> 8) / double(1u << 24);
                }
            }
            for (int gy = 0; gy < rows; ++gy) {
                double* out = &values_[static_cast<std::size_t>(gy * stride_)];
                const double* above = &lattice[static_cast<std::size_t>(iy[gy] * width)];
                const double* below = above + width;
                for (int gx = 0; gx < stride_; ++gx) {
                    const int c = ix[gx];
                    const double top = Mix(above[c], above[c + 1], tx[gx]);
                    const double bottom = Mix(below[c], below[c + 1], tx[gx]);
                    out[gx] += weight * Mix(top, bottom, ty[gy]);
                }
            }
            // Weights run 1, 0.5, 0.25 and so on; four octaves total 1.875, and the final division
            // brings the sum back into [0, 1).
            total += weight;
            weight *= 0.5;
            f *= 2.03;
        }
        for (double& v : values_)
            v /= total;
    }

    // Even pixels land on grid points, and odd ones average the two neighbours; x = 5 reads cell 2
    // halfway, between the points for pixels 4 and 6.
    double At(int x, int y) const {
        const double* cell = &values_[static_cast<std::size_t>((y / 2) * stride_ + x / 2)];
        const double tx = (x % 2) * 0.5;
        const double ty = (y % 2) * 0.5;
        return Mix(Mix(cell[0], cell[1], tx), Mix(cell[stride_], cell[stride_ + 1], tx), ty);
    }

  private:
    static double Mix(double a, double b, double t) { return a + (b - a) * t; }
    static void Axis(int n, double f, std::vector<int>& cell, std::vector<double>& t) {
        for (int i = 0; i < n; ++i) {
            const double u = i * f;
            const double whole = std::floor(u);
            cell.push_back(static_cast<int>(whole));
            t.push_back(Smooth(u - whole));
        }
    }

    int stride_;
    std::vector<double> values_;
};

// The ramp sampled finely once, so that pixels only look their colour up.
class RampTable {
  public:
    // 1025 entries sample the ramp at t = i / 1024.
    explicit RampTable(const std::vector<Stop>& stops) {
        for (std::size_t i = 0; i < table_.size(); ++i) {
            table_[i] = Ramp(stops, double(i) / double(table_.size() - 1));
        }
    }
    // t is clamped, then rounded to the nearest entry; t = 0.5 reads entry 512.
    QRgb operator()(double t) const {
        const double k = std::clamp(t, 0.0, 1.0) * double(table_.size() - 1);
        return table_[static_cast<std::size_t>(k + 0.5)];
    }

  private:
    std::array<QRgb, 1025> table_{};
};

}  // namespace

// Expects at least one stop, in ascending order of at. With the stops 0, 0.5 and 1 from the
// five-ball screen, t = 0.25 gives k = 0.5, halfway from (30, 8, 56) to (70, 30, 118), which is
// (50, 19, 87).
QRgb Ramp(const std::vector<Stop>& stops, double t) {
    if (t <= stops.front().at) return stops.front().colour;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const Stop& a = stops[i - 1];
            const Stop& b = stops[i];
            // The loop reaches this point only with t above a.at, so a pair of stops at the same
            // place is passed over and this never divides by zero.
            const double k = (t - a.at) / (b.at - a.at);
            return qRgb(Channel(qRed(a.colour) + (qRed(b.colour) - qRed(a.colour)) * k),
                        Channel(qGreen(a.colour) + (qGreen(b.colour) - qGreen(a.colour)) * k),
                        Channel(qBlue(a.colour) + (qBlue(b.colour) - qBlue(a.colour)) * k));
        }
    }
    return stops.back().colour;
}

QImage CloudPlate(QSize size, const CloudLook& look) {
    // The clouds are stretched a little sideways, the way smoke drifts.
    const CloudField clouds(size, 0.8, look.scale, look.octaves, look.seed);
    const RampTable ramp(look.ramp);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Contrast stretches the noise about 0.5 and then clamps it.
            double v = std::clamp((clouds.At(x, y) - 0.5) * look.contrast + 0.5, 0.0, 1.0);
            if (look.amount > 0) {
                const double dx = x - look.towards.x();
                const double dy = y - look.towards.y();
                // d falls linearly from 1 at the point to 0 at reach, and is squared, so the glow
                // fades fast: halfway out it adds a quarter of amount.
                const double d = std::max(0.0, 1 - std::sqrt(dx * dx + dy * dy) / look.reach);
                v += look.amount * d * d;
            }
            // The ramp clamps, so brightening past 1 just gives the last colour.
            row[x] = ramp(v);
        }
    }
    return image;
}

QImage MarblePlate(QSize size, const MarbleLook& look) {
    const CloudField bend(size, 1.0, look.scale, 5, look.seed);
    // The mottle uses 0.35 times the scale, three octaves and a shifted seed, so it is finer than
    // the bend and does not follow it.
    const CloudField mottle(size, 1.0, look.scale * 0.35, 3, look.seed + 17u);
    const RampTable ramp(look.ramp);
    QImage image(size, QImage::Format_RGB32);
    const double across = look.veins / size.width();
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // x + 0.6y sets the veins on a slant; the bend field, weighted by twist, pushes them
            // into waves.
            const double t = (x + 0.6 * y) * across + look.twist * bend.At(x, y);
            // Sharpen the vein so it reads as a thin light thread.
            double v = Vein(t);
            // The fourth power thins each vein: a tent value of 0.5 drops to 0.0625, so only the
            // crest stays bright.
            v = v * v * v * v;
            // The base tone runs from 0.15 to 0.6 with the mottle, and the veins add up to
            // brightness on top.
            row[x] = ramp(0.15 + 0.45 * mottle.At(x, y) + look.brightness * v);
        }
    }
    return image;
}

void Flare(QPainter& p, QPointF centre, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Plus adds colours, so the glow, rays and ring pile up into brighter light where they
    // overlap.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setPen(Qt::NoPen);

    QRadialGradient glow(centre, radius);
    glow.setColorAt(0.0, QColor(255, 250, 255, 255));
    glow.setColorAt(0.12, QColor(255, 210, 250, 200));
    glow.setColorAt(0.4, QColor(200, 110, 220, 70));
    glow.setColorAt(1.0, QColor(120, 40, 160, 0));
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);

    // Thin rays: long narrow ellipses, each fading from the centre.
    const double angles[] = {0, 90, 30, 60, 120, 150, 15};
    // Ray lengths are in multiples of radius; the rays at 0 and 90 degrees are longest, at 1.6.
    const double lengths[] = {1.6, 1.6, 0.9, 0.9, 0.9, 0.9, 0.6};
    for (std::size_t i = 0; i < std::size(angles); ++i) {
        p.save();
        p.translate(centre);
        p.rotate(angles[i]);
        const double length = radius * lengths[i];
        QRadialGradient ray(QPointF(0, 0), length);
        ray.setColorAt(0.0, QColor(255, 240, 255, 150));
        ray.setColorAt(1.0, QColor(255, 200, 255, 0));
        p.setBrush(ray);
        // Rays are very thin ellipses: for radius 140 the half-width is 140 × 0.022 + 0.8, about
        // 3.9 pixels.
        p.drawEllipse(QPointF(0, 0), length, radius * 0.022 + 0.8);
        p.restore();
    }

    // A faint ring round the flare.
    QRadialGradient ring(centre, radius * 0.62);
    ring.setColorAt(0.0, QColor(0, 0, 0, 0));
    ring.setColorAt(0.86, QColor(0, 0, 0, 0));
    ring.setColorAt(0.93, QColor(200, 150, 255, 40));
    ring.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(ring);
    p.drawEllipse(centre, radius * 0.62, radius * 0.62);
    p.restore();
}

void Glints(QPainter& p, QPointF flare, QPointF through, QRgb tint) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setPen(Qt::NoPen);
    // Each glint sits at a multiple of this step from the flare; multiples above 1 put it past the
    // through point.
    const QPointF step = through - flare;
    struct Glint {
        double along;
        double radius;
        int strength;
    };
    const Glint glints[] = {
        {0.55, 9, 34}, {0.8, 5, 40}, {1.15, 22, 22}, {1.45, 13, 30}, {1.7, 30, 16}};
    for (const Glint& g : glints) {
        const QPointF c = flare + step * g.along;
        QRadialGradient disc(c, g.radius);
        // Each disc is half-strength at its centre, brightest at 0.8 of its radius and clear at
        // its rim, so it reads as a lens ring.
        disc.setColorAt(0.0, QColor(qRed(tint), qGreen(tint), qBlue(tint), g.strength / 2));
        disc.setColorAt(0.8, QColor(qRed(tint), qGreen(tint), qBlue(tint), g.strength));
        disc.setColorAt(1.0, QColor(qRed(tint), qGreen(tint), qBlue(tint), 0));
        p.setBrush(disc);
        p.drawEllipse(c, g.radius, g.radius);
    }
    p.restore();
}

}  // namespace assets::art::texture
