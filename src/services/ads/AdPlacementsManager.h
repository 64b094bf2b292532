#pragma once

#include "core/Ref.h"
#include "services/ads/data/AdPlacementOptionsId.h"

namespace VORN::Tarnox {

struct AdPlacementData;

// TODO(ads): the manager itself; until then there are no placements.
class AdPlacementsManager : public Trackable {
public:
    void Initialize() {}
    Shared<AdPlacementData> GetAdPlacementData(const AdPlacementOptionsId&) const { return nullptr; }
};

} // namespace VORN::Tarnox
