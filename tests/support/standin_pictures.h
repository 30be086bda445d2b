// Stand-in stage pictures, plain C++, for the engine's tests.
#pragma once

#include "engine/performance.h"

namespace testing_support {

engine::StagePictures StandInPictures();

}  // namespace testing_support
