// The display's colour depth, which the game checks at startup.
#pragma once

namespace platform {

// Bits per pixel of the surface the game draws to.
int SystemBpp();

}  // namespace platform
