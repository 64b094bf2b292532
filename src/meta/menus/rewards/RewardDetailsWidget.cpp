/*
 * Fills the text panel for one reward and pays the extra amount earned by a watched video. SetData
 * stores the multiplier, lets ShowRewardDetails pick the layout by reward type, and then sets up
 * or hides the video offer. The offer reports back through events: success grants the extra
 * through the rewards manager and switches from the details root to the multiplier root, failure
 * returns to the details. DisplayedReward and _currentMultiplier link the two halves, so SetData
 * has to run before an offer can pay out correctly. Cleanup ends the cycle by dismissing the offer
 * and dropping the event bindings.
 */
#include "meta/menus/rewards/RewardDetailsWidget.h"
#include "meta/menus/rewards/RewardMultiplierAdWatchingControl.h"

#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/signals/EventChannel.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/WalletModel.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

namespace {

using OptionalParts::SetActive;

// Takes the text as a provider, a callable that yields the string, and skips a label that is not
// assigned. The providers passed in below capture copies of their values, so they stay valid after
// the method that built them has returned.
void SetText(const Ref<RichTextLocalized>& label, BaseLocalized::TextProvider text) {
    if (label)
        label->SetText(std::move(text));
}

std::string Grouped(int value) {
    return LocalizationExtensions::ToFormattedNumber(value);
}

// Maps a reward's ID to its multiplier kind by exact comparison. An ID that matches none of the
// four constants gives None, which callers pass on like any other kind.
ScoreMultiplierType MultiplierKindOf(std::string_view id) {
    using enum ScoreMultiplierType;
    if (id == ScoreMultiplierManager::MultiplierTypePermanent)
        return PermanentMissionSetMultiplier;
    if (id == ScoreMultiplierManager::MultiplierTypeCrew)
        return BonusCrewMultiplier;
    if (id == ScoreMultiplierManager::MultiplierTypeEquipped)
        return EquippedMultiplier;
    if (id == ScoreMultiplierManager::MultiplierTypeRun)
        return InRunMultiplier;
    return None;
}

} // namespace

// The library is fetched when the component is enabled, so the panel must be active before its
// events are needed. Without a system provider it stays null, and the sound and multiplier events
// are skipped.
void RewardDetailsWidget::OnEnable() {
    const auto systems = SystemProvider::Instance();
    _eventLibrary = systems ? systems->GetSystem<LegacyEventLibrary>() : nullptr;
}

// A null reward leaves the details, the multiplier and the video offer as they were; the season
// title below is still updated.
void RewardDetailsWidget::SetData(const Shared<RewardItemData>& reward, bool isSeasonHuntReward,
                                  std::optional<int> multiplier) {
    if (reward) {
        _currentMultiplier = multiplier.value_or(reward->Multiplier);
        // Runs before Initialize because it stores DisplayedReward, which the ad control returns
        // from GetNextVideoReward.
        ShowRewardDetails(reward);
        // Trophies get no video offer, whatever their multiplier.
        if (_currentMultiplier < MinimumMultiplier || reward->Type == RewardType::Trophy) {
            HideAdControl();
        } else if (_adWatchingControl) {
            _adWatchingControl->SetVisualsActive(true);
            // Placements are counted from the smallest multiplier on offer: a multiplier of 2 asks
            // for index 0, a multiplier of 3 for index 1.
            _adWatchingControl->Initialize(
                AdPlacementsManager::GetAdPlacementForMultiplier(_currentMultiplier - MinimumMultiplier));
            // Bound once, however often the details are refreshed.
            Unsubscribe();
            _adWatchingControl->OnAdWatchedSuccess.Add(this, &RewardDetailsWidget::HandleRewardedAdSuccess);
            _adWatchingControl->OnAdWatchedFailed.Add(this, &RewardDetailsWidget::HandleRewardedAdFailure);
            // A request that fails and a video that fails end in the same handler, so the panel
            // reacts alike to both.
            _adWatchingControl->OnAdRequestFailed.Add(this, &RewardDetailsWidget::HandleRewardedAdFailure);
        }
    }
    SetActive(_seasonHuntTitle, isSeasonHuntReward);
    if (isSeasonHuntReward && _seasonHuntImage)
        _seasonHuntImage->LoadToken();
}

// The counterpart of SetData, called while the panel is still active. DisplayedReward keeps its
// value.
void RewardDetailsWidget::Cleanup() {
    if (_eventLibrary && _eventLibrary->StopAllGameAudio)
        _eventLibrary->StopAllGameAudio->Raise();
    if (_adWatchingControl)
        _adWatchingControl->Dismiss();
    Unsubscribe();
}

// Removes this panel's handlers and leaves those of other listeners. It may run when nothing is
// bound, as on the first SetData.
void RewardDetailsWidget::Unsubscribe() {
    if (!_adWatchingControl)
        return;
    _adWatchingControl->OnAdWatchedSuccess.RemoveAll(this);
    _adWatchingControl->OnAdWatchedFailed.RemoveAll(this);
    _adWatchingControl->OnAdRequestFailed.RemoveAll(this);
}

void RewardDetailsWidget::HideAdControl() {
    if (_adWatchingControl)
        _adWatchingControl->SetVisualsActive(false);
}

void RewardDetailsWidget::ShowRewardDetails(const Shared<RewardItemData>& reward) {
    DisplayedReward = reward;
    // The roots are reset before the switch because an earlier reward may have left the multiplier
    // view or the event coins group on show. The type's own method then changes what it needs.
    SetActive(_detailsInfoRoot, true);
    SetActive(_multiplierInfoRoot, false);
    SetActive(_eventCoinsRoot, false);
    SetActive(_sharedGroupRoot, true);
    switch (reward->Type) {
    case RewardType::Currency: ShowCurrencyDetails(*reward); break;
    case RewardType::Trophy: ShowTrophyDetails(*reward); break;
    case RewardType::Hoverboard: ShowBoardDetails(*reward); break;
    case RewardType::City: ShowCityDetails(); break;
    case RewardType::SeasonHuntToken: ShowSeasonTokenDetails(*reward); break;
    case RewardType::ScoreMultiplier: ShowScoreMultiplierDetails(*reward); break;
    default: break;
    }
}

void RewardDetailsWidget::ShowCurrencyDetails(const RewardItemData& reward) {
    SetActive(_rewardHeaderText, false);
    const CurrencyType type = reward.GetCurrencyType();
    const int value = reward.Value;
    // Tokens count towards an outfit, so they get the progress display and a subtitle about what
    // is still missing; other currencies hide the progress.
    if (Currency::IsTokenType(type)) {
        ShowTokenInfo(_rewardText, _rewardSubtitleText, type, value);
        return;
    }
    SetActive(_tokenProgressDisplay, false);
    SetText(_rewardText, [type, value] { return LocalizationHelper::GetCurrencyRewardText(type, value); });
    switch (type) {
    case CurrencyType::Hoverboards:
    case CurrencyType::HeadStarts:
    case CurrencyType::ScoreBoosters:
        SetActive(_rewardSubtitleText, true);
        SetText(_rewardSubtitleText, [type] { return LocalizationHelper::GetCurrencyRewardSubtitle(type); });
        break;
    case CurrencyType::Coins:
    case CurrencyType::Keys: SetActive(_rewardSubtitleText, false); break;
    // Event coins swap the shared group for their own, with a city name and an amount. The
    // featured city is looked up once here and captured, so a later refresh of the text keeps
    // naming the same city.
    case CurrencyType::EventCoins: {
        SetActive(_eventCoinsRoot, true);
        SetActive(_sharedGroupRoot, false);
        SetActive(_rewardSubtitleText, false);
        const std::string city = AppManagers::Cities().GetFeaturedOrBuiltIn();
        SetText(_ecCityText, [city] { return LocalizationHelper::GetCityName(city); });
        SetText(_ecAmountText, [value] {
            return AppManagers::Localization().FormatPlural(EventCoinsAmountKey, value, Grouped(value));
        });
        break;
    }
    default: break;
    }
}

// Shared by the plain and the multiplied view, which pass in their own labels. Progress comes from
// the wallet's balance, not from the value of the reward: value only feeds the description.
void RewardDetailsWidget::ShowTokenInfo(const Ref<RichTextLocalized>& description,
                                        const Ref<RichTextLocalized>& subtitle, CurrencyType tokenType, int value) {
    const auto wallet = AppManagers::Profiles().Current->Wallet;
    // Without a wallet the balance counts as 0. The price is filled in by the lookup below through
    // its reference parameter.
    const int current = wallet ? wallet->GetCurrency(tokenType) : 0;
    int price = 0;
    const CharacterOutfitIdentifier next = AppManagers::Characters().GetNextTokenUnlockableOutfit(tokenType, price);
    SetActive(subtitle, true);
    // Progress is capped at the price. With a price of 50, a balance of 30 shows 30/50 and 20
    // missing, while a balance of 70 shows 50/50 and the unlocked text.
    int progress = price;
    if (current < price) {
        progress = current;
        SetText(subtitle, [tokenType, missing = price - current, next] {
            return LocalizationHelper::GetTokenCollectToUnlockText(tokenType, missing, next.Character, next.Outfit);
        });
    } else {
        SetText(subtitle,
                [next] { return LocalizationHelper::GetCharacterOutfitUnlockedText(next.Character, next.Outfit); });
    }
    if (_tokenProgressDisplay) {
        _tokenProgressDisplay->SetTokenPrice(Currency(tokenType, price), progress, "{0}/{1}");
        SetActive(_tokenProgressDisplay, true);
    }
    SetText(description, [tokenType, value] { return LocalizationHelper::GetCurrencyRewardText(tokenType, value); });
}

void RewardDetailsWidget::ShowTrophyDetails(const RewardItemData& reward) {
    SetActive(_rewardHeaderText, true);
    SetText(_rewardText, [id = reward.ID] { return LocalizationHelper::GetTrophyName(id); });
    SetActive(_rewardSubtitleText, true);
    SetActive(_tokenProgressDisplay, false);
    // SetData hides the offer for trophies too, but ShowRewardDetails is public and can get here
    // without it.
    HideAdControl();
}

void RewardDetailsWidget::ShowBoardDetails(const RewardItemData& reward) {
    SetActive(_rewardHeaderText, false);
    SetActive(_tokenProgressDisplay, false);
    SetActive(_rewardSubtitleText, false);
    // Two lines: the unlocked message, then the board's name. The upgrade part of the identifier
    // is not shown.
    SetText(_rewardText, [board = reward.GetBoardUpgradeId().Board] {
        return Format("{0}\n{1}", AppManagers::Localization().GetString(BoardUnlockedKey),
                      LocalizationHelper::GetBoardName(board));
    });
}

// A city is shown without text from this panel, so the labels are hidden rather than filled.
void RewardDetailsWidget::ShowCityDetails() {
    SetActive(_rewardHeaderText, false);
    SetActive(_tokenProgressDisplay, false);
    SetActive(_rewardSubtitleText, false);
    SetActive(_rewardText, false);
}

void RewardDetailsWidget::ShowSeasonTokenDetails(const RewardItemData& reward) {
    SetActive(_sharedGroupRoot, true);
    SetActive(_rewardHeaderText, false);
    SetActive(_tokenProgressDisplay, false);
    // Switched on explicitly because ShowCityDetails may have hidden it for an earlier reward.
    SetActive(_rewardText, true);
    SetActive(_rewardSubtitleText, true);
    const int value = reward.Value;
    SetText(_rewardText,
            [value] { return AppManagers::Localization().FormatString(SeasonHuntTokensRewardText, Grouped(value)); });
    // The subtitle receives the plain number, while the title above receives it already formatted
    // as text.
    SetText(_rewardSubtitleText,
            [value] { return AppManagers::Localization().FormatString(SeasonHuntTokensRewardSubtitle, value); });
}

void RewardDetailsWidget::ShowScoreMultiplierDetails(const RewardItemData& reward) {
    SetActive(_sharedGroupRoot, true);
    SetActive(_rewardHeaderText, false);
    SetActive(_tokenProgressDisplay, false);
    SetActive(_rewardText, true);
    SetActive(_rewardSubtitleText, true);
    const ScoreMultiplierType kind = MultiplierKindOf(reward.ID);
    // More than display: this registers the gained multiplier with its manager, and does so on
    // each call. Refreshing the details of such a reward therefore repeats the registration.
    AppManagers::ScoreMultiplier().AddOrSetGainedMultiplier(reward.Value, kind);
    SetText(_rewardText, [kind] { return LocalizationHelper::GetScoreMultiplierSubtitleText(kind); });
    SetText(_rewardSubtitleText, [kind, value = reward.Value] {
        return LocalizationHelper::GetScoreMultiplierDescriptionText(kind, value);
    });
}

void RewardDetailsWidget::HandleRewardedAdSuccess(const Shared<RewardItemData>& reward) {
    if (!reward)
        return;
    // Pays what the multiplier adds on top of the base amount. For 50 coins at a multiplier of 3
    // the extra is 50 * 2 = 100. The lower bound of 1 keeps a multiplier of 1 or less from
    // yielding nothing or a negative amount. The extra itself carries a multiplier of 1, so it is
    // not multiplied again.
    const auto extra =
        New<RewardItemData>(reward->Type, reward->ID, reward->Value * std::max(1, _currentMultiplier - 1), 1);
    AppManagers::Rewards().AddRewardToWallet(
        extra, _currentMultiplier > 1 ? RewardOrigin::BoxDuplication : RewardOrigin::RewardedVideo, false);
    // Comes after the grant because the token view reads its progress from the wallet.
    ShowMultiplierRewardInfo(*reward);
    if (_eventLibrary && _eventLibrary->OnRewardMultiplier)
        _eventLibrary->OnRewardMultiplier->Raise();
    if (_eventLibrary && _eventLibrary->PlayPlingAudioEvent)
        _eventLibrary->PlayPlingAudioEvent->Raise();
}

void RewardDetailsWidget::ShowMultiplierRewardInfo(const RewardItemData& reward) {
    SetActive(_detailsInfoRoot, false);
    SetActive(_multiplierInfoRoot, true);
    // The header belongs to doubled rewards; a trophy switches it on again below regardless of its
    // multiplier.
    SetActive(_multipliedRewardHeaderText, reward.Multiplier == 2);
    if (reward.Type == RewardType::Trophy) {
        SetActive(_multipliedRewardHeaderText, true);
        SetText(_multipliedRewardDescriptionText, [id = reward.ID] { return LocalizationHelper::GetTrophyName(id); });
        SetActive(_multipliedRewardSubtitleText, true);
        SetActive(_tokenProgressDisplay, false);
        HideAdControl();
        return;
    }
    const CurrencyType type = reward.GetCurrencyType();
    // The total, not the extra: 50 at a multiplier of 3 shows 150, of which
    // HandleRewardedAdSuccess grants 100.
    const int multiplied = _currentMultiplier * reward.Value;
    if (Currency::IsTokenType(type)) {
        ShowTokenInfo(_multipliedRewardDescriptionText, _multipliedRewardSubtitleText, type, multiplied);
        return;
    }
    SetActive(_tokenProgressDisplay, false);
    if (type == CurrencyType::EventCoins)
        SetText(_multipliedRewardDescriptionText, [multiplied] {
            return AppManagers::Localization().FormatPlural(EventCoinsAmountKey, multiplied, Grouped(multiplied));
        });
    else
        SetText(_multipliedRewardDescriptionText,
                [type, multiplied] { return LocalizationHelper::GetCurrencyRewardText(type, multiplied); });
    // Tokens have already returned above. Of the rest, event coins and the currencies matched by
    // the helper do without a subtitle, and the text is set only when the label is shown.
    const bool subtitle = !Currency::IsNormalCurrencyOrScoreBooster(type) && type != CurrencyType::EventCoins;
    SetActive(_multipliedRewardSubtitleText, subtitle);
    if (subtitle)
        SetText(_multipliedRewardSubtitleText, [type] { return LocalizationHelper::GetCurrencyRewardSubtitle(type); });
}

// Goes back to the plain details without granting anything, and drops the subtitle.
void RewardDetailsWidget::HandleRewardedAdFailure() {
    SetActive(_detailsInfoRoot, true);
    SetActive(_multiplierInfoRoot, false);
    SetActive(_rewardSubtitleText, false);
}

// DisplayedReward, _currentMultiplier and _eventLibrary are left out of this list, as the code
// sets them at run time.
VORN_REFLECT(RewardDetailsWidget, Component) {
    FIELDS(_detailsInfoRoot, _multiplierInfoRoot, _sharedGroupRoot, _rewardHeaderText, _rewardText, _rewardSubtitleText,
           _tokenProgressDisplay, _eventCoinsRoot, _ecCityText, _ecAmountText, _seasonHuntTitle, _seasonHuntImage,
           _multipliedRewardHeaderText, _multipliedRewardDescriptionText, _multipliedRewardSubtitleText,
           _adWatchingControl);
}

} // namespace VORN::Tarnox
