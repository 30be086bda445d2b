// The stage window's pictures, ready for the engine's surfaces and sprite lists.
#pragma once

#include <QImage>

#include "engine/stage_pictures.h"

namespace assets {

engine::StagePictures LoadStagePictures();

// A picture of the artwork as plain 24-bit pixels.
platform::Picture ToPicture(const QImage& image);

}  // namespace assets
