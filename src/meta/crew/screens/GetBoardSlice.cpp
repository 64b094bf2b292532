/*
 * Presents a newly won board or board upgrade under the selected character. SetData resolves the
 * reward and starts a chain of loads: first the rider, then the board in the first callback, then
 * name, sound and animation in the second. The rider's looks stay hidden until that last step. A
 * timer that starts at zero in PrepareShow drives both the turning part and the moment from which
 * a tap may close the screen.
 */
#include "meta/crew/screens/GetBoardSlice.h"

#include <cmath>

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/signals/EventChannel.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "meta/rewards/season/SeasonHuntRewardStateInfo.h"
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/crew/BoardData.h"
#include "records/crew/BoardDataCollection.h"
#include "records/crew/BoardVariationData.h"
#include "records/crew/CharacterData.h"
#include "records/economy/RewardItemData.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

void GetBoardSlice::PrepareShow() {
    BaseRewardSlice::PrepareShow();
    _timer = 0;
    // The back key takes the same route as a tap, so it too is dropped until the wait is over.
    ListenToBackKey([this] { OnTapToContinue(); });
}

void GetBoardSlice::SetData(const RewardSliceStateInfo& stateInfo) {
    // Missing reward data becomes an empty id, which then goes through the same lookup as a real
    // one.
    _boardUpgradeId = BoardUpgradeIdentifier::FromID(stateInfo.RewardData ? stateInfo.RewardData->ID : "");
    // Cleared so that a plain board never keeps the variation of an upgrade shown earlier.
    _purchasedVariationData = nullptr;
    if (_localizedBoardName)
        _localizedBoardName->Owner().SetActive(false);
    const auto boards = GameDataManager::Instance().Boards();
    const Shared<BoardData> board = boards ? boards->GetBoard(_boardUpgradeId.Board) : nullptr;
    // Looked up for upgrades only; a default id means that the board itself is the reward.
    if (board && !_boardUpgradeId.IsDefault())
        _purchasedVariationData = BoardsManager::GetBoardVariationData(_boardUpgradeId);
    // A board, or an upgrade, that the game data lacks shows nothing; the tap still closes.
    if (!board || (!_boardUpgradeId.IsDefault() && !_purchasedVariationData) || !_characterModel) {
        AppLegacyLoggers::Instance().UI.Error("No board data found for " + _boardUpgradeId.ToString() + ".");
        if (_characterModel)
            ShowRider(false);
        return;
    }
    const CharacterOutfitIdentifier rider = CharactersManager::SelectedCharacter();
    // The rider's looks stay away until the board is under it: its loading shows the menu character itself again.
    ShowRider(false);
    _characterModel->EnableFallback = true;
    _characterModel->LoadAndShowCharacter(rider.Character, rider.Outfit, OutfitVisualMode::Menu, false,
                                          {this, &GetBoardSlice::HandleCharacterLoaded});
}

void GetBoardSlice::HandleCharacterLoaded() {
    // The board appears with the upgrades now active on it, which need not include the one being
    // rewarded.
    const std::vector<std::string> upgrades = BoardsManager::GetBoardActiveUpgrades(_boardUpgradeId.Board);
    _characterModel->LoadAndShowHoverboard(_boardUpgradeId.Board, upgrades, {this, &GetBoardSlice::HandleBoardLoaded});
}

void GetBoardSlice::ShowRider(bool show) const {
    // The caller must have a character model; the graphics may be absent, and then nothing
    // happens.
    if (const Ref<CharacterGraphics> graphics = _characterModel->CharacterGraphics())
        graphics->Owner().SetActive(show);
}

void GetBoardSlice::HandleBoardLoaded() {
    ShowRider(true);
    _characterModel->PrepareForHoverboardPreview();
    if (_localizedBoardName) {
        _localizedBoardName->Owner().SetActive(true);
        // Captures copies, so the text function does not depend on the slice's members later. The
        // variation is null only for a default id, whose branch does not use it, because SetData
        // stops when an upgrade has none.
        _localizedBoardName->SetText([id = _boardUpgradeId, variation = _purchasedVariationData] {
            return id.IsDefault() ? LocalizationHelper::GetBoardName(id.Board)
                                  : LocalizationHelper::GetBoardPowerName(variation.get());
        });
    }
    if (_eventLibrary && _eventLibrary->PlayNewHighScoreEvent)
        _eventLibrary->PlayNewHighScoreEvent->Raise();
    _characterModel->PlayHoverboardUnlockAnimation();
}

void GetBoardSlice::UpdateSlice() {
    BaseRewardSlice::UpdateSlice();
    _timer += Time::UnscaledDeltaTime();
    // An empty list must stop here, as the index below is taken modulo its size.
    if (_targetAngles.empty() || !_rotatingTransform)
        return;
    const float period = std::max(_switchRotationTime, 0.1f);
    // Jumps from angle to angle without blending and wraps around. With a period of 1 and three
    // angles, a timer of 4.5 gives floor 4, and 4 % 3 picks index 1.
    const auto index = static_cast<size_t>(std::floor(_timer / period)) % _targetAngles.size();
    _rotatingTransform->SetEulerAngles(_targetAngles[index]);
}

void GetBoardSlice::OnTapToContinue() {
    // A tap at exactly the limit is still dropped: with the default of 1 second, 1.0 is ignored
    // and 1.01 closes.
    if (_timer <= _tapToContinueTime)
        return;
    CloseView();
}
VORN_REFLECT(GetBoardSlice, BaseRewardSlice) {
    // Lists the references and tuning values; state built at run time, such as the timer and the
    // reward id, stays out.
    FIELDS(_characterModel, _localizedBoardName, _rotatingTransform, _targetAngles, _switchRotationTime,
           _tapToContinueTime);
    METHOD(OnTapToContinue);
}

} // namespace VORN::Tarnox
