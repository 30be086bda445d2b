#pragma once

// Procedural surfaces: cloudy and marbled plates, the lens flare and glints.
// The noise is built from our own integer hash, so a picture is the same on
// every machine and every run.

#include <QImage>
#include <QPointF>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <vector>

class QPainter;

namespace assets::art::texture {

// A colour ramp: stops sorted by position in [0, 1].
struct Stop {
    double at;
    QRgb colour;
};
QRgb Ramp(const std::vector<Stop>& stops, double t);

// A cloudy plate. `light` adds a glow towards one point: pixels near `towards`
// are pushed up the ramp by up to `amount`.
struct CloudLook {
    std::vector<Stop> ramp;
    double scale = 90;
    double contrast = 1.9;
    int octaves = 4;
    std::uint32_t seed = 1;
    QPointF towards{0, 0};
    double reach = 300;  // distance over which the glow fades
    double amount = 0;
};
QImage CloudPlate(QSize size, const CloudLook& look);

// A marbled plate: veins of the ramp's top colour wind through its base.
struct MarbleLook {
    std::vector<Stop> ramp;
    double scale = 120;
    double veins = 5;          // veins across the width
    double twist = 3.0;        // how much the noise bends them
    double brightness = 0.55;  // how strongly the veins show
    std::uint32_t seed = 7;
};
QImage MarblePlate(QSize size, const MarbleLook& look);

// A light flare with a few rays, added (lightening) at `centre`.
void Flare(QPainter& p, QPointF centre, double radius);

// Faint circular glints along the line from a flare through `through`.
void Glints(QPainter& p, QPointF flare, QPointF through, QRgb tint);

}  // namespace assets::art::texture
