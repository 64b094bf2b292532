#pragma once

namespace VORN::Tarnox {

struct SafeAreaProfile {
    std::string Model; ///< A part of the device's model name, in its exact case.
    Rect PortraitSafeArea;
    Rect PortraitUpsideDownSafeArea;
};

/// Safe areas for devices that report a wrong one.
class SafeAreaProfiles : public DataAsset {
public:
    Rect GetSafeAreaForDevice() const;

    std::vector<SafeAreaProfile> Profiles;
};

} // namespace VORN::Tarnox
