#pragma once

#include "meta/crew/ItemSources.h"

namespace VORN::Tarnox {

/// The crew's view of the weekend hunt. It looks the manager up at each call, so it may be made before it.
class CharacterHuntItemSource final : public HuntItemSource {
public:
    bool IsHuntCharacter(std::string_view characterId) const override;
};

} // namespace VORN::Tarnox
