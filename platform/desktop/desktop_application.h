// The desktop's application object. While a run is recorded or replayed, every
// event passes a gate before Qt delivers it: that is where the player's input is
// taken up.
#pragma once

#include <QApplication>

#include <functional>

namespace platform::desktop {

class DesktopApplication : public QApplication {
  public:
    using QApplication::QApplication;

    // Returns what notify returns; `deliver` delivers the event as usual.
    using Gate =
        std::function<bool(QObject* receiver, QEvent* event, const std::function<bool()>& deliver)>;
    void SetGate(Gate gate) { gate_ = std::move(gate); }

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    Gate gate_;
};

}  // namespace platform::desktop
