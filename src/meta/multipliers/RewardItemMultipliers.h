#pragma once

#include "meta/rewards/widgets/RewardItemPart.h"

namespace VORN::Tarnox {

class AddedMultiplierWidget;

/// Shows on a reward item the score multipliers that a character or a board adds; hidden for one without a name.
class RewardItemMultipliers final : public RewardItemPart {
public:
    void Show(const RewardItemData& reward) override;

private:
    VORN_REFLECTED;

    Ref<AddedMultiplierWidget> _multiplierWidget; ///< May be unset.
};

} // namespace VORN::Tarnox
