#pragma once

// A chequered stage floor seen in perspective, lit by a round spotlight.

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRgb>

namespace assets::art::floor {

struct Look {
    QRect area;             // the part of the picture that is floor
    double horizonY = 150;  // where the floor's lines meet
    double vanishX = 227;
    double depth = 370;        // larger: tiles more foreshortened
    double tile = 0.15;        // tile size; the eye is 1 unit above the floor
    QPointF pool{227, 300};    // the picture point the spotlight is centred on
    double poolRadius = 0.75;  // in floor units
    QRgb dark = 0;
    QRgb light = 0;
    double ambient = 0.16;  // light outside the pool
};

void Paint(QImage& image, const Look& look);

}  // namespace assets::art::floor
