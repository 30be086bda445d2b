#pragma once

// Black silhouettes of the onlookers round the stage.

class QPainter;

namespace assets::art::audience {

// A row of heads and shoulders at the back of the stage, standing in a black
// mass that reaches down to the stage's far edge at `floorTop`.
void DrawBackRow(QPainter& p, int width, double headLine, double floorTop);

// Large heads and shoulders in the foreground corners of a square picture.
void DrawFront(QPainter& p, int width, int height);

}  // namespace assets::art::audience
