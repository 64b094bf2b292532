#pragma once

#include "engine/scene/Object.h"

namespace VORN::Ads {

/// Names one network of the mediation; the default names none.
struct AdAdapter {
    static constexpr const char* EmptyDisplayName = "Empty";

    std::string DisplayName() const { return Id.empty() ? EmptyDisplayName : Id; }
    bool operator==(const AdAdapter&) const = default;

    std::string Id;
};

} // namespace VORN::Ads
