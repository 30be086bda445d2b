// The ball: a leather ball of violet and brown panels, lit warm orange from
// above by the spotlight and falling into shadow underneath. Inside a dark
// outline, like the fool's own, runs a thin light rim, warm above and cool
// below: the outline sets it off the costume and the hands, the rim off the
// night behind the stage, so that a ball in flight is easy to follow and one
// resting in a hand does not read as a fist.

#include <algorithm>
#include <cmath>

#include "assets/art/art.h"
#include "assets/art/palette.h"

namespace assets::art {
namespace {

constexpr double kCentre = 10.0;  // the ball fills pixels 2..17 both ways
constexpr double kRadius = 8.0;
constexpr int kSamples = 4;        // per side, for the coverage of edge pixels
constexpr double kOutline = 0.6;   // pixels of dark outline at the edge
constexpr double kRimWidth = 1.4;  // pixels of light rim inside it

int Channel(double v) {
    return std::clamp(static_cast<int>(v + 0.5), 0, 255);
}

struct Colour {
    double r, g, b;
    void MixWith(QRgb to, double t) {
        r += (qRed(to) - r) * t;
        g += (qGreen(to) - g) * t;
        b += (qBlue(to) - b) * t;
    }
};

// The ball's colour at a point of its face, before its rim.
Colour Shade(double nx, double ny) {
    const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));

    // Two panels meet along a seam curving across the ball.
    const double seam = nx * 0.8 + ny * 0.45 + 0.35 * (nx * nx - ny * ny);
    const QRgb base = seam < 0 ? palette::kBallViolet : palette::kBallBrown;

    // Light from the upper left, in front; the underside stays in shadow.
    const double lx = -0.45, ly = -0.7, lz = 0.55;
    const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
    const double light = 0.36 + 1.0 * diffuse;
    Colour c{qRed(base) * light, qGreen(base) * light, qBlue(base) * light};

    // A warm orange sheen over the upper half and a bright glint.
    const double upper = std::clamp(0.25 - ny * 1.6, 0.0, 1.0) * std::min(1.0, diffuse * 1.5);
    c.MixWith(palette::kBallGlow, 0.85 * upper);
    const double gx = nx + 0.36, gy = ny + 0.48;
    const double glint = std::max(0.0, 1 - (gx * gx + gy * gy) * 7);
    c.MixWith(qRgb(255, 240, 190), 0.95 * glint);

    // Seams are stitched in dark thread.
    if (std::abs(seam) < 0.06) {
        c.r *= 0.45;
        c.g *= 0.45;
        c.b *= 0.45;
    }
    return c;
}

// The rim: the spotlight's warm light along the top, the violet haze of the
// night along the bottom, strongest just inside the outline.
void AddRim(Colour& c, double ny, double depth) {
    const double strength = std::clamp(1 - (depth - kOutline) / kRimWidth, 0.0, 1.0);
    const double above = std::clamp(0.5 - ny * 0.9, 0.0, 1.0);
    const QRgb warm = qRgb(255, 220, 160), cool = qRgb(200, 176, 240);
    const QRgb rim = qRgb(Channel(qRed(cool) + (qRed(warm) - qRed(cool)) * above),
                          Channel(qGreen(cool) + (qGreen(warm) - qGreen(cool)) * above),
                          Channel(qBlue(cool) + (qBlue(warm) - qBlue(cool)) * above));
    c.MixWith(rim, (0.5 + 0.2 * above) * strength);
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
            // Pixels less than half on the ball stay key.
            if (inside * 2 < kSamples * kSamples) continue;
            const double dx = x + 0.5 - kCentre, dy = y + 0.5 - kCentre;
            const double nx = dx / kRadius, ny = dy / kRadius;
            const double depth = kRadius - std::hypot(dx, dy);
            Colour c = Shade(nx, ny);
            AddRim(c, ny, depth);
            // The outermost pixels are the dark outline the fool is drawn with,
            // so the light rim stays clear of a light costume or a hand too.
            const double k = depth < kOutline ? 0.22 : 1.0;
            image.setPixel(x, y, qRgb(Channel(c.r * k), Channel(c.g * k), Channel(c.b * k)));
        }
    }
    return image;
}

}  // namespace assets::art
