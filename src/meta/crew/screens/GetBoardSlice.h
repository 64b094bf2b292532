#pragma once

#include "core/Math.h"
#include "meta/rewards/BaseRewardSlice.h"
#include "records/crew/BoardUpgradeIdentifier.h"

namespace VORN::Tarnox {

class MenuCharacter;
class RichTextLocalized;
struct BoardVariationData;

/// The screen "ui_get_board_view": the selected character shows the new board, or names its power for an upgrade,
/// while a part of the scene turns through its angles. A tap after `_tapToContinueTime` closes it.
class GetBoardSlice final : public BaseRewardSlice {
public:
    void PrepareShow() override;
    void UpdateSlice() override;
    void SetData(const RewardSliceStateInfo& stateInfo) override;
    void OnTapToContinue();

private:
    VORN_REFLECTED;

    void HandleCharacterLoaded();
    void HandleBoardLoaded();
    /// The rider's looks, not the menu character, which its loading shows again.
    void ShowRider(bool show) const;

    Ref<MenuCharacter> _characterModel;
    Ref<RichTextLocalized> _localizedBoardName;
    Ref<Transform> _rotatingTransform;
    std::vector<Vec3> _targetAngles; ///< Euler degrees, one or more; none leaves the part as it is.
    float _switchRotationTime = 1;   ///< Seconds for each angle; 0.1 or more, less counts as 0.1.
    float _tapToContinueTime = 1;    ///< Seconds in which taps are dropped.
    BoardUpgradeIdentifier _boardUpgradeId;
    float _timer = 0;
    Shared<BoardVariationData> _purchasedVariationData;
};

} // namespace VORN::Tarnox
