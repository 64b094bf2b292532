/*
 * Picks the safe area for the running device from a list of profiles, with the platform's own area
 * as the fallback.
 */
#include "ui/SafeAreaProfiles.h"

#include "core/Reflect.h"
#include "platform/Device.h"
#include "platform/Screen.h"
#include "ui/SafeAreaProfile.h"

namespace VORN::Tarnox {

namespace {

Rect PlatformSafeArea() {
    const PixelRect area = Screen::SafeArea();
    return Rect::FromMinMax(Vec2(area.X, area.Y), Vec2(area.X + area.Width, area.Y + area.Height));
}
} // namespace

Rect SafeAreaProfiles::GetSafeAreaForDevice() const {
    const std::string model = Platform::Device::Model();
    for (const SafeAreaProfile& profile : Profiles) {
        // An empty model name matches no profile. The search is for a part of the name, so "Pixel
        // 7" also matches "Pixel 7 Pro".
        if (model.empty() || model.find(profile.Model) == std::string::npos)
            continue;
        const bool upright = Screen::Orientation() == ScreenOrientation::Portrait;
        return upright ? profile.PortraitSafeArea : profile.PortraitUpsideDownSafeArea;
    }
    return PlatformSafeArea();
}

VORN_REFLECT(SafeAreaProfiles, DataAsset) {
    FIELD(Profiles);
}

} // namespace VORN::Tarnox
