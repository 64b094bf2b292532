#pragma once

#include "engine/scene/Object.h"
#include "ui/SafeAreaProfile.h"

#include <vector>

namespace VORN::Tarnox {

/// Safe areas for devices that report a wrong one.
class SafeAreaProfiles : public DataAsset {
public:
    Rect GetSafeAreaForDevice() const;

    std::vector<SafeAreaProfile> Profiles;
};

} // namespace VORN::Tarnox
