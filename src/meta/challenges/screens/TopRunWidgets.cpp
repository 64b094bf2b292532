/*
 * Fills the visible parts of the Top Run list: bracket sections, player rows, medals and the
 * reward tooltip behind a section's info button. `TopRunBracketWidget::SetData` reads a bracket's
 * rewards and limits from the group and gives them to the info button, which keeps them until a
 * click. The click packs them into a `TopRunRewardsTooltipData` and asks the tooltip manager for
 * the bubble, whose `OnInitialize` turns them into reward widgets and texts. Label texts are
 * passed as functions that read the owner's members, so those members must be in place before a
 * text is evaluated.
 */
#include "meta/challenges/screens/TopRunWidgets.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/multipliers/MultiplierWidgets.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "ui/UIHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/Localized.h"
#include "ui/widgets/Utilities.h"

namespace VORN::Tarnox {

const TopRunBracketConfig* TopRunBracketVisuals::FindBracketConfig(std::string_view bracketId) const {
    // A linear search in which the first of several configs with the same id wins. The pointer
    // refers into `_bracketConfigs`, so it is valid only as long as that vector is not changed.
    const auto found = std::ranges::find(_bracketConfigs, bracketId, &TopRunBracketConfig::BracketId);
    return found != _bracketConfigs.end() ? &*found : nullptr;
}

void TopRunMedalWidget::SetMedalSprite(Shared<Sprite> medalSprite) {
    // The null test has to come before the move below, which empties `medalSprite`; afterwards the
    // medal would always be hidden.
    Owner().SetActive(medalSprite != nullptr);
    if (_medalImage)
        _medalImage->SetSprite(std::move(medalSprite));
}

void TopRunScoreWidget::BuildWidget(Shared<TournamentMetaPlayer> metaPlayer, int position) {
    ScoreWidget::BuildWidget(metaPlayer, position);
    // The base call comes first because the score is taken from `_metaPlayer`, not from the
    // parameter, which was handed to the base.
    if (_playerScoreText && _metaPlayer)
        _playerScoreText->SetValue(_metaPlayer->scores.current);
}

void TopRunScoreWidget::OnEnable() {
    if (_refreshOnEnable)
        RefreshWidget();
}

void TopRunScoreWidget::SetupMedal(Shared<Sprite> medalSprite, Callback showMedalInfo) {
    if (_playerMedal)
        _playerMedal->SetMedalSprite(std::move(medalSprite));
    // Set whether or not the row has a medal widget, so a reused row drops the callback of its
    // previous player.
    _medalClickedCallback = std::move(showMedalInfo);
}

// Hides the medal, as a null sprite deactivates its widget, and makes medal clicks do nothing. The
// multiplier is left as it is.
void TopRunScoreWidget::Clear() {
    if (_playerMedal)
        _playerMedal->SetMedalSprite(nullptr);
    _medalClickedCallback = nullptr;
}

void TopRunScoreWidget::SetupMultiplier(Callback showMultiplierInfo) {
    if (!_multiplierWidget)
        return;
    // Call this after `BuildWidget`: the multiplier is that of the player the row holds at this
    // moment, or 0 without one.
    _multiplierWidget->SetMultiplier(_metaPlayer ? _metaPlayer->GetMultiplier() : 0);
    _multiplierClickedCallback = std::move(showMultiplierInfo);
}

void TopRunScoreWidget::HandleOnMedalClicked() {
    // The player is looked up at the click, so the callback gets the one the row shows now. An
    // unset popup anchor falls back to the row's transform.
    if (_medalClickedCallback && _metaPlayer)
        _medalClickedCallback(_metaPlayer, _medalPopupAnchor ? *_medalPopupAnchor : GetTransform());
}

void TopRunScoreWidget::HandleOnMultiplierClicked() {
    if (_multiplierClickedCallback && _metaPlayer)
        _multiplierClickedCallback(_metaPlayer, _multiplierPopupAnchor ? *_multiplierPopupAnchor : GetTransform());
}

std::string TopRunBracketRewardTooltip::GetTitle() const {
    const LocalizationManager& texts = AppManagers::Localization();
    const std::string name = TooltipData ? texts.GetString(TooltipData->BracketNameKey) : std::string();
    // The name is localized first and then put in capitals, so the upper case applies to the
    // translated text and not to the key.
    return texts.FormatString(RewardPopoverHeaderAllCaps, ToUpper(name));
}

std::string TopRunBracketRewardTooltip::GetDescription() const {
    if (!TooltipData)
        return {};
    const LocalizationManager& texts = AppManagers::Localization();
    std::string points;
    // Each half of the description is left empty when its limit is not set. A `ThreshHold` of 500
    // gives the points text with a coloured 500, while 0 gives none. A `MaxUsers` of 1 picks the
    // singular key, 30 the plural one, and 0 gives no player text.
    if (TooltipData->ThreshHold > 0)
        points =
            texts.FormatPlural(RewardPopoverScorePointsKey, TooltipData->ThreshHold,
                               UIHelper::ColorText(std::to_string(TooltipData->ThreshHold), _descriptionPointsColor));
    std::string players;
    if (TooltipData->MaxUsers >= 1)
        players = texts.FormatString(
            TooltipData->MaxUsers > 1 ? RewardPopoverMaxUsersKeyPlural : RewardPopoverMaxUsersKeySingular,
            _descriptionMaxUsersColor.ToHex(), TooltipData->MaxUsers, texts.GetString(TooltipData->BracketNameKey));
    return points + " " + players;
}

void TopRunBracketRewardTooltip::OnInitialize(const Shared<TopRunRewardsTooltipData>& data) {
    // The widgets stay with the tooltip and are reused, so that nothing that they spawned is destroyed under a pool.
    size_t shown = 0;
    for (const Shared<RewardItemData>& reward : data->Rewards) {
        // A skipped reward does not advance `shown`, so the widgets in use stay at the front of
        // the vector without gaps.
        if (!reward || !_rewardInfoWidgetTemplate || !_spawner)
            continue;
        // Spawns only when the kept widgets run out. Opening with three rewards spawns three;
        // opening next with one reuses index 0, and the loop below hides indexes 1 and 2.
        if (shown == _rewardInfoWidgets.size())
            _rewardInfoWidgets.push_back(_spawner->Spawn(_rewardInfoWidgetTemplate));
        const Ref<BaseRewardWidget>& widget = _rewardInfoWidgets[shown++];
        if (!widget)
            continue;
        widget->Owner().SetActive(true);
        widget->SetData(*reward);
    }
    for (size_t index = shown; index < _rewardInfoWidgets.size(); ++index)
        if (_rewardInfoWidgets[index])
            _rewardInfoWidgets[index]->Owner().SetActive(false);
    SetTexts();
}

void TopRunBracketRewardTooltip::SetTexts() {
    // The functions capture `this` and read `TooltipData` when they run, not when they are set.
    if (_titleLocalized)
        _titleLocalized->SetText([this] { return GetTitle(); });
    if (_descriptionLocalized)
        _descriptionLocalized->SetText([this] { return GetDescription(); });
}

void TopRunBracketRewardTooltip::OnDisable() {
    SimpleTooltip::OnDisable();
    // Hidden but kept in the vector; the next `OnInitialize` activates again as many as it has
    // rewards for.
    for (const Ref<BaseRewardWidget>& widget : _rewardInfoWidgets)
        if (widget)
            widget->Owner().SetActive(false);
}

void TopRunBracketInfoButtonController::SetData(std::string bracketName, int64_t bracketThreshold, int maxUsers,
                                                const RewardList* rewards, Ref<Transform> tooltipContainer) {
    // A null list and an empty one are treated alike: the button disappears and the stored values
    // are not touched.
    if (!rewards || rewards->empty()) {
        Owner().SetActive(false);
        return;
    }
    _bracketName = std::move(bracketName);
    _bracketThreshold = bracketThreshold;
    _maxUsers = maxUsers;
    // The list is copied, so a later click does not depend on the caller's pointer still being
    // valid.
    _rewards = *rewards;
    _tooltipContainer = std::move(tooltipContainer);
}

void TopRunBracketInfoButtonController::ButtonClicked() {
    auto data = New<TopRunRewardsTooltipData>();
    data->Rewards = _rewards;
    data->BracketNameKey = _bracketName;
    data->ThreshHold = _bracketThreshold;
    data->MaxUsers = _maxUsers;
    // The button's own transform stands in for an unset `_rectTransform`, and the anchor in turn
    // stands in for an unset tooltip container.
    Transform& anchor = _rectTransform ? *_rectTransform : GetTransform();
    AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::TopRunBracketReward, anchor,
                                             _tooltipContainer ? *_tooltipContainer : anchor, std::move(data));
}

void TopRunBracketWidget::SetData(const std::string& bracketId, const TopRunGroup& activeTopRun,
                                  Ref<Transform> tooltipContainer) {
    // Stored before the label is set, because `GetLocalizedName` reads this member.
    _bracketNameKey = TopRunManager::GetBracketName(bracketId);
    if (_bracketNameLabel)
        _bracketNameLabel->SetText([this] { return GetLocalizedName(); });
    const RewardList* rewards = activeTopRun.TryGetBracketRewards(bracketId);
    // An unknown bracket is logged and leaves the info button as it was; the section's name has
    // already been set.
    if (!rewards) {
        AppLegacyLoggers::Instance().UI.Error("Bracket " + bracketId + " does not exist on this tournament");
        return;
    }
    if (_infoButtonController)
        _infoButtonController->SetData(_bracketNameKey, activeTopRun.GetCurrentBracketEntryCondition(bracketId),
                                       activeTopRun.GetCurrentBracketMaxUsers(bracketId), rewards,
                                       std::move(tooltipContainer));
}

std::string TopRunBracketWidget::GetLocalizedName() const {
    return AppManagers::Localization().GetString(_bracketNameKey);
}

VORN_REFLECT(TopRunBracketConfig) {
    // The `SerializedAs` strings are the names used in stored data, so a member can be renamed as
    // long as its string stays the same.
    FIELD(BracketId, SerializedAs("bracketId"));
    FIELD(BracketTemplate, SerializedAs("bracketTemplate"));
    FIELD(MedalSprite, SerializedAs("medalSprite"));
    FIELD(MedalModelTemplate, SerializedAs("medalModelTemplate"));
}

VORN_REFLECT(TopRunBracketVisuals, Component) {
    FIELDS(_bracketConfigs);
}

VORN_REFLECT(TopRunMedalWidget, Component) {
    FIELDS(_medalImage);
}

VORN_REFLECT(TopRunScoreWidget, ScoreWidget<TournamentMetaPlayer>) {
    FIELDS(_playerMedal, _medalPopupAnchor, _multiplierPopupAnchor, _multiplierWidget, _refreshOnEnable);
    METHODS(HandleOnMedalClicked, HandleOnMultiplierClicked);
}

// `_rewardInfoWidgets` is not listed, as `OnInitialize` fills it at run time.
VORN_REFLECT(TopRunBracketRewardTooltip, SimpleTooltip<TopRunRewardsTooltipData>) {
    FIELDS(_titleLocalized, _descriptionLocalized, _descriptionPointsColor, _descriptionMaxUsersColor,
           _rewardInfoWidgetTemplate, _spawner);
}

VORN_REFLECT(TopRunBracketInfoButtonController, Component) {
    FIELDS(_rectTransform);
    METHODS(ButtonClicked);
}

VORN_REFLECT(TopRunBracketWidget, Component) {
    FIELDS(_bracketNameLabel, _playerScoreTemplate, _playerScoreRoot, _infoButtonController);
}

} // namespace VORN::Tarnox
