#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Logs the platform's quit, focus and pause, and passes them on to the game. Lives in the first scene.
class AppLifeCycle : public Component {
public:
    Event<> OnApplicationQuitEvent;
    Event<bool> OnApplicationFocusEvent; ///< Whether the game has the focus.
    Event<bool> OnApplicationPauseEvent; ///< Whether the game is paused.

private:
    void OnCreate() override;
    void OnApplicationQuit();
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool isPaused);
};

} // namespace VORN::Tarnox
