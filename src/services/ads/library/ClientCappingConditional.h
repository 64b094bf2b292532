#pragma once

#include "engine/scene/Object.h"

namespace VORN::Ads {

/// A rule by which the game itself refuses ads.
class ClientCappingConditional : public DataAsset {
public:
    virtual bool IsPlacementCapped() = 0;
};

} // namespace VORN::Ads
