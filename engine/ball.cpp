#include "engine/ball.h"

#include "engine/performance.h"
#include "engine/single.h"
#include "engine/stage.h"

namespace engine {

void Ball::Draw() {
    const StageWindow& form = Form1();
    // Speed before position: a ball thrown up at -6.6 from y 230 is at 223.5 after
    // its first step, going -6.5.
    StoreSingle(YDelta, YDelta - form.Switch);
    StoreSingle(X, X + XDelta);
    StoreSingle(Y, Y + YDelta);
    if (form.MyCounter == 1) PresentArms();
    PresentBall(*this);
}

}  // namespace engine
