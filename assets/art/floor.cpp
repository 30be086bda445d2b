#include "assets/art/floor.h"

#include <algorithm>
#include <cmath>

namespace assets::art::floor {
namespace {

constexpr int kSamples = 3;  // per side, to smooth the far checks

double SmoothStep(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace

void Paint(QImage& image, const Look& look) {
    const double poolD = look.pool.y() - look.horizonY;
    const double poolX = (look.pool.x() - look.vanishX) / poolD;
    const double poolZ = look.depth / poolD;
    const QRect area = look.area & image.rect();

    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Each sample row has one depth: its row of checks and its tile width.
        double rowScale[kSamples];
        long rowCell[kSamples];
        for (int sy = 0; sy < kSamples; ++sy) {
            const double ds = y + (sy + 0.5) / kSamples - look.horizonY;
            rowScale[sy] = 1 / (ds * look.tile);
            rowCell[sy] = static_cast<long>(std::floor(look.depth * rowScale[sy]));
        }
        for (int x = area.left(); x <= area.right(); ++x) {
            // Light is worked out once per pixel, at its centre.
            const double d = y + 0.5 - look.horizonY;
            const double fx = (x + 0.5 - look.vanishX) / d;
            const double fz = look.depth / d;
            const double r = std::hypot(fx - poolX, fz - poolZ) / look.poolRadius;
            const double pool = 1 - SmoothStep(0.88, 1.04, r);
            const double hot = std::max(0.0, 1 - r) * std::max(0.0, 1 - r);
            // Away from the light the floor sinks into the dark, more so far back.
            const double away = look.ambient * std::clamp(1.6 - fz / (2 * poolZ), 0.25, 1.0);
            const double light = away + (1 - away) * pool;

            double sumR = 0, sumG = 0, sumB = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                const double across = rowScale[sy];
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double u = (x + (sx + 0.5) / kSamples - look.vanishX) * across;
                    const long cell = static_cast<long>(std::floor(u)) + rowCell[sy];
                    const QRgb c = (cell & 1) ? look.dark : look.light;
                    sumR += qRed(c);
                    sumG += qGreen(c);
                    sumB += qBlue(c);
                }
            }
            const double n = kSamples * kSamples;
            auto channel = [&](double sum) {
                const double lit = sum / n * light;
                // The middle of the pool washes towards white.
                const double v = lit + (255 - lit) * 0.22 * hot;
                return std::clamp(static_cast<int>(v + 0.5), 0, 255);
            };
            row[x] = qRgb(channel(sumR), channel(sumG), channel(sumB));
        }
    }
}

}  // namespace assets::art::floor
