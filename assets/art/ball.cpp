// The ball: a leather ball of violet and brown panels, lit warm orange from
// above by the spotlight and falling into shadow underneath.

#include <algorithm>
#include <cmath>

#include "assets/art/art.h"
#include "assets/art/palette.h"

namespace assets::art {
namespace {

constexpr double kCentre = 10.0;  // the ball fills pixels 2..17 both ways
constexpr double kRadius = 8.0;
constexpr int kSamples = 4;  // per side, for the coverage of edge pixels

int Channel(double v) {
    return std::clamp(static_cast<int>(v + 0.5), 0, 255);
}

// The ball's colour at a point of its face, before the darker rim.
QRgb Shade(double x, double y) {
    const double nx = (x - kCentre) / kRadius;
    const double ny = (y - kCentre) / kRadius;
    const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));

    // Two panels meet along a seam curving across the ball.
    const double seam = nx * 0.8 + ny * 0.45 + 0.35 * (nx * nx - ny * ny);
    const QRgb base = seam < 0 ? palette::kBallViolet : palette::kBallBrown;

    // Light from the upper left, in front.
    const double lx = -0.45, ly = -0.7, lz = 0.55;
    const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
    const double light = 0.28 + 0.9 * diffuse;
    double r = qRed(base) * light;
    double g = qGreen(base) * light;
    double b = qBlue(base) * light;

    // A warm orange sheen over the upper half and a bright glint.
    const double upper = std::clamp(0.15 - ny * 1.5, 0.0, 1.0) * std::min(1.0, diffuse * 1.4);
    const QRgb glow = palette::kBallGlow;
    r += (qRed(glow) - r) * 0.7 * upper;
    g += (qGreen(glow) - g) * 0.7 * upper;
    b += (qBlue(glow) - b) * 0.7 * upper;
    const double gx = nx + 0.38, gy = ny + 0.5;
    const double glint = std::max(0.0, 1 - (gx * gx + gy * gy) * 9);
    r += (255 - r) * glint * 0.8;
    g += (214 - g) * glint * 0.8;
    b += (130 - b) * glint * 0.8;

    // Seams are stitched in dark thread.
    if (std::abs(seam) < 0.06) {
        r *= 0.45;
        g *= 0.45;
        b *= 0.45;
    }
    return qRgb(Channel(r), Channel(g), Channel(b));
}

}  // namespace

QImage BallPicture() {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(kSpriteKey);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double px = x + (sx + 0.5) / kSamples - kCentre;
                    const double py = y + (sy + 0.5) / kSamples - kCentre;
                    if (px * px + py * py <= kRadius * kRadius) ++inside;
                }
            }
            // Pixels less than half on the ball stay key; the rim darkens, as if
            // the ball's edge were laid over black.
            if (inside * 2 < kSamples * kSamples) continue;
            const QRgb c = Shade(x + 0.5, y + 0.5);
            const double k = inside == kSamples * kSamples ? 1.0 : 0.35 + 0.4 * inside / 16.0;
            const double rim =
                std::hypot(x + 0.5 - kCentre, y + 0.5 - kCentre) > kRadius - 1.2 ? 0.6 : 1.0;
            image.setPixel(x, y,
                           qRgb(Channel(qRed(c) * k * rim), Channel(qGreen(c) * k * rim),
                                Channel(qBlue(c) * k * rim)));
        }
    }
    return image;
}

}  // namespace assets::art
