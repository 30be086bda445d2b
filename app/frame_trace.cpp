/*
 * Builds the trace line of one frame from the performance state, stamped with `t`. The line starts
 * with "frame" or "drop" according to `kind`, holding `number`, then the fields of Form1 under
 * their own names. Last comes "balls": each ball's position and deltas as a nested array.
 */
#include "app/frame_trace.h"

#include "engine/performance.h"

namespace app {

platform::tape::TraceLine FrameLine(std::int64_t t, engine::FrameKind kind, int number) {
    using platform::tape::JsonSingle;
    const engine::StageWindow& form = engine::Form1();
    std::string balls = "[";
    // Slots run 1 through NumBalls inclusive. Two balls give "[[x,y,dx,dy],[x,y,dx,dy]]"; none
    // gives "[]".
    for (int slot = 1; slot <= form.NumBalls; ++slot) {
        const engine::Ball& ball = *engine::Slot(slot);
        // Appended piece by piece: a chain of "+" makes temporaries for nothing.
        balls += slot > 1 ? ",[" : "[";
        balls += JsonSingle(ball.X);
        balls += ',';
        balls += JsonSingle(ball.Y);
        balls += ',';
        balls += JsonSingle(ball.XDelta);
        balls += ',';
        balls += JsonSingle(ball.YDelta);
        balls += ']';
    }
    balls += "]";
    platform::tape::TraceLine line(t);
    line.Add(kind == engine::FrameKind::Frame ? "frame" : "drop", number)
        .Add("NumBalls", form.NumBalls)
        .Add("LeftHand", form.LeftHand)
        .Add("RightHand", form.RightHand)
        .Add("MyCounter", form.MyCounter)
        .Add("GameType", engine::GameType)
        .Add("Dropped", form.Dropped)
        .Add("Fatigue", form.Fatigue)
        .Add("HoldingLimit", form.HoldingLimit)
        .Add("LimitArmed", form.LimitArmed)
        .AddSingle("InitXDelta", form.InitXDelta)
        .AddSingle("InitYDelta", form.InitYDelta)
        .AddSingle("Limbo", form.Limbo)
        .Add("SleepSpeed", form.SleepSpeed)
        .AddRaw("balls", balls);
    return line;
}

}  // namespace app
