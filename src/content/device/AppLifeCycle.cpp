#include "content/device/AppLifeCycle.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "platform/Application.h"
#include "platform/ScreenSleep.h"

namespace VORN::Tarnox {

void AppLifeCycle::OnCreate() {
    Platform::ScreenSleep::Never();
    Application::Quitting.Add(this, &AppLifeCycle::OnApplicationQuit);
    Application::FocusChanged.Add(this, &AppLifeCycle::OnApplicationFocus);
    Application::PauseChanged.Add(this, &AppLifeCycle::OnApplicationPause);
}

void AppLifeCycle::OnApplicationQuit() {
    EngineLog::Info("[AppLifeCycle] - OnApplicationQuit");
    OnApplicationQuitEvent.Raise();
}

void AppLifeCycle::OnApplicationFocus(bool hasFocus) {
    EngineLog::Info(Format("[AppLifeCycle] - OnApplicationFocus ({0})", hasFocus));
    OnApplicationFocusEvent.Raise(hasFocus);
}

void AppLifeCycle::OnApplicationPause(bool isPaused) {
    EngineLog::Info(Format("[AppLifeCycle] - OnApplicationPause ({0})", isPaused));
    OnApplicationPauseEvent.Raise(isPaused);
}

VORN_REFLECT(AppLifeCycle, Component) {}

} // namespace VORN::Tarnox
