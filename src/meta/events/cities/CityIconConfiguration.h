/*
 * Holds one shared sprite as a reflected data asset.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace VORN::Tarnox {

class CityIconConfiguration final : public DataAsset {
public:
    Shared<Sprite> Icon;
};

} // namespace VORN::Tarnox
