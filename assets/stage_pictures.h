// The stage window's pictures, ready for the engine's surfaces and sprite lists.
#pragma once

#include "engine/performance.h"

namespace assets {

engine::StagePictures LoadStagePictures();

}  // namespace assets
