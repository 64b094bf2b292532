/*
 * Shows a character or one of its outfits as a reward, with its picture, score multipliers and
 * name. `SetData` takes the outfit id from the reward and feeds each part that is set; the render
 * calls are passed on to the picture alone.
 */
#include "meta/store/CharacterRewardContainer.h"

#include "core/Reflect.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/preview/CharacterRenderImage.h"
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppManagers.h"
#include "ui/localization/LocalizationHelper.h"

namespace VORN::Tarnox {

void CharacterRewardContainer::SetData(const RewardItemData& reward) {
    ModularRewardContainer::SetData(reward);
    _characterIdentifier = reward.GetCharacterOutfitId();
    if (_characterRenderImage)
        _characterRenderImage->ShowCharacter(_characterIdentifier, _characterVisualMode, true);
    if (_multiplierWidget) {
        // The multipliers belong to the character, not the outfit; without a character id there is
        // nothing to look up.
        if (_characterIdentifier.Character.empty())
            _multiplierWidget->Hide();
        else
            _multiplierWidget->SetMultipliers(
                AppManagers::ScoreMultiplier().GetCharacterMultipliers(_characterIdentifier.Character));
    }
    // The name comes last, so a slot that hides it still has its picture and multipliers.
    if (HideNameIfAsked())
        return;
    // The default outfit goes by the character's name, another by its own. The functions hold
    // copies of the ids, so a later `SetData` does not change what they return.
    if (_characterIdentifier.IsDefault())
        SetNameText(
            [character = _characterIdentifier.Character] { return LocalizationHelper::GetCharacterName(character); });
    else
        SetNameText([id = _characterIdentifier] { return LocalizationHelper::GetOutfitName(id.Character, id.Outfit); });
}

void CharacterRewardContainer::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    if (_characterRenderImage)
        _characterRenderImage->SetRenderElements(std::move(renderCamera), std::move(modelRoot));
}

void CharacterRewardContainer::Cleanup() {
    if (_characterRenderImage)
        _characterRenderImage->Cleanup();
}

VORN_REFLECT(CharacterRewardContainer, ModularRewardContainer) {
    FIELDS(_characterVisualMode, _characterRenderImage, _multiplierWidget);
}

} // namespace VORN::Tarnox
