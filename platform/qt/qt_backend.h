// The window system that both backends share: the game's windows and controls are
// Qt widgets, named as the game names them, shown and closed through here.
#pragma once

#include <QPointer>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/qt/window_definitions.h"

namespace platform::qt {

class QtBackend : public Backend {
  public:
    void ShowWindow(std::string_view name, bool modal) override;
    void UnloadWindow(std::string_view name) override;
    bool WindowLoaded(std::string_view name) override { return FindWindow(name) != nullptr; }
    void RefreshWindow(std::string_view name) override;
    void FocusWindow(std::string_view name) override;
    void SetCaption(std::string_view window, std::string_view control,
                    std::string_view text) override;
    MsgBoxResult MsgBox(std::string_view text, std::string_view title, MsgBoxButtons buttons,
                        MsgBoxIcon icon) override;

    // A loaded window, or null.
    QWidget* FindWindow(std::string_view name) const;
    // Where input goes: the top modal window, else the window shown last.
    QWidget* ActiveWindow() const;
    // The top modal window, or null.
    QWidget* TopModal() const;

  protected:
    // The game asked for a window or control that does not exist: a fault in the
    // game, which the player's game survives and a headless run reports. The run's
    // watcher is told first.
    virtual void OnFault(const std::string& what);
    // Has the window's changes painted (the sim has no screen).
    virtual void Repaint(QWidget* window);
    // The rectangles of a persistent window just painted straight to the screen.
    virtual void Painted(std::span<const Rect> /*rects*/) {}

  private:
    void Fault(const std::string& what);
    void RunModal(QWidget* window, bool announce);
    void Forget(QWidget* window);

    std::map<std::string, QPointer<QWidget>, std::less<>> loaded_;
    std::vector<QPointer<QWidget>> modal_;
    std::vector<QPointer<QWidget>> shownOrder_;
    // The control the last caption went to: the frame loop sets the same one each
    // frame, and it is not looked for again.
    std::string captionControl_;
    QPointer<QWidget> captionWidget_;
};

}  // namespace platform::qt
