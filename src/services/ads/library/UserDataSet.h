#pragma once

#include "foundation/logging/Log.h"
#include "services/ads/library/AdUserData.h"
#include "services/ads/library/CustomUserDataProperty.h"

#include <optional>

namespace VORN::Ads {

/// A made-up player for trying a configuration.
struct UserDataSet {
    /// Built once, with a random id.
    const AdUserData& Data();
    AdUserData::Parameters GenerateCustomPropertiesDict() const;
    static std::string RandomUserId();

    std::string Name;
    int Level = 0;
    int Age = 1;
    bool Consent = false;
    int NumberOfIAPs = 0;
    std::vector<CustomUserDataProperty> CustomProperties;

private:
    std::optional<AdUserData> _data;
};

} // namespace VORN::Ads
