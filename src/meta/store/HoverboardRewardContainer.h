/*
 * Declares the board version of a reward container: it overrides all three steps of the base, and
 * keeps the board's identifier beside two optional parts.
 */
#pragma once

#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/ModularRewardContainer.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

class AddedMultiplierWidget;
class HoverboardRenderImage;

class HoverboardRewardContainer final : public ModularRewardContainer {
public:
    void SetData(const RewardItemData& reward) override;
    // ModularRewardWidget calls this before SetData, and again for the current container when its
    // own render elements are set.
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) override;
    void Cleanup() override;

private:
    VORN_REFLECTED;

    Ref<HoverboardRenderImage> _hoverboardRenderImage; ///< May be unset.
    Ref<AddedMultiplierWidget> _multiplierWidget;      ///< May be unset.
    BoardUpgradeIdentifier _boardIdentifier;
};

} // namespace VORN::Tarnox
