/*
 * Holds the focus, pause and quit state of the process and tells listeners when focus or pause
 * changes. Pausing goes through SetFocused first, so listeners hear of the lost focus before the
 * pause. Quit only sets a flag for IsQuitRequested to read.
 */
#include "platform/Application.h"

#include "core/EngineLog.h"
#include "platform/Input.h"

#include <atomic>
#include <csignal>
#include <utility>

namespace VORN {
namespace {

bool isFocused = true;
bool isPaused = false;
// Atomic because Quit() may run on another thread or inside a signal handler.
std::atomic<bool> isQuitRequested = false;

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

void Application::Quit() {
    isQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return isQuitRequested;
}

void Application::SetFocused(bool focused) {
    // The new state is stored before the event is raised, so a listener that asks IsFocused()
    // already gets it. Setting the same value again raises nothing.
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
    // There is no counterpart on resuming: focus stays off until SetFocused(true) is called.
    if (paused) {
        SetFocused(false);
    }
    Guarded([&] { PauseChanged.Raise(paused); });
}

void Application::QuitOnSignals() {
    struct sigaction action{};
    action.sa_handler = [](int) { Quit(); };
    // SA_RESTART lets system calls that the signal interrupts carry on where they can, instead of
    // failing with EINTR.
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void Application::Reset() {
    isFocused = true;
    isPaused = false;
    isQuitRequested = false;
    IsStarting = true;
}

} // namespace VORN
