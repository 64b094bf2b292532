/*
 * Declares the reward slot that shows a character in a chosen outfit.
 */
#pragma once

#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/ModularRewardContainer.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

class AddedMultiplierWidget;
class CharacterRenderImage;
enum class OutfitVisualMode;

class CharacterRewardContainer final : public ModularRewardContainer {
public:
    void SetData(const RewardItemData& reward) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) override;
    void Cleanup() override;

private:
    VORN_REFLECTED;

    // The enum is only declared above, so its enumerators cannot be named here; a scoped enum has
    // `int` beneath it unless told otherwise, which lets it be initialised from a number.
    OutfitVisualMode _characterVisualMode{1};
    Ref<CharacterRenderImage> _characterRenderImage; ///< May be unset.
    Ref<AddedMultiplierWidget> _multiplierWidget;    ///< May be unset.
    CharacterOutfitIdentifier _characterIdentifier;
};

} // namespace VORN::Tarnox
