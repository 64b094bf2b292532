#pragma once

#include "meta/events/hunts/BaseWordHuntInstanceData.h"

namespace VORN::Tarnox {

/// The name being spelt in the character hunt; its letters are counted in the profile's `CharacterHuntModel`.
struct CharacterHuntInstanceData final : BaseWordHuntInstanceData {
    int CurrentLetterIndex() const override;
};

} // namespace VORN::Tarnox
