/*
 * Passes a reward to the render image that matches its type, while the render elements and the
 * cleanup go to both images, whichever of them drew last.
 */
#include "meta/crew/widgets/RewardItemCrewModels.h"

#include "core/Reflect.h"
#include "meta/crew/preview/CharacterRenderImage.h"
#include "meta/crew/preview/HoverboardRenderImage.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

void RewardItemCrewModels::Show(const RewardItemData& reward) {
    // The image is tested together with the type, so a reward of another kind, or one whose image
    // is unset, falls through without drawing. Nothing is cleaned up here: a model from an earlier
    // call is left to Cleanup.
    if (reward.Type == RewardType::Character && _characterRenderImage)
        _characterRenderImage->ShowCharacter(reward.GetCharacterOutfitId(), _characterVisualMode, true);
    else if (reward.Type == RewardType::Hoverboard && _hoverboardRenderImage)
        _hoverboardRenderImage->ShowBoard(reward.GetBoardUpgradeId());
}

void RewardItemCrewModels::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    if (_characterRenderImage)
        _characterRenderImage->SetRenderElements(renderCamera, modelRoot);
    if (_hoverboardRenderImage)
        _hoverboardRenderImage->SetRenderElements(renderCamera, modelRoot);
}

void RewardItemCrewModels::Cleanup() {
    if (_characterRenderImage)
        _characterRenderImage->Cleanup();
    if (_hoverboardRenderImage)
        _hoverboardRenderImage->Cleanup();
}

VORN_REFLECT(RewardItemCrewModels, RewardItemPart) {
    FIELDS(_characterVisualMode, _characterRenderImage, _hoverboardRenderImage);
}

} // namespace VORN::Tarnox
