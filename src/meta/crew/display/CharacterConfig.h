#pragma once

#include <span>

#include "engine/scene/Object.h"
#include "meta/crew/animation/CharacterAnimatorStateEvents.h"
#include "meta/crew/display/CharacterOutfit.h"
#include "meta/crew/model/CharacterGraphics.h"

namespace VORN::Tarnox {

/// All of a character's outfits, for previewing tools. The game loads each configuration by its id instead.
class CharacterConfig final : public DataAsset {
public:
    std::string CharacterId;
    std::vector<CharacterOutfit> Outfits;
};

} // namespace VORN::Tarnox
