#pragma once

#include "ui/images/AddressableItemVisualSet.h"
#include "ui/images/AddressableRewardVisuals.h"
#include "ui/images/AddressableSeasonHuntTokenVisualSet.h"

namespace VORN::Tarnox {

/// The look of the season's token as a reward, whose addresses follow the running season.
class AddressableSeasonHuntTokenRewardVisuals final : public AddressableRewardVisuals {
public:
    static constexpr const char* MenuItem = "AddressableSeasonHuntTokenRewardVisuals";

    Shared<AddressableItemVisualSet> VisualSet() const override { return _itemVisualSet; }

private:
    VORN_REFLECTED;

    Shared<AddressableSeasonHuntTokenVisualSet> _itemVisualSet;
};

} // namespace VORN::Tarnox
