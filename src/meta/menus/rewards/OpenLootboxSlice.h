#pragma once

#include "core/Routine.h"
#include "engine/scene/EngineEvent.h"
#include "engine/ui/input/PointerEvents.h"
#include "meta/menus/rewards/CharacterEventRewardInfoWidget.h"
#include "meta/menus/rewards/MenuLootboxController.h"
#include "meta/menus/rewards/RewardSlice.h"
#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/economy/Currency.h"
#include "records/economy/RewardItemData.h"

namespace VORN {
class Animator;
}

namespace VORN::Tarnox {

class RichTextLocalized;
struct LootBoxData;
struct PendingLootboxItem;

/// Tells a press and a release on its area, for a screen that acts on both.
class PressArea final : public Component, public IPressHandler {
public:
    void OnPointerDown(const PointerEventData&) override { _onPointerDown.Raise(); }
    void OnPointerUp(const PointerEventData&) override { _onPointerUp.Raise(); }

private:
    VORN_REFLECTED;

    EngineEvent<> _onPointerDown;
    EngineEvent<> _onPointerUp;
};

/// The screen "ui_open_lootbox_view": a press squeezes the box, the release opens it (the box leaves the wallet's
/// queue and its roll is paid), the reward appears with its details, and a tap goes on to the next pending box or
/// closes. Tokens that now pay for a character buy it, and its screen opens on top. Its clock runs on real time.
class OpenLootboxSlice final : public RewardSlice {
public:
    enum class ScreenState { ClosedBox, SqueezingBox, OpeningBox, OpenBox, Done, Exiting, ShowingAdditionalReward };

    static constexpr const char* TapToContinueKey = "ui.openLootbox.tapToContinue";
    static constexpr const char* TapToOpenKey = "ui.openLootbox.tapToOpen";

    void PrepareShow() override;
    void PrepareHide() override;
    void UpdateContext() override;
    void UpdateSlice() override;
    void SetData(const RewardSliceStateInfo& stateInfo) override;
    void SetLootBoxData(const PendingLootboxItem& lootBox);

    void OnTapPointerDown();
    void OnTapPointerUp();
    void OnPrizesButtonClicked();
    void ExitView();

    ScreenState State() const { return _currentState; }
    /// The box on show; null when there is none.
    const Shared<LootBoxData>& LootBox() const { return _lootBoxData; }

private:
    VORN_REFLECTED;

    void ProcessLootBox();
    void ShowCharacterHuntLine();
    void SqueezeBox();
    void OpenBox();
    void SpeedUp();
    void EndFlow();
    void ShowNextLootboxOrExit();
    void HandleBoxOpened(const Shared<PendingLootboxItem>& openedLootbox, const RewardList& rewards);
    void HandleCharacterUnlocked(const CharacterOutfitIdentifier& characterOutfit);
    void HandleRewardMultiplied();
    void SetHint(const char* key);
    void DestroyBoxModel();
    /// Nothing was opened: the screen only offers to go on.
    void SkipToContinue();
    Routine EndFlowWhenReady();

    Ref<Transform> _lootboxRoot;
    Ref<RichTextLocalized> _tapToContinueText;
    Ref<CharacterEventRewardInfoWidget> _characterEventWidget;
    Ref<SceneObject> _lootBoxStars;
    Ref<SceneObject> _multipliedRewardStars;
    float _rewardDetailsDisplayTime = 1.0f; ///< Clock seconds from the opening to the details.
    float _speedUpDelay = 0.6f;             ///< Clock seconds after the opening from which a release hurries it.
    float _animatorBoostSpeed = 2.0f;       ///< The clock's and the reward animation's rate once hurried.
    float _tapToContinueTextDelay = 0.3f;   ///< Clock seconds from the details to the continue hint.
    float _tapToContinueDelay = 0.3f;       ///< Clock seconds from the hint to the first continue taken.
    EngineEvent<> _onLootboxSqueeze;
    EngineEvent<> _onLootboxOpen;
    EngineEvent<> _onAllowTapToContinue;
    EngineEvent<> _onShowNextLootbox;
    EngineEvent<> _onContinue; ///< Each continue tap that the screen takes.

    Ref<MenuLootboxController> _lootboxInstance;
    ScreenState _currentState = ScreenState::ClosedBox;
    Shared<LootBoxData> _lootBoxData;
    RewardOrigin _lootBoxDataOrigin = RewardOrigin::Default;
    bool _goThroughQueue = false;
    Ref<Animator> _currentAnimator;
    float _stateTime = 0;
    float _speed = 1;
    bool _hasTouch = false;
    Shared<RewardItemData> _lootboxReward;
    CurrencyType _rewardCurrencyType = CurrencyType::None;
};

} // namespace VORN::Tarnox
