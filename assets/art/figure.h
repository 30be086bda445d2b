#pragma once

// The court fool and his emblem, drawn as vector shapes so that every picture
// that shows him (stage, menu, win screen, window icon) uses one drawing.
//
// The fool is drawn in stage coordinates: his centre line is x = 227 and his
// soles rest on y = 300. Callers move and scale him with the painter's
// transform.

#include <QPainterPath>
#include <QPointF>
#include <QRgb>

class QPainter;

namespace assets::art::figure {

inline constexpr double kCentreX = 227;
inline constexpr double kSoleY = 300;
inline constexpr QPointF kHeadCentre{227, 152};

struct Costume {
    QRgb outline, skin, skinShade, skinLight;
    QRgb shirt, shirtShade, shirtSpot, trim;
    QRgb trousers, trousersShade, stripe;
    QRgb shoe, shoeShade;
    QRgb capLeft, capMiddle, capRight, capBand, bell, bellShade;
    QRgb eye, mouth, nose, mask, maskShade;

    // The same costume with every colour moved `amount` of the way to `colour`:
    // a faint or tinted fool.
    Costume Toward(QRgb colour, double amount) const;
};

Costume StandardCostume();

struct Options {
    Costume costume = StandardCostume();
    bool forearms = true;  // the stage adds its forearms as separate sprites
    bool shadow = false;   // a soft shadow under his feet
};

void DrawPerformer(QPainter& p, const Options& options);

// The head in its cap, as on the window icon, in stage coordinates.
void DrawHead(QPainter& p, const Costume& costume);

// The three-pointed cap with its bells, sized for the head at kHeadCentre.
void DrawCap(QPainter& p, const Costume& costume);

// A comedy mask under the fool's cap, centred on `centre`, `height` tall.
void DrawEmblem(QPainter& p, QPointF centre, double height);

// A tapering, curving point of cloth along a cubic from p0 to p3.
QPainterPath Horn(QPointF p0, QPointF c1, QPointF c2, QPointF p3, double baseWidth,
                  double tipWidth);

// A little round bell centred on `at`.
void DrawBell(QPainter& p, QPointF at, double radius, const Costume& costume);

// The left forearm and hand (viewer's left) in the 28 x 41 sprite frame,
// pose 1..3: its outline, and its colours painted inside that outline.
QPainterPath ForearmShape(int frame);
void PaintForearm(QPainter& p, int frame, const Costume& costume);

}  // namespace assets::art::figure
