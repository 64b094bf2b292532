/*
 * Implements the calendar's user interface: the access button, the day and mega reward widgets,
 * the popup that holds them, the late-claim popup and the colour receiver. CalendarManager owns
 * the claiming; the widgets send it claims and repaint when its events come back. A click on a
 * missed day queues the late-claim popup with the day's index, rewards and prices, and that popup
 * claims after a payment or a watched ad. Tooltips are tracked by id, with INT_MIN for none.
 * Handlers are added on create or show and taken off on destroy, dismiss or hide.
 */
#include "meta/events/calendars/screens/CalendarScreens.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/animation/Tween.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/base/tooltips/GenericTooltips.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/calendars/CalendarManager.h"
#include "meta/events/calendars/CalendarPopups.h"
#include "meta/events/calendars/screens/ClaimMissedRewardStateInfo.h"
#include "meta/events/season/SkinnedRewardWidgetColorReceiver.h"
#include "meta/rewards/LootTableContentPopupStateInfo.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/store/ModularRewardWidget.h"
#include "meta/store/purchase/PriceDisplay.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementOptionsId.h"
#include "records/economy/LootTableData.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/schemas/UIColorSchemaProvider.h"
#include "ui/widgets/UIAnimation.h"
#include "ui/widgets/VORNButton.h"

#include <algorithm>

namespace VORN::Tarnox {
namespace {

constexpr const char* CalendarPopupView = "ui_calendar_popup_view";
constexpr const char* ClaimMissedRewardView = "ui_claim_calendar_reward_view";

// Both the test for today's gift and the popup's expiry go by this one clock, so they cannot
// disagree about the time.
DateTime Now() {
    return AppCore::Time().ClientTime();
}

Log& UiLog() {
    // Built on the first call and kept from then on; the mask names errors and warnings.
    static Log log = LogChannels::Engine("UI", LogLevel::Error | LogLevel::Warning);
    return log;
}

LocalizationManager& Texts() {
    return AppManagers::Localization();
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// The receivers want base-type entries, and a vector of derived pointers does not convert by
// itself, so the pointers are gathered into a new vector in their old order.
std::vector<Shared<StateColorData>> AsStates(const std::vector<Shared<SkinRewardColorData>>& entries) {
    return {entries.begin(), entries.end()};
}

// Takes the id by reference and clears it before the manager is called. Calling it with no tooltip
// up, or twice in a row, is therefore harmless.
void HideTooltipInstance(int& instanceId) {
    if (instanceId != INT_MIN)
        AppManagers::Tooltips().HideTooltip(std::exchange(instanceId, INT_MIN));
}

// Gives the new tooltip's id, or INT_MIN if an anchor, a container or the text is missing. Callers
// can store the result unchecked, because HideTooltipInstance knows that value. The text is moved
// into the callback, which can then outlive this call.
int ShowTooltip(Transform* anchor, Transform* container, std::string text) {
    if (!anchor || !container || text.empty())
        return INT_MIN;
    return AppManagers::Tooltips().ForceShowTooltip(
        TooltipIdentifier::GenericDismissable, *anchor, *container,
        GenericTooltip::CreateData([text = std::move(text)] { return text; }, TooltipArrowAnchor::BottomCenter));
}

} // namespace

// --- Colour receiver -------------------------------------------------------------------------------------------------

void CalendarWidgetColorReceiver::ApplySchema(const std::string& schemaID) {
    // Goes through ApplySchemaObject, so that a schema found by id passes the same type check as
    // one handed over directly.
    ApplySchemaObject(GetSchema<CalendarWidgetColorSchema>(schemaID));
}

void CalendarWidgetColorReceiver::ApplySchemaObject(const Shared<UIColorSchema>& schema) {
    // A schema of another type leaves the current colours untouched and is merely logged.
    const auto calendar = schema.As<CalendarWidgetColorSchema>();
    if (!calendar) {
        UiLog().Warning("Attempt to apply a color schema not valid");
        return;
    }
    ApplyReceiverData(_header, calendar->TopRibbonHeader);
    if (_bodyText)
        _bodyText->SetColor(calendar->BodyText);
    ApplyReceiverData(_completedOverlay, calendar->CompletedOverlay);
}

// --- Access point ----------------------------------------------------------------------------------------------------

void CalendarAccessWidget::OnCreate() {
    SetActive(_content, false);
    CalendarManager& calendars = AppManagers::Calendars();
    calendars.OnRegularRewardClaimed.Add(this, &CalendarAccessWidget::UpdateState);
    calendars.OnMegaRewardClaimed.Add(this, &CalendarAccessWidget::UpdateState);
    // Raised after each pass over the game data and after a merge of the calendars.
    calendars.OnCalendarUpdate.Add(this, &CalendarAccessWidget::UpdateState);
    if (_button)
        _button->OnClick.Add(this, &CalendarAccessWidget::HandleOpenPopup);
    // Paints the state at creation; without this call the button would stay hidden until the first
    // event.
    UpdateState();
}

void CalendarAccessWidget::OnDestroy() {
    // Takes off what OnCreate added, on the manager as well as on the button, so that no event
    // reaches a destroyed widget.
    CalendarManager& calendars = AppManagers::Calendars();
    calendars.OnRegularRewardClaimed.RemoveAll(this);
    calendars.OnMegaRewardClaimed.RemoveAll(this);
    calendars.OnCalendarUpdate.RemoveAll(this);
    if (_button)
        _button->OnClick.RemoveAll(this);
}

void CalendarAccessWidget::UpdateState() {
    // The instance may differ from the last call's, or be null once the calendar has ended; null
    // hides the content and ends the update.
    _instance = AppManagers::Calendars().GetActiveCalendar();
    SetActive(_content, _instance != nullptr);
    if (!_instance)
        return;
    if (_iconLoader)
        _iconLoader->Request(_instance->UIData ? _instance->UIData->AccesPointIcon : std::string{}, _defaultIcon);
    // Unclaimed is the one status that turns gold on. Exactly one of the two backgrounds shows
    // after these lines.
    const bool gold = _instance->MegaRewardStatus == CalendarRewardStatus::Unclaimed;
    SetActive(_goldBackground, gold);
    SetActive(_defaultBackground, !gold);
    if (_notificationBadge)
        _notificationBadge->CheckForNotifications();
}

void CalendarAccessWidget::HandleOpenPopup() {
    // Looks the calendar up at the moment of the click, so a calendar that ended since the last
    // repaint opens no popup.
    const Shared<CalendarInstanceData> active = AppManagers::Calendars().GetActiveCalendar();
    if (!active)
        return;
    auto info = New<CalendarStateInfo>();
    info->InstanceData = active;
    UIManager::Navigation().QueueNavigation(CalendarPopupView, info);
}

// --- Day -------------------------------------------------------------------------------------------------------------

void DailyRewardWidget::OnCreate() {
    SetActive(_stars, false);
    // This method also runs from SetData, to bring a dismissed widget back. The flag makes sure
    // that the handlers are added once, whichever call comes first.
    if (!_subscribed) {
        AppManagers::Calendars().OnRegularRewardClaimed.Add(this, &DailyRewardWidget::Refresh);
        if (_button)
            _button->OnClick.Add(this, &DailyRewardWidget::HandleClick);
        _subscribed = true;
    }
}

// The counterpart of OnCreate for a popup that hides but keeps its day widgets. A second call
// returns at once, since the first has already removed the handlers and the tooltip.
void DailyRewardWidget::Dismiss() {
    if (!std::exchange(_subscribed, false))
        return;
    AppManagers::Calendars().OnRegularRewardClaimed.RemoveAll(this);
    if (_button)
        _button->OnClick.RemoveAll(this);
    HideTooltip();
}

void DailyRewardWidget::HideTooltip() {
    HideTooltipInstance(_tooltipInstanceId);
}

void DailyRewardWidget::SetData(Shared<CalendarRewardStateData> day, Shared<CalendarInstanceData> instance,
                                Shared<CalendarWidgetColorSchema> schema, bool leftmost, bool rightmost) {
    _day = std::move(day);
    _instance = std::move(instance);
    _schema = std::move(schema);
    _leftmost = leftmost;
    _rightmost = rightmost;
    // Reads _day and not the parameter, which has been moved from. A null day gives an empty list,
    // and Refresh then returns before it draws anything.
    _validRewards = _day ? CalendarManager::GetValidRewards(_day->Rewards) : RewardList{};
    // After Dismiss the handlers are gone; a new SetData marks the widget as in use again and
    // restores them.
    if (!_subscribed)
        OnCreate();
    Refresh();
}

// Goes by the clock and leaves the status out of it: callers that need a claimable day test the
// status as well.
bool DailyRewardWidget::IsTodaysGift() const {
    return _day && _day->IsDailyGift(Now());
}

void DailyRewardWidget::Refresh() {
    // The one null check for the four steps below, which use _day and _instance without testing
    // them again.
    if (!_instance || !_day)
        return;
    RefreshSkin();
    RefreshImage();
    RefreshText();
    RefreshEffects();
}

void DailyRewardWidget::RefreshSkin() {
    const CalendarRewardStatus status = _day->Status;
    // A locked day has two groups on, the default one and the locked one over the same day; a
    // claimed day has just the claimed group.
    SetActive(_defaultGroup, status != CalendarRewardStatus::Claimed);
    SetActive(_claimedGroup, status == CalendarRewardStatus::Claimed);
    SetActive(_lockedGroup, status == CalendarRewardStatus::Locked);
    if (_schema && _colorReceiver) {
        const auto states = AsStates(_schema->RegularReward);
        _colorReceiver->ApplyStateColorData(states, CalendarManager::GetSkinStateFromStatus(status, IsTodaysGift()));
    }
}

void DailyRewardWidget::RefreshImage() {
    // All pictures go off first, because the same widget moves from Locked to Unclaimed to Claimed
    // during its life. Each branch below then has to switch on just its own objects.
    for (const auto& object : {_staticImageRoot, _lockedImage, _specialLockedImage, _severalRewardsUnclaimedImage,
                               _severalRewardsClaimedImage, _rewardItemRoot})
        SetActive(object, false);
    if (_rewardWidget)
        _rewardWidget->Owner().SetActive(false);
    const CalendarRewardStatus status = _day->Status;
    const bool open = status == CalendarRewardStatus::Unclaimed || status == CalendarRewardStatus::Claimed;
    // Several rewards share one picture, chosen by whether they were claimed; a single reward gets
    // the real reward widget. A locked day shows a lock picture however many rewards it holds, so
    // its contents stay hidden. An open day without valid rewards matches no branch and shows no
    // picture.
    if (open && _validRewards.size() > 1) {
        SetActive(_staticImageRoot, true);
        SetActive(status == CalendarRewardStatus::Claimed ? _severalRewardsClaimedImage : _severalRewardsUnclaimedImage,
                  true);
    } else if (status == CalendarRewardStatus::Locked) {
        SetActive(_staticImageRoot, true);
        SetActive(_day->IsSpecial ? _specialLockedImage : _lockedImage, true);
    } else if (open && _validRewards.size() == 1 && _rewardWidget) {
        SetActive(_rewardItemRoot, true);
        _rewardWidget->Owner().SetActive(true);
        _rewardWidget->SetData(*_validRewards.front());
    }
}

std::string DailyRewardWidget::DayLabel() const {
    if (_instance->ShowRealDate)
        return Texts().FormatDateSimplified(_day->ClaimDate);
    // Index counts from 0 while players count from 1: index 0 reads as day 1 and index 6 as day 7.
    return Texts().FormatString(CalendarDayKey, _day->Index + 1);
}

void DailyRewardWidget::RefreshText() {
    // An unclaimed day that is not today's gift was missed; it says so, apart from the claimed days at a glance.
    const std::string text = _day->Status != CalendarRewardStatus::Unclaimed ? DayLabel()
                             : IsTodaysGift()                                ? Texts().GetString(CalendarClaimKey)
                                                                             : Texts().GetString(CalendarMissedKey);
    // Both labels get the text, so it is right whichever group RefreshSkin has switched on.
    for (const auto& label : {_dayText, _claimedDayText})
        if (label)
            label->SetText(text);
}

void DailyRewardWidget::RefreshEffects() {
    SetActive(_stars, IsTodaysGift() && _day->Status != CalendarRewardStatus::Claimed);
}

// Unclaimed days give an empty text, which ShowTooltip turns into no tooltip. HandleClick relies
// on this after it has opened the late claim.
std::string DailyRewardWidget::GetTooltipText() const {
    if (!_day || !_instance)
        return {};
    switch (_day->Status) {
    case CalendarRewardStatus::Claimed: return Texts().GetString(CalendarRewardClaimedKey);
    case CalendarRewardStatus::Locked:
        return _day->IsSpecial ? Texts().GetString(CalendarRewardTooltipLockedSpecialKey)
                               : Texts().FormatString(CalendarRewardTooltipLockedKey, DayLabel());
    default: return {};
    }
}

void DailyRewardWidget::HandleClick() {
    if (!_day || !_instance)
        return;
    if (_day->Status == CalendarRewardStatus::Unclaimed) {
        // Today's gift is claimed directly, and the repaint follows through
        // OnRegularRewardClaimed. Any other unclaimed day was missed and goes to the late-claim
        // popup, then on to the lines below, which close an open tooltip and show no new one.
        if (IsTodaysGift()) {
            AppManagers::Calendars().ClaimDailyGift(*_instance, _day->Index, CalendarClaimMethod::Regular);
            return;
        }
        OpenLateClaim();
    }
    HideTooltip();
    // A day in the first column uses the right-hand anchor and one in the last column the
    // left-hand one, so the tooltip stays within the grid. In a grid of one column both flags are
    // set and leftmost wins. An anchor that is not assigned falls back to the middle one, then to
    // the widget itself.
    Transform* anchor = _leftmost ? _tooltipAnchorRight.Get() : _rightmost ? _tooltipAnchorLeft.Get() : nullptr;
    if (!anchor)
        anchor = _tooltipAnchor ? _tooltipAnchor.Get() : &GetTransform();
    _tooltipInstanceId = ShowTooltip(anchor, _tooltipContainer.Get(), GetTooltipText());
}

void DailyRewardWidget::OpenLateClaim() {
    auto info = New<ClaimMissedRewardStateInfo>();
    info->Index = _day->Index;
    info->CalendarInstanceData = _instance;
    info->Rewards = _validRewards;
    // The prices decide which ways to pay ClaimMissedRewardSlice offers: a currency, an ad or
    // both.
    info->SkipPrices = AppManagers::Calendars().GetUnclaimedRewardCost(*_instance, _day->Index);
    UIManager::Navigation().QueueNavigation(ClaimMissedRewardView, info);
}

// --- Mega reward -----------------------------------------------------------------------------------------------------

void MegaRewardWidget::OnCreate() {
    // Listens for the regular claims, which move the counter. The widget's own claim needs no
    // handler here, as HandleClick refreshes after it.
    AppManagers::Calendars().OnRegularRewardClaimed.Add(this, &MegaRewardWidget::HandleRegularRewardClaimed);
    if (_button)
        _button->OnClick.Add(this, &MegaRewardWidget::HandleClick);
}

void MegaRewardWidget::OnDestroy() {
    AppManagers::Calendars().OnRegularRewardClaimed.RemoveAll(this);
    if (_button)
        _button->OnClick.RemoveAll(this);
    HideTooltip();
}

void MegaRewardWidget::HideTooltip() {
    HideTooltipInstance(_tooltipInstanceId);
}

void MegaRewardWidget::SetData(Shared<CalendarInstanceData> instance, Shared<UIColorSchema> schema, bool init) {
    _instance = std::move(instance);
    _reward = _instance ? _instance->MegaReward : nullptr;
    // A null schema or one of another type keeps the colours given earlier.
    if (const auto calendar = schema.As<CalendarWidgetColorSchema>())
        _schema = calendar;
    Refresh(init);
}

std::string MegaRewardWidget::RewardName() const {
    return _instance ? AppManagers::Calendars().GetMegaRewardNameLocalized(*_instance) : std::string{};
}

// Reads _instance unchecked for the locked text, so call it with an instance set and _status up to
// date. Refresh sees to both.
std::string MegaRewardWidget::ButtonText() const {
    switch (_status) {
    case CalendarRewardStatus::Locked:
        return Texts().FormatPlural(MegaRewardLockedKey, _instance->TotalClaimsToUnlockMegaReward,
                                    _instance->TotalClaimsToUnlockMegaReward, RewardName());
    case CalendarRewardStatus::Unclaimed: return Texts().GetString(MegaRewardCollectKey);
    default: return Texts().FormatString(MegaRewardOwnedKey, RewardName());
    }
}

void MegaRewardWidget::UpdateCounter() {
    if (!_counterText || !_instance)
        return;
    const int threshold = _instance->TotalClaimsToUnlockMegaReward;
    // The count is capped at the threshold: with 7 days claimed and 5 needed, the counter is given
    // 5 and 5, not 7 and 5.
    _counterText->SetText(
        Format(_counterFormat, std::min(_instance->TotalRegularRewardsClaimed(), threshold), threshold));
}

void MegaRewardWidget::Refresh(bool init) {
    if (!_instance)
        return;
    // Stored first, as ButtonText and the colours below read the cached status.
    _status = _instance->MegaRewardStatus;
    const bool claimed = _status == CalendarRewardStatus::Claimed;
    SetActive(_defaultGroup, !claimed);
    SetActive(_claimedGroup, claimed);
    SetActive(_counterBackground, !claimed);
    if (_counterText)
        _counterText->Owner().SetActive(!claimed);
    if (!claimed) {
        if (_notClaimedText)
            _notClaimedText->SetText(ButtonText());
        // The counter is written here on the first fill alone. After a claim
        // HandleRegularRewardClaimed writes it, so that the number changes together with the
        // bounce and a plain refresh does not run ahead of the animation.
        if (init)
            UpdateCounter();
    } else if (_claimedText) {
        _claimedText->SetText(Texts().FormatString(MegaRewardOwnedKey, RewardName()));
    }
    if (_schema && _colorReceiver) {
        const auto states = AsStates(_schema->MegaReward);
        _colorReceiver->ApplyStateColorData(states, CalendarManager::GetMegaRewardSkinStateFromStatus(_status));
    }
    SetActive(_stars, _status == CalendarRewardStatus::Unclaimed);
    if (init && _reward && _rewardWidget)
        _rewardWidget->SetData(*_reward);
}

void MegaRewardWidget::HandleRegularRewardClaimed() {
    Refresh(false);
    // Claims beyond the threshold change nothing visible, so they skip the animation. With 5
    // needed, the fifth claim still animates (5 < 5 is false) and the sixth does not (5 < 6).
    if (!_instance || _instance->TotalClaimsToUnlockMegaReward < _instance->TotalRegularRewardsClaimed()) {
        UpdateCounter();
        return;
    }
    // The scale punch and the new number belong together, hence one callback for both. It runs at
    // once if there is no page animation and is otherwise handed to Play.
    const auto bounce = [this] {
        if (_counterText)
            Tween::PunchScale(_counterText->GetTransform(), Vec3(_bounceAmount), _bounceTime, 1, 0.7f);
        UpdateCounter();
    };
    if (!_pageAnimation)
        return bounce();
    // Rewound first, so that each claim plays the animation from its start.
    _pageAnimation->Rewind();
    _pageAnimation->Play({}, Delegate<>(bounce));
}

void MegaRewardWidget::HandleClick() {
    if (!_instance)
        return;
    // Tests the instance's status, not the cached _status, which may be older than the last claim.
    // Refresh(false) then picks up what the claim has changed.
    if (_instance->MegaRewardStatus == CalendarRewardStatus::Unclaimed) {
        AppManagers::Calendars().ClaimMegaReward(*_instance);
        Refresh(false);
        return;
    }
    std::string text = _instance->MegaRewardStatus == CalendarRewardStatus::Claimed
                           ? Texts().GetString(MegaRewardTooltipOwnedKey)
                           : Texts().FormatPlural(MegaRewardTooltipLockedKey, _instance->TotalClaimsToUnlockMegaReward,
                                                  _instance->TotalClaimsToUnlockMegaReward, RewardName());
    // The old tooltip goes first; otherwise its id would be overwritten and it could no longer be
    // hidden from here.
    HideTooltip();
    _tooltipInstanceId =
        ShowTooltip(_tooltipAnchor ? _tooltipAnchor.Get() : &GetTransform(), _tooltipContainer.Get(), std::move(text));
}

// --- Popup -----------------------------------------------------------------------------------------------------------

void CalendarPopupSlice::PrepareShow() {
    Slice::PrepareShow();
    // The payload's calendar replaces the stored one; without a payload the popup carries on with
    // the calendar it had.
    if (const auto info = Payload<CalendarStateInfo>(); info && info->InstanceData)
        _instance = info->InstanceData;
    if (!_instance)
        return;
    _deactivationDate = _instance->DeactivationDate();
    _expirationTimer = 0;
    if (_closeButton)
        _closeButton->OnClick.Add(this, [] { UIManager::Navigation().GoBack(); });
    // Adds the handlers once per show, even if PrepareShow runs twice before a PrepareHide.
    if (!_subscribed) {
        CalendarManager& calendars = AppManagers::Calendars();
        calendars.OnMegaRewardClaimed.Add(this, &CalendarPopupSlice::HandleRewardClaimed);
        calendars.OnRegularRewardClaimed.Add(this, &CalendarPopupSlice::HandleRewardClaimed);
        // As the days move, when the clock does.
        calendars.OnCalendarUpdate.Add(this, &CalendarPopupSlice::HandleRewardClaimed);
        _subscribed = true;
    }
    // True on this call alone: it makes the mega reward widget load its reward and write its
    // counter, which later refreshes leave be.
    Refresh(true);
}

void CalendarPopupSlice::PrepareHide() {
    Slice::PrepareHide();
    if (_closeButton)
        _closeButton->OnClick.RemoveAll(this);
    if (std::exchange(_subscribed, false)) {
        CalendarManager& calendars = AppManagers::Calendars();
        calendars.OnMegaRewardClaimed.RemoveAll(this);
        calendars.OnRegularRewardClaimed.RemoveAll(this);
        calendars.OnCalendarUpdate.RemoveAll(this);
    }
    // The day widgets survive the hide, so they have to let go of their handlers here; Populate
    // gives them back through SetData.
    for (const auto& day : _days)
        if (day)
            day->Dismiss();
    if (_megaReward)
        _megaReward->HideTooltip();
    _completedTimer = -1;
}

void CalendarPopupSlice::Refresh(bool init) {
    if (!_instance)
        return;
    const Shared<CalendarUI>& ui = _instance->UIData;
    if (_topImageLoader)
        _topImageLoader->Request(ui ? ui->HeaderImage : std::string{}, nullptr);
    // Without UIData the texts keep what they show, while the header image is still requested,
    // with an empty name.
    if (_headerText && ui)
        _headerText->SetText(Texts().GetString(ui->HeaderTitleKey));
    if (_bodyText && ui)
        _bodyText->SetText(Texts().GetString(ui->SubtitleKey));
    if (!_schemaResolved) {
        // Marks the lookup as done whatever its result, so later refreshes neither search again
        // nor swap the schema.
        _schemaResolved = true;
        const std::string id = ui ? ui->ColorSchemaId : std::string{};
        if (!id.empty() && UIManager::Instance() && UIManager::Instance()->Schemas)
            _schema = UIManager::Instance()
                          ->Schemas->Get(id, TypeOf<CalendarWidgetColorSchema>())
                          .As<CalendarWidgetColorSchema>();
    }
    Populate();
    if (_megaReward) {
        _megaReward->Owner().SetActive(_instance->MegaReward != nullptr);
        if (_instance->MegaReward)
            _megaReward->SetData(_instance, _schema, init);
    }
    // While days remain, the timer is off and the overlay hidden. Once everything is claimed, the
    // overlay waits for CompletedStateDelay, counted from the latest refresh.
    if (_instance->IsCompleted()) {
        _completedTimer = CompletedStateDelay;
    } else {
        _completedTimer = -1;
        SetActive(_completedRoot, false);
    }
    ApplySchema();
}

void CalendarPopupSlice::Populate() {
    if (!_days.empty() || !_dayTemplate || !_gridRoot) {
        // A filled grid is updated in place: each widget keeps its day and its column flags and
        // receives the current instance and schema.
        for (const auto& day : _days)
            if (day)
                day->SetData(day->Day(), _instance, _schema, day->IsLeftmost(), day->IsRightmost());
        return;
    }
    // The template is switched off and serves as the model for the copies, which is why each copy
    // is switched on below.
    _dayTemplate->Owner().SetActive(false);
    const int columns = std::max(1, _gridColumns);
    const auto& states = _instance->DailyRewardStates;
    for (int i = 0; i < std::ssize(states); ++i) {
        const Ref<DailyRewardWidget> day = Instantiate(_dayTemplate.Get(), _gridRoot.Get());
        day->SetName(Format("Day{0}", i + 1));
        day->Owner().SetActive(true);
        // The remainder is the column: in a grid of 4, day 5 gives 1 and is neither edge, while
        // day 7 gives 3 and is rightmost.
        day->SetData(states[i], _instance, _schema, i % columns == 0, i % columns == columns - 1);
        _days.push_back(day);
    }
}

void CalendarPopupSlice::ApplySchema() {
    if (!_schema)
        return;
    // Reached only with a schema to apply, so a calendar that has none does not fill the log with
    // this warning.
    if (!_colorSchemaReceiver) {
        UiLog().Warning(
            " Missing reference for the ColorSchemaReceiver. Please, check the widget and fix the null ref in "
            "case you want to apply color schemas!");
        return;
    }
    _colorSchemaReceiver->ApplySchemaObject(_schema);
}

void CalendarPopupSlice::ShowCompletedState() {
    // Open tooltips are hidden before the completed overlay comes on, so none is left up beside
    // it.
    if (_megaReward)
        _megaReward->HideTooltip();
    for (const auto& day : _days)
        if (day)
            day->HideTooltip();
    SetActive(_completedRoot, true);
}

void CalendarPopupSlice::Update() {
    if (!_instance)
        return;
    // Unscaled time, so that a slowed or paused game clock holds up neither timer.
    const float delta = Time::UnscaledDeltaTime();
    if (_completedTimer >= 0) {
        _completedTimer -= delta;
        if (_completedTimer < 0)
            ShowCompletedState();
    }
    _expirationTimer += delta;
    // Lets the date check through once at least a second has added up, then starts counting from 0
    // again.
    if (_expirationTimer < 1)
        return;
    _expirationTimer = 0;
    if (Now() >= _deactivationDate)
        UIManager::Navigation().GoBack();
}

// --- Late claim ------------------------------------------------------------------------------------------------------

void ClaimMissedRewardSlice::PrepareShow() {
    Slice::PrepareShow();
    _info = Payload<ClaimMissedRewardStateInfo>();
    // Reset before the early return below: PrepareHide goes by these flags, and after a show
    // without data it must find nothing to remove.
    _hasCurrencyPrice = _hasAdPrice = _waiting = false;
    if (!_info || !_info->CalendarInstanceData)
        return;
    for (int i = 0; i < std::ssize(_rewardSlots); ++i) {
        if (!_rewardSlots[i])
            continue;
        // Slots without a reward are switched off: with 2 rewards and 3 slots the third one hides.
        // Rewards beyond the last slot are not drawn.
        const bool shown = i < std::ssize(_info->Rewards) && _info->Rewards[i];
        _rewardSlots[i]->Owner().SetActive(shown);
        if (shown)
            _rewardSlots[i]->SetData(*_info->Rewards[i]);
    }
    for (const Currency& price : _info->SkipPrices) {
        // A price with a currency type is paid in that currency, and the last such price in the
        // list counts. One of type None that names an ad placement stands for watching an ad; one
        // with neither is passed over.
        if (price.CurrencyType != CurrencyType::None) {
            _currencyPrice = price;
            _hasCurrencyPrice = true;
        } else if (!price.AdPlacement.empty()) {
            _hasAdPrice = true;
        }
    }
    if (_payButton) {
        _payButton->Owner().SetActive(_hasCurrencyPrice);
        if (_hasCurrencyPrice)
            _payButton->OnClick.Add(this, &ClaimMissedRewardSlice::HandleTryPayWithCurrency);
    }
    if (_priceDisplay && _hasCurrencyPrice)
        _priceDisplay->SetPrice(_currencyPrice, false);
    const Shared<AdPlacementData> placement =
        _hasAdPrice ? AdPlacementsManager::GetAdPlacementData(AdPlacementOptionsId::MissedCalendarRewardID) : nullptr;
    // Withdraws the ad offer if no placement data was found. The button then hides, and
    // PrepareHide knows that no handler was added.
    _hasAdPrice = placement != nullptr;
    if (_adsButton) {
        _adsButton->Owner().SetActive(_hasAdPrice);
        if (_hasAdPrice) {
            _adsButton->Initialize(placement, Ads::RequestType::Single);
            _adsButton->OnWatchedAdSuccess.Add(this, &ClaimMissedRewardSlice::HandleAdSuccess);
        }
    }
    // The info button explains loot boxes, so it shows only if at least one of the rewards is one.
    if (_infoButton)
        _infoButton->Owner().SetActive(std::ranges::any_of(
            _info->Rewards, [](const auto& reward) { return reward && reward->Type == RewardType::LootBox; }));
}

void ClaimMissedRewardSlice::PrepareHide() {
    Slice::PrepareHide();
    // The same flags that decided on adding each handler in PrepareShow decide on removing it.
    if (_payButton && _hasCurrencyPrice)
        _payButton->OnClick.RemoveAll(this);
    if (_adsButton && _hasAdPrice)
        _adsButton->OnWatchedAdSuccess.RemoveAll(this);
}

void ClaimMissedRewardSlice::HandleTryPayWithCurrency() {
    if (!_info || !_info->CalendarInstanceData || !_hasCurrencyPrice)
        return;
    CalendarInstanceData& instance = *_info->CalendarInstanceData;
    // Charged only while the day still waits: a second tap before the popup closes pays nothing twice.
    const auto dayWaits = [this, &instance] {
        return !_waiting && AppManagers::Calendars().CanClaimDailyGift(instance, _info->Index);
    };
    // Checked here before the shop is involved, and handed to Pay as CanHappen so that the payment
    // goes by the same condition.
    if (!dayWaits())
        return;
    AppManagers::Shop().Pay(
        {.Price = _currencyPrice,
         .Origin = RewardOrigin::Calendar,
         .CanHappen = dayWaits,
         .Act =
             [this, &instance] {
                 // Has to come before the claim: the listener must be in place when the reward
                 // views that the claim brings up have been shown.
                 WaitForRewards();
                 AppManagers::Calendars().ClaimDailyGift(instance, _info->Index, CalendarClaimMethod::LateCurrency);
             },
         .Shortfall = {.Show = true, .Closed = [] { AppManagers::Shop().DismissShortfallOffer(true); }}});
}

void ClaimMissedRewardSlice::HandleAdSuccess() {
    // While a claim is under way _waiting is set, and a further ad success does not claim again.
    if (!_info || !_info->CalendarInstanceData || _waiting)
        return;
    WaitForRewards();
    AppManagers::Calendars().ClaimDailyGift(*_info->CalendarInstanceData, _info->Index, CalendarClaimMethod::LateAds);
}

// Marks the claim as under way, which blocks both ways to pay, and listens for the end of the
// reward views. HandleLastRewardShown is what closes this popup.
void ClaimMissedRewardSlice::WaitForRewards() {
    _waiting = true;
    if (const Ref<SystemProvider> provider = SystemProvider::Instance())
        if (const auto views = provider->GetSystem<RewardViewSystem>())
            views->OnLastRewardShown.Add(this, &ClaimMissedRewardSlice::HandleLastRewardShown);
}

void ClaimMissedRewardSlice::HandleLastRewardShown() {
    if (const Ref<SystemProvider> provider = SystemProvider::Instance())
        if (const auto views = provider->GetSystem<RewardViewSystem>())
            views->OnLastRewardShown.RemoveAll(this);
    _waiting = false;
    // The last reward view is still closing: going back waits for it.
    UIManager::Navigation().QueueGoBackNavigation();
}

void ClaimMissedRewardSlice::HandleInfoButtonClicked() {
    if (!_info)
        return;
    // Takes the first loot box by the same test that shows the button in PrepareShow; further
    // boxes in the list are not opened from here.
    const auto box = std::ranges::find_if(
        _info->Rewards, [](const auto& reward) { return reward && reward->Type == RewardType::LootBox; });
    if (box == _info->Rewards.end())
        return;
    const Shared<LootBoxDataCollection> boxes = GameDataManager::Instance().LootBoxes();
    // A missing collection and an ID it does not know both end in null, and no popup opens.
    const Shared<LootBoxData> data = boxes ? boxes->GetLootBoxData((*box)->ID) : nullptr;
    if (!data)
        return;
    auto info = New<LootTableContentPopupStateInfo>();
    info->LootBoxData = data;
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiLootBoxContentPopupView, info);
}

VORN_REFLECT(CalendarWidgetColorReceiver, UIElementColorReceiver) {
    FIELDS(_header, _bodyText, _completedOverlay);
}

VORN_REFLECT(CalendarAccessWidget, Component) {
    FIELDS(_tooltipAnchor, _notificationBadge, _iconLoader, _defaultIcon, _defaultBackground, _goldBackground, _button,
           _content);
    METHODS(UpdateState, HandleOpenPopup);
}

// Lists the references to scene objects. What SetData and the handlers fill in while running, such
// as _day, _instance and _tooltipInstanceId, is left out.
VORN_REFLECT(DailyRewardWidget, Component) {
    FIELDS(_button, _tooltipAnchor, _tooltipAnchorLeft, _tooltipAnchorRight, _tooltipContainer, _staticImageRoot,
           _lockedImage, _specialLockedImage, _severalRewardsUnclaimedImage, _severalRewardsClaimedImage, _rewardWidget,
           _rewardItemRoot, _dayText, _claimedDayText, _defaultGroup, _claimedGroup, _lockedGroup, _stars,
           _colorReceiver);
    METHODS(HandleClick);
}

VORN_REFLECT(MegaRewardWidget, Component) {
    FIELDS(_button, _tooltipAnchor, _tooltipContainer, _rewardWidget, _rewardItemRoot, _claimedText, _notClaimedText,
           _defaultGroup, _claimedGroup, _counterBackground, _counterText, _counterFormat, _pageAnimation,
           _bounceAmount, _bounceTime, _colorReceiver, _stars);
    METHODS(HandleClick);
}

VORN_REFLECT(CalendarPopupSlice, Slice) {
    FIELDS(_closeButton, _topImageLoader, _headerText, _bodyText, _dayTemplate, _megaReward, _gridRoot, _gridColumns,
           _completedRoot, _colorSchemaReceiver);
}

VORN_REFLECT(ClaimMissedRewardSlice, Slice) {
    FIELDS(_priceDisplay, _payButton, _infoButton, _rewardSlots, _adsButton);
    METHODS(HandleTryPayWithCurrency, HandleAdSuccess, HandleInfoButtonClicked);
}

} // namespace VORN::Tarnox
