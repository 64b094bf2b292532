/*
 * Keeps the static screen size, orientation and safe area up to date and tells listeners when the
 * area changes. Initialize fills them once, then Update compares the screen size each frame and
 * the orientation every two seconds, and refreshes the area on a difference.
 */
#include "ui/SafeAreaProvider.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

namespace {

Rect PlatformSafeArea() {
    const PixelRect area = Screen::SafeArea();
    return Rect::FromMinMax(Vec2(area.X, area.Y), Vec2(area.X + area.Width, area.Y + area.Height));
}

Vec2 ScreenSize() {
    return Vec2(Screen::Width(), Screen::Height());
}

} // namespace

void SafeAreaProvider::Initialize() {
    if (std::exchange(_isInitialized, true))
        return;
    RefreshOrientation();
    RefreshArea();
}

bool SafeAreaProvider::RefreshOrientation() {
    // The exchange stores the new orientation and yields the old one for the comparison, so a
    // change is reported once.
    return std::exchange(CurrentOrientation, Screen::Orientation()) != Screen::Orientation();
}

void SafeAreaProvider::RefreshArea() {
    CurrentScreen = ScreenSize();
    EngineSafeArea = PlatformSafeArea();
    const Rect area = _profiles ? _profiles->GetSafeAreaForDevice() : EngineSafeArea;
    // Stored before the event is raised, so listeners read the new area. An equal area raises
    // nothing.
    if (std::exchange(CurrentSafeArea, area) != area)
        OnSafeAreaChanged.Raise();
}

Rect SafeAreaProvider::GetCurrentArea() {
    Initialize();
    return CurrentSafeArea;
}

void SafeAreaProvider::Update() {
    // A window can be resized without its canvas changing, so the screen itself is watched.
    bool changed = ScreenSize() != CurrentScreen;
    _untilOrientationCheck -= Time::UnscaledDeltaTime();
    if (_untilOrientationCheck <= 0) {
        _untilOrientationCheck = OrientationCheckSeconds;
        changed |= RefreshOrientation();
    }
    if (changed)
        RefreshArea();
}

VORN_REFLECT(SafeAreaProvider, Component) {
    FIELD(_profiles);
}

} // namespace VORN::Tarnox
