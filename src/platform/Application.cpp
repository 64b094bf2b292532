#include "platform/Application.h"

#include "core/EngineLog.h"
#include "platform/Input.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <utility>

namespace VORN {
namespace {

bool isFocused = true;
bool isPaused = false;
std::atomic<bool> isQuitRequested = false;
bool isScreenKeptAwake = false;

} // namespace

std::string Application::Version() {
    return TARNOX_VERSION;
}

bool Application::IsFocused() {
    return isFocused;
}

bool Application::IsPaused() {
    return isPaused;
}

void Application::KeepScreenAwake() {
    isScreenKeptAwake = true;
    SDL_DisableScreenSaver(); // Without a window nothing is shown, and this does nothing.
}

bool Application::IsScreenKeptAwake() {
    return isScreenKeptAwake;
}

void Application::Quit() {
    isQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return isQuitRequested;
}

void Application::SetFocused(bool focused) {
    if (std::exchange(isFocused, focused) == focused) {
        return;
    }
    if (!focused) {
        Input::QueuePointerCancel(); // its release would go to another window
    }
    Guarded([&] { FocusChanged.Raise(focused); });
}

void Application::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) {
        return;
    }
    if (paused) {
        SetFocused(false);
    }
    Guarded([&] { PauseChanged.Raise(paused); });
}

void Application::QuitOnSignals() {
    struct sigaction action{};
    action.sa_handler = [](int) { Quit(); };
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void Application::Reset() {
    isFocused = true;
    isPaused = false;
    isQuitRequested = false;
    isScreenKeptAwake = false;
    IsStarting = true;
}

} // namespace VORN
