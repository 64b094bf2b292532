/*
 * Tracks the usable part of the screen in pixels and fits UI rectangles to it. The provider
 * refreshes its static screen size and area when the screen or orientation changes, taking the
 * area from a matching device profile or else from the platform. If the area differs from the last
 * one, it raises an event, and each anchoring component turns the shared pixels into anchors from
 * 0 to 1.
 */
#include "ui/SafeArea.h"

#include "core/Reflect.h"
#include "platform/Device.h"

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

// The first profile whose text occurs in the model name wins, so a longer, more specific text must
// stand before a shorter one that it contains. Any orientation but Portrait takes the upside-down
// area.
Rect SafeAreaProfiles::GetSafeAreaForDevice() const {
    const std::string model = Platform::Device::Model();
    for (const SafeAreaProfile& profile : Profiles) {
        if (model.empty() || model.find(profile.Model) == std::string::npos)
            continue;
        const bool upright = Screen::Orientation() == ScreenOrientation::Portrait;
        return upright ? profile.PortraitSafeArea : profile.PortraitUpsideDownSafeArea;
    }
    return PlatformSafeArea();
}

// Runs once, whether OnCreate or an early GetCurrentArea comes first.
void SafeAreaProvider::Initialize() {
    if (std::exchange(_isInitialized, true))
        return;
    RefreshOrientation();
    RefreshArea();
}

bool SafeAreaProvider::RefreshOrientation() {
    return std::exchange(CurrentOrientation, Screen::Orientation()) != Screen::Orientation();
}

void SafeAreaProvider::RefreshArea() {
    // The screen size must be current before the event, because the listeners divide by it.
    CurrentScreen = ScreenSize();
    EngineSafeArea = PlatformSafeArea();
    const Rect area = _profiles ? _profiles->GetSafeAreaForDevice() : EngineSafeArea;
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
    // Turning a phone upside down leaves width and height as they were, so the size test misses it
    // and the orientation is polled as well.
    if (_untilOrientationCheck <= 0) {
        _untilOrientationCheck = OrientationCheckSeconds;
        changed |= RefreshOrientation();
    }
    if (changed)
        RefreshArea();
}

void SafeAreaAnchoring::OnCreate() {
    SafeAreaProvider::OnSafeAreaChanged.Add(this, &SafeAreaAnchoring::UpdateAnchoring);
    UpdateAnchoring();
}

void SafeAreaAnchoring::UpdateAnchoring() {
    const Vec2 screen = SafeAreaProvider::CurrentScreen;
    if (screen == Vec2(0))
        return; // No provider yet; its first refresh comes here.
    Vec2 min{0}, max{1};
    for (const auto& [axis, anchoring] : {std::pair(0, horizontalAnchoring), std::pair(1, verticalAnchoring)}) {
        if (anchoring == SafeAreaAnchoringType::None)
            continue;
        min[axis] = SafeAreaProvider::CurrentSafeArea.Min()[axis] / screen[axis];
        max[axis] = SafeAreaProvider::CurrentSafeArea.Max()[axis] / screen[axis];
        // On a screen 1000 wide with an area from 100 to 950, the shares are 0.1 and 0.95.
        // Mirroring keeps 0.1, the larger inset, and sets the maximum to 0.9.
        if (anchoring == SafeAreaAnchoringType::AnchorMirrored) {
            min[axis] = std::max(min[axis], 1 - max[axis]);
            max[axis] = 1 - min[axis];
        }
    }
    GetRectTransform().SetAnchors(min, max);
}

VORN_ENUM(SafeAreaAnchoringType, None, Anchor, AnchorMirrored);
VORN_REFLECT(SafeAreaProfile) {
    FIELDS(Model, PortraitSafeArea, PortraitUpsideDownSafeArea);
}
VORN_REFLECT(SafeAreaProfiles, DataAsset) {
    FIELD(Profiles);
}
VORN_REFLECT(SafeAreaProvider, Component) {
    FIELD(_profiles);
}
VORN_REFLECT(SafeAreaAnchoring, Component) {
    FIELDS(verticalAnchoring, horizontalAnchoring);
}

} // namespace VORN::Tarnox
