/*
 * Presents a newly won character or outfit. SetData hides the model, blanks the name and starts
 * the load, and the load callback then reveals the model with its name, unlock idle and sound.
 * PrepareShow restarts the tap timer and switches the season hunt decoration, while PrepareHide
 * cleans the load request. Closing depends on the timer alone, so a failed load cannot hold the
 * player here.
 */
#include "meta/crew/screens/GetCharacterSlice.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/signals/EventChannel.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "meta/rewards/season/SeasonHuntRewardStateInfo.h"
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/crew/BoardData.h"
#include "records/crew/BoardVariationData.h"
#include "records/crew/CharacterData.h"
#include "records/crew/CharacterDataCollection.h"
#include "records/economy/RewardItemData.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/RichTextLocalized.h"

#include <cmath>

namespace VORN::Tarnox {

void GetCharacterSlice::PrepareShow() {
    BaseRewardSlice::PrepareShow();
    _timer = 0;
    // The payload's type alone decides: a season hunt state brings the title and token, any other
    // reward hides the title.
    const bool seasonHunt = static_cast<bool>(Payload<SeasonHuntRewardStateInfo>());
    // Set in both directions, so a title left on by an earlier season hunt reward does not stay
    // for an ordinary one.
    if (_seasonHuntTitle)
        _seasonHuntTitle->SetActive(seasonHunt);
    if (seasonHunt && _tokenImageLoader)
        _tokenImageLoader->LoadToken();
    ListenToBackKey([this] { OnTapToContinue(); });
}

void GetCharacterSlice::SetData(const RewardSliceStateInfo& stateInfo) {
    _displayedCharacter = CharacterOutfitIdentifier::FromID(stateInfo.RewardData ? stateInfo.RewardData->ID : "");
    // Hidden until HandleCharacterLoaded, so the model of an earlier reward is not seen while the
    // new one loads.
    if (_characterModel)
        _characterModel->Owner().SetActive(false);
    // Blanks the earlier name at once; if the lookup below fails, the label stays empty.
    if (_outfitNameLabel)
        _outfitNameLabel->SetText([] { return std::string(); });
    const auto characters = GameDataManager::Instance().Characters();
    const Shared<CharacterData> character =
        characters ? characters->GetCharacter(_displayedCharacter.Character) : nullptr;
    // A character that the game data lacks, as a mail may name, shows nothing; the tap still closes.
    if (!character || character->Outfits.empty() || !_characterModel) {
        AppLegacyLoggers::Instance().UI.Error("No character data found for " + _displayedCharacter.ToString() + ".");
        return;
    }
    const std::string firstOutfit = character->GetDefaultOutfitId();
    // An id without an outfit and one naming the first outfit both count as winning the character.
    // With "classic" first, an empty outfit becomes "classic" and the label shows the character's
    // name, whereas "neon" shows the outfit's name.
    _isDefaultOutfit = _displayedCharacter.Outfit.empty() || _displayedCharacter.Outfit == firstOutfit;
    // The load needs a concrete outfit, so an empty one is replaced here.
    if (_isDefaultOutfit)
        _displayedCharacter.Outfit = firstOutfit;
    _characterModel->EnableFallback = true;
    _characterModel->LoadAndShowCharacter(_displayedCharacter.Character, _displayedCharacter.Outfit,
                                          OutfitVisualMode::Idle, true,
                                          {this, &GetCharacterSlice::HandleCharacterLoaded});
}

void GetCharacterSlice::HandleCharacterLoaded() {
    if (_outfitNameLabel)
        _outfitNameLabel->SetText([id = _displayedCharacter, isDefault = _isDefaultOutfit] {
            return isDefault ? LocalizationHelper::GetCharacterName(id.Character)
                             : LocalizationHelper::GetOutfitName(id.Character, id.Outfit);
        });
    if (_characterModel) {
        // SetData left the object inactive, so it is turned on before its idles are triggered.
        _characterModel->Owner().SetActive(true);
        _characterModel->TriggerUnlockOutfitIdles();
    }
    if (_eventLibrary && _eventLibrary->PlayNewHighScoreEvent)
        _eventLibrary->PlayNewHighScoreEvent->Raise();
}

void GetCharacterSlice::UpdateSlice() {
    BaseRewardSlice::UpdateSlice();
    // Unscaled time keeps the wait the same length when the game's time scale is changed.
    _timer += Time::UnscaledDeltaTime();
}

void GetCharacterSlice::OnTapToContinue() {
    if (_timer <= _tapToContinueTime)
        return;
    CloseView();
}

void GetCharacterSlice::PrepareHide() {
    BaseRewardSlice::PrepareHide();
    // The player can leave before the load ends, since taps look only at the timer, so a request
    // may still be open here.
    if (_characterModel)
        _characterModel->CleanLoadRequest();
}

VORN_REFLECT(GetCharacterSlice, BaseRewardSlice) {
    FIELDS(_characterModel, _outfitNameLabel, _seasonHuntTitle, _tokenImageLoader, _tapToContinueTime);
    METHOD(OnTapToContinue);
}

} // namespace VORN::Tarnox
