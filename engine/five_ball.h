// The start of a 5 Ball Performance: fixed rules, one ball left, both hands
// empty, and the feed bringing the balls up to five.
#pragma once

namespace engine {

void StartFiveBall();

}  // namespace engine
