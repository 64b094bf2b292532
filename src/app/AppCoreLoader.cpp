#include "app/AppCoreLoader.h"

#include "content/device/AppLifeCycle.h"
#include "core/Reflect.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"

namespace VORN::Tarnox {

void AppCoreLoader::OnCreate() {
    // The services come first: managers subscribe to the life cycle and read the clock as they are built.
    AppCore& core = AppCore::Instance();
    core.Initialize(Owner());
    AppManagers::Instance();
    core.LifeCycle->OnApplicationFocusEvent.Add(this, &AppCoreLoader::OnFocusChanged);
    core.LifeCycle->OnApplicationPauseEvent.Add(this, &AppCoreLoader::OnPauseChanged);
}

void AppCoreLoader::Update() {
    if (_skipFrameCount > 0)
        --_skipFrameCount;
    else
        AppManagers::Instance().Update(Time::UnscaledDeltaTime());
}

void AppCoreLoader::OnFocusChanged(bool hasFocus) {
    if (hasFocus)
        _skipFrameCount = MaxFramesToSkip;
}

VORN_REFLECT(AppCoreLoader, Component) {}

} // namespace VORN::Tarnox
