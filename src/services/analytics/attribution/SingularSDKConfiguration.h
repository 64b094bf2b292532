#pragma once

#include "services/analytics/attribution/ProviderConfiguration.h"

namespace VORN::UserAttribution {

/// The keys ship empty: the desktop's service needs none.
class SingularSDKConfiguration : public ProviderConfiguration {
public:
    std::string APIKey;
    std::string APISecret;
};

} // namespace VORN::UserAttribution
