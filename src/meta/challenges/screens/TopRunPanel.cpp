/*
 * Drives the leaderboard panel: it reacts to the manager's status, switches between the list,
 * refreshing and no-connection views, and feeds rows to a recycling scroll list. A refresh reports
 * back through HandleStatusChanged, which leads to UpdateTopRun and ShowTopRun. ShowTopRun builds
 * the bracket sections first, then _players, whose indices the list callbacks, the player's own
 * index and the scroll slots share. Scrolling to the player's row is deferred to Update or
 * ViewFullyShown through _hasPendingOpenSequence and _didAutoScroll.
 */
#include "meta/challenges/screens/TopRunPanel.h"

#include "content/device/AppNetwork.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/base/tooltips/GenericDoubleTooltip.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/challenges/screens/TopRunBracketConfig.h"
#include "meta/challenges/screens/TopRunBracketVisuals.h"
#include "meta/challenges/screens/TopRunBracketWidget.h"
#include "meta/challenges/screens/TopRunHeader.h"
#include "meta/challenges/screens/TopRunScoreWidget.h"
#include "meta/social/ConnectSocialProviderWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/challenges/TopRunModel.h"
#include "services/accounts/AuthManager.h"
#include "ui/ThinkingOverlay.h"
#include "ui/UIHelper.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/scrolling/ScrollListFrozenElement.h"
#include "ui/scrolling/ScrollListSnapping.h"
#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {

namespace {

TopRunManager& Manager() {
    return AppManagers::TopRun();
}

// False as well while there is no profile or the profile has no TopRun data.
bool HasUnclaimedReward() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile && profile->TopRun && profile->TopRun->HasUnclaimedReward;
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}
} // namespace

// The panel.

void TopRunPanel::OnCreate() {
    AuthManager& auth = AppManagers::Auth();
    // The lambdas drop the provider argument, so that all three provider events can end in the
    // same handler.
    auth.OnProviderConnected.Add(this, [this](Auth::AuthProvider) { HandleProviderChanged(); });
    auth.OnProviderDisconnected.Add(this, [this](Auth::AuthProvider) { HandleProviderChanged(); });
    auth.OnAllProvidersDisconnected.Add(this, &TopRunPanel::HandleProviderChanged);
    Manager().OnTopRunStatusChanged.Add(this, &TopRunPanel::HandleStatusChanged);
}

// The handlers hold `this`, so each event subscribed to in OnCreate has to be released here.
void TopRunPanel::OnDestroy() {
    AuthManager& auth = AppManagers::Auth();
    auth.OnProviderConnected.RemoveAll(this);
    auth.OnProviderDisconnected.RemoveAll(this);
    auth.OnAllProvidersDisconnected.RemoveAll(this);
    Manager().OnTopRunStatusChanged.RemoveAll(this);
}

// Takes the first case that applies: a refresh already running, data due for an update, an update
// postponed while disabled, or just a redraw of visible rows.
void TopRunPanel::OnEnable() {
    TabbedPanel::OnEnable();
    RefreshFacebookWidget();
    if (Manager().Status() == TopRunStatus::Refreshing) {
        // Setting the flag lets HandleStatusChanged accept the Ready that ends a refresh this
        // panel didn't see begin.
        _isRefreshingTopRun = true;
        ShowRefreshing();
        return;
    }
    if (Manager().ShouldUpdateTopRun()) {
        TryRefreshTopRun(false);
        return;
    }
    if (_updateDataOnEnable) {
        _updateDataOnEnable = false;
        UpdateTopRun();
    } else if (_topRunWidgets && _topRunWidgets->ActiveInHierarchy() && _recycleScrolling) {
        // The data is unchanged here, so the existing rows are refreshed in place. The frozen row
        // isn't part of the recycling list and needs its own call.
        _recycleScrolling->RefreshElements();
        if (_frozenMeScoreWidget)
            _frozenMeScoreWidget->RefreshWidget();
    }
}

// While the panel is inactive, only the need for an update is noted, and OnEnable picks it up.
// Several calls in that time collapse into one update.
void TopRunPanel::UpdateWhenEnabled() {
    if (IsActiveAndEnabled()) {
        _updateDataOnEnable = false;
        UpdateTopRun();
    } else {
        _updateDataOnEnable = true;
    }
}

// Of the two variants, one with a reward and one without, at most one is visible. The other is
// hidden even if the chosen one is not assigned.
void TopRunPanel::RefreshFacebookWidget() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    const bool withReward = profile && profile->AllowsSocialRewards();
    const Ref<ConnectSocialProviderWidget> chosen = withReward ? _facebookWidget : _facebookWidgetNoReward;
    const Ref<ConnectSocialProviderWidget> other = withReward ? _facebookWidgetNoReward : _facebookWidget;
    if (other)
        other->Owner().SetActive(false);
    if (!chosen)
        return;
    // The state is refreshed before ConnectionStatus is read for the visibility. An unclaimed
    // reward keeps the widget hidden even when no provider is connected.
    chosen->RefreshState();
    chosen->Owner().SetActive(!HasUnclaimedReward() &&
                              chosen->ConnectionStatus() == SocialConnectionStatus::NotConnected);
}

// Does nothing during a refresh, and without a network it shows the offline view instead of
// fetching. The result isn't handled here: the view changes when the manager's status does.
Task<> TopRunPanel::TryRefreshTopRun(bool forceUpdate) {
    if (_isRefreshingTopRun)
        co_return;
    if (!AppCore::Network().IsAvailable()) {
        ShowNoConnection();
        co_return;
    }
    co_await Manager().FetchAndSetTournamentAsync(forceUpdate);
}

// The flag makes each transition count once: a repeated Refreshing is ignored, and Ready matters
// only after a Refreshing that was noted. Any other status leaves the flag and the view alone.
void TopRunPanel::HandleStatusChanged() {
    const TopRunStatus status = Manager().Status();
    if (status == TopRunStatus::Refreshing && !_isRefreshingTopRun) {
        _isRefreshingTopRun = true;
        ShowRefreshing();
    } else if (status == TopRunStatus::Ready && _isRefreshingTopRun) {
        _isRefreshingTopRun = false;
        UpdateTopRun();
        RefreshFacebookWidget();
    }
}

// The connection group is the parent view for waiting as well as for being offline; the overlays
// tell the two apart.
void TopRunPanel::ShowRefreshing() {
    SetActive(_topRunWidgets, false);
    SetActive(_topRunInternetConnectionInfoGroup, true);
    SetActive(_topRunInternetConnectingOverlay, true);
}

void TopRunPanel::ShowNoConnection() {
    SetActive(_topRunWidgets, false);
    SetActive(_topRunInternetConnectionInfoGroup, true);
    SetActive(_topRunInternetConnectingOverlay, false);
    SetActive(_topRunInternetDisconnectedOverlay, true);
    if (TopRunHeader* header = _topRunHeader.Get()) {
        // Offline the header still names the player's country, rather than an empty flag.
        header->SetHeaderInfo(nullptr);
        // Must follow SetHeaderInfo(nullptr), which leaves the week banner as it was.
        header->HideTimeInfo();
    }
}

// A missing group and a group without players both end in the no-connection view.
void TopRunPanel::UpdateTopRun() {
    const Shared<TopRunGroup>& group = Manager().ActiveTopRun;
    if (group && !group->players.empty()) {
        ShowTopRun();
    } else {
        if (TopRunHeader* header = _topRunHeader.Get())
            header->SetHeaderInfo(nullptr);
        ShowNoConnection();
    }
    // Cleared last, because ShowTopRun reads the flag to decide whether cached rows must go, and
    // BuildElement reads it to decide on a full setup.
    _socialProviderStatusChanged = false;
}

// Uses find, so that looking up an unknown bracket doesn't insert an empty entry. Null means that
// the player's current bracket has no section.
TopRunBracketWidget* TopRunPanel::SectionOf(const TournamentMetaPlayer& player) const {
    const auto found = _brackets.find(player.CurrentBracket);
    return found != _brackets.end() && found->second ? found->second.Get() : nullptr;
}

// Sections are rebuilt only when the group object differs from the one last shown; the players,
// header and own index are redone on each call. The order matters: the players are filtered by the
// sections, and the own index is taken from the filtered list.
void TopRunPanel::ShowTopRun() {
    const Shared<TopRunGroup> group = Manager().ActiveTopRun;
    const bool rebuild = group != _lastDisplayedTopRun;
    if (rebuild) {
        // The rows live in the sections, so the list lets go of them before the sections go.
        if (_recycleScrolling)
            _recycleScrolling->CleanupElements(true);
        for (const auto& [id, section] : _brackets)
            if (section && _uiElementSpawner)
                _uiElementSpawner->Despawn(section->GetTransform());
        _brackets.clear();
        const std::vector<std::string>& ids = group->SortedBracketIds();
        // Walks the sorted ids backwards and appends each section as the last sibling, so ids
        // sorted as a, b, c appear as c, b, a.
        for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
            const TopRunBracketConfig* config = _bracketVisuals ? _bracketVisuals->FindBracketConfig(*id) : nullptr;
            if (!config || !config->BracketTemplate || !_uiElementSpawner) {
                AppLegacyLoggers::Instance().UI.ErrorFormat("No bracket config defined for bracket {0}", *id);
                // A bracket skipped here gets no entry in _brackets, so its players are left out
                // of _players below.
                continue;
            }
            const Ref<TopRunBracketWidget> section = _uiElementSpawner->Spawn(config->BracketTemplate);
            section->Owner().SetActive(true);
            section->GetTransform().SetAsLastSibling();
            section->SetData(*id, *group, _tooltipContainer);
            _brackets[*id] = section;
        }
    }
    // Only the players whose bracket has a section get a row.
    _players.clear();
    for (const auto& player : group->players)
        if (player && SectionOf(*player))
            _players.push_back(player);

    // Has to be read before the widgets are activated, or it couldn't tell a newly opened list
    // from one already on screen.
    const bool wasShown = _topRunWidgets && _topRunWidgets->ActiveInHierarchy();
    SetActive(_topRunInternetConnectionInfoGroup, false);
    SetActive(_topRunWidgets, true);
    if (TopRunHeader* header = _topRunHeader.Get())
        header->SetHeaderInfo(group);
    SetActive(_weekFinishedGroup, HasUnclaimedReward());
    // After a provider change, rows for the same player objects would otherwise be taken as
    // current, so the list and the last own row drop what they hold.
    if ((rebuild || _socialProviderStatusChanged) && _recycleScrolling) {
        _recycleScrolling->CleanupElements(true);
        if (_lastUsedMeWidget)
            _lastUsedMeWidget->CleanupPlayerData();
    }
    if (_recycleScrolling) {
        _recycleScrolling->SetProvider(this);
        _recycleScrolling->NotifyNewData(true);
    }
    // A list that was hidden scrolls to the player again. One that stayed visible keeps its scroll
    // position through an update.
    if (!wasShown)
        _didAutoScroll = false;
    const auto me = std::ranges::find_if(_players, [](const auto& player) { return player->IsMe; });
    // An index into the filtered _players, not into group->players. It is -1 when the player isn't
    // in the list, which the frozen row and the scrolling check for.
    _mePlayerIndex = me != _players.end() ? static_cast<int>(me - _players.begin()) : -1;
    InitializeFrozenMeScore();
    // The scrolling waits for a later Update, which calls RunOpenSequence.
    _hasPendingOpenSequence = true;
    _lastDisplayedTopRun = group;
}

int TopRunPanel::GetNumberOfChildren(UIRecycleScrolling&) {
    return static_cast<int>(_players.size());
}

// Each row is parented to its own bracket's section, so one continuous index range spreads over
// several parents.
Ref<Transform> TopRunPanel::GetElementParent(UIRecycleScrolling&, int index) {
    if (index < 0 || index >= static_cast<int>(_players.size()))
        return nullptr;
    TopRunBracketWidget* section = SectionOf(*_players[static_cast<size_t>(index)]);
    return section ? section->PlayerScoreRoot() : nullptr;
}

Ref<UIRecycleScrollingElement> TopRunPanel::GetElementTemplate(UIRecycleScrolling&, int index) {
    if (index < 0 || index >= static_cast<int>(_players.size()))
        return nullptr;
    const Shared<TournamentMetaPlayer>& player = _players[static_cast<size_t>(index)];
    // The player's own row has a template of its own if one is assigned, whatever the bracket. Its
    // parent is still that bracket's section.
    if (player->IsMe && _meScoreWidget)
        return _meScoreWidget;
    TopRunBracketWidget* section = SectionOf(*player);
    return section ? section->PlayerScoreTemplate() : nullptr;
}

void TopRunPanel::BuildElement(UIRecycleScrollingElement& element, int index) {
    auto* row = dynamic_cast<TopRunScoreWidget*>(&element);
    if (!row || index < 0 || index >= static_cast<int>(_players.size()))
        return;
    const Shared<TournamentMetaPlayer>& player = _players[static_cast<size_t>(index)];
    // The same player object with no provider change needs only a refresh. Any other case goes
    // through the full setup, since a recycled row may still show someone else.
    if (row->Player() == player && !_socialProviderStatusChanged) {
        row->RefreshWidget();
        return;
    }
    SetupRow(*row, player, index);
    if (player->IsMe)
        _lastUsedMeWidget = Ref<TopRunScoreWidget>(row);
}

// Used for list rows and for the frozen copy, so both look alike. The medal comes from the
// player's past bracket, while the section depends on the current one. The callbacks capture
// `this` and must not be called after the panel is destroyed.
void TopRunPanel::SetupRow(TopRunScoreWidget& row, const Shared<TournamentMetaPlayer>& player, int index) {
    row.BuildWidget(player, index);
    const TopRunBracketConfig* past =
        _bracketVisuals ? _bracketVisuals->FindBracketConfig(player->PastBracket) : nullptr;
    if (past && past->MedalSprite)
        row.SetupMedal(past->MedalSprite, [this](const auto& p, Transform& anchor) { ShowMedalTooltip(p, anchor); });
    else
        row.Clear();
    row.SetupMultiplier([this](const auto& p, Transform& anchor) { ShowMultiplierTooltip(p, anchor); });
}

void TopRunPanel::InitializeFrozenMeScore() {
    if (_mePlayerIndex < 0 || !_frozenMeWidgetRoot)
        return;
    const Shared<TournamentMetaPlayer>& me = _players[static_cast<size_t>(_mePlayerIndex)];
    Ref<TopRunScoreWidget> rowTemplate = _meScoreWidget;
    // Falls back to the row template of the player's section when no special one is assigned.
    if (!rowTemplate)
        if (TopRunBracketWidget* section = SectionOf(*me))
            rowTemplate = section->PlayerScoreTemplate();
    if (!rowTemplate)
        return;
    // The copy is created once and then only filled with new data, so the template matters just
    // for the first creation.
    if (!_frozenMeScoreWidget) {
        _frozenMeScoreWidget = Instantiate(rowTemplate, _frozenMeWidgetRoot.Get());
        UIRecycleScrolling::ResetElementAnchor(_frozenMeScoreWidget->Owner().GetRectTransform());
        _frozenMeScoreWidget->Owner().SetActive(true);
    }
    SetupRow(*_frozenMeScoreWidget, me, _mePlayerIndex);
    _frozenMeScoreWidget->SetRefreshOnEnable(true);
}

// When the finished-week group is visible, the scroll happens at once. Otherwise it is left to
// Update, which also waits for a running refresh to end.
void TopRunPanel::ViewFullyShown() {
    TabbedPanel::ViewFullyShown();
    if (_didAutoScroll)
        return;
    if (_weekFinishedGroup && _weekFinishedGroup->ActiveInHierarchy())
        ScrollToMe();
    else
        _hasPendingOpenSequence = true;
}

// A pending request survives a refresh or a missing group, because the flag is cleared only when
// the sequence really runs.
void TopRunPanel::Update() {
    if (_isRefreshingTopRun || !Manager().ActiveTopRun || !_hasPendingOpenSequence)
        return;
    // Cleared before the run, so each request gets one attempt, even if ScrollToMe finds no slot
    // for the player.
    _hasPendingOpenSequence = false;
    RunOpenSequence();
}

void TopRunPanel::RunOpenSequence() {
    if (!_didAutoScroll) {
        ScrollToMe();
        return;
    }
    // The list has already been scrolled, so its position is left alone. Only the frozen element
    // is tied again to the player's slot, which may be a different object after new data.
    Canvas::ForceUpdateCanvases();
    if (_recycleScrolling)
        Layout::ForceRebuild(_recycleScrolling->GetTransform());
    if (_mePlayerIndex < 0 || !_recycleScrolling || !_scrollListFrozenElement)
        return;
    const auto& slots = _recycleScrolling->RecycleScrollingSlots();
    if (_mePlayerIndex < static_cast<int>(slots.size()) && slots[static_cast<size_t>(_mePlayerIndex)])
        _scrollListFrozenElement->Initialize(
            Ref<RectTransform>(&slots[static_cast<size_t>(_mePlayerIndex)]->Owner().GetRectTransform()));
}

void TopRunPanel::ScrollToMe() {
    if (_mePlayerIndex < 0 || !_recycleScrolling)
        return;
    // Canvases and layout are brought up to date first, so that the slot's position is current
    // when the scroll target is taken from it.
    Canvas::ForceUpdateCanvases();
    Layout::ForceRebuild(_recycleScrolling->GetTransform());
    const auto& slots = _recycleScrolling->RecycleScrollingSlots();
    // Leaves before _didAutoScroll is set, so a later request can try again once the slot exists.
    if (_mePlayerIndex >= static_cast<int>(slots.size()) || !slots[static_cast<size_t>(_mePlayerIndex)])
        return;
    RectTransform& slot = slots[static_cast<size_t>(_mePlayerIndex)]->Owner().GetRectTransform();
    const bool finished = _weekFinishedGroup && _weekFinishedGroup->ActiveInHierarchy();
    if (_scrollListSnapping)
        _scrollListSnapping->ScrollToElement(slot, finished ? 0.0f : -1.0f);
    if (_scrollListFrozenElement)
        _scrollListFrozenElement->Initialize(Ref<RectTransform>(&slot));
    // Set as soon as the slot was found. From then on RunOpenSequence only rebinds the frozen
    // element, until ShowTopRun finds the list hidden and resets the flag.
    _didAutoScroll = true;
}

// While the network is still unavailable, the offline overlay stays as it is. The refresh isn't
// awaited; its progress arrives through the status events.
void TopRunPanel::HandleTopRunInternetReconnect() {
    if (!AppCore::Network().IsAvailable())
        return;
    SetActive(_topRunInternetDisconnectedOverlay, false);
    TryRefreshTopRun(false);
}

void TopRunPanel::ShowMedalTooltip(const Shared<TournamentMetaPlayer>& player, Transform& anchor) {
    if (!_tooltipContainer)
        return;
    const std::string name = player->IsMe ? AppManagers::Localization().GetString("ui.common.you")
                                          : LocalizationHelper::GetMetaPlayerName(*player);
    const std::string bracket = TopRunManager::GetBracketName(player->PastBracket);
    // The description captures copies of two strings, so it doesn't depend on the player object
    // later. `name` is already final text, while `bracket` is a key that is translated when the
    // function runs.
    auto data = GenericDoubleTooltip::CreateData(
        TooltipLocalesRaw("ui.toprun.lastWeeksMedal"),
        [name, bracket] {
            return AppManagers::Localization().FormatString("ui.toprun.lastWeeksMedalDescription", name,
                                                            AppManagers::Localization().GetString(bracket));
        },
        TooltipArrowAnchor::TopLeft);
    AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::GenericDouble, anchor, *_tooltipContainer, data);
}

void TopRunPanel::ShowMultiplierTooltip(const Shared<TournamentMetaPlayer>& player, Transform& anchor) {
    if (!_tooltipContainer)
        return;
    auto data = GenericDoubleTooltip::CreateData(
        TooltipLocalesRaw(player->IsMe ? "ui.toprun.scoreMultiplierPopoverHeaderMe"
                                       : "ui.toprun.scoreMultiplierPopoverHeader"),
        TooltipLocalesRaw("ui.toprun.scoreMultiplierPopoverDescription"), TooltipArrowAnchor::TopCenter);
    AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::GenericDouble, anchor, *_tooltipContainer, data);
}

void TopRunPanel::ShowTopRunInfoTooltip() {
    if (!_tooltipContainer || !_infoTooltipAnchor)
        return;
    auto data =
        GenericDoubleTooltip::CreateData(TooltipLocalesRaw("ui.toprun.tipHeader"),
                                         TooltipLocalesRaw("ui.toprun.tipContent"), TooltipArrowAnchor::TopRight);
    AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::GenericDouble, *_infoTooltipAnchor, *_tooltipContainer,
                                             data);
}

VORN_REFLECT(TopRunPanel, TabbedPanel) {
    // Covers the assigned references only. Working state such as _players, _brackets and
    // _mePlayerIndex is left out, as ShowTopRun rebuilds it.
    FIELDS(_topRunHeader, _topRunWidgets, _weekFinishedGroup, _topRunInternetConnectionInfoGroup,
           _topRunInternetConnectingOverlay, _topRunInternetDisconnectedOverlay, _recycleScrolling, _bracketVisuals,
           _infoTooltipAnchor, _tooltipContainer, _meScoreWidget, _uiElementSpawner, _frozenMeWidgetRoot,
           _scrollListFrozenElement, _scrollListSnapping, _facebookWidget, _facebookWidgetNoReward);
    METHODS(HandleTopRunInternetReconnect, ShowTopRunInfoTooltip);
}

} // namespace VORN::Tarnox
