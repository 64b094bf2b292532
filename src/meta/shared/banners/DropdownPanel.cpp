/*
 * Keeps one banner per kind, queues requests for them and drops them one by one from Update.
 * QueueDropdown refuses a request when banners are off or its kind does not fit; an accepted one
 * waits until no screen holds the banners and none is active. Show then checks the kind again,
 * fills the banner and drops it. The callback handed to each banner clears _activeDropdown, which
 * lets the next one out. The first HandleAllowed makes the subscriptions, whether it allows or
 * not.
 */
#include "meta/shared/banners/DropdownPanel.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/common/SystemProvider.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/shared/banners/BannerSource.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "services/accounts/AuthManager.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"

#include <algorithm>
#include <utility>

namespace VORN::Tarnox {

void DropdownPanel::InitializeWidgets(std::span<const Ref<Dropdown>> widgets) {
    for (const Ref<Dropdown>& widget : widgets) {
        const Ref<Dropdown> banner = Instantiate(widget, _dropdownRoot.Get());
        banner->Configure({this, [this] { _activeDropdown = nullptr; }});
        // The kind is the index of the slot; at() throws for a kind outside the array.
        _dropdownInstances.at(static_cast<size_t>(banner->DropDownType)) = banner;
    }
}

void DropdownPanel::DestroyDropdowns() {
    for (Ref<Dropdown>& slot : _dropdownInstances) {
        // The slot is emptied before its banner's whole object is destroyed, so lookups give null
        // from then on. Requests still queued for it are discarded by Show.
        if (const Ref<Dropdown> banner = std::exchange(slot, nullptr))
            Destroy(&banner->Owner());
    }
}

Ref<Dropdown> DropdownPanel::GetDropdown(DropdownType type) const {
    if (_isInitialized)
        return _dropdownInstances.at(static_cast<size_t>(type));
    EngineLog::Warning(Format("Trying to get dropdown {0} before panel is initialized. This should not happen!", type));
    return nullptr;
}

Ref<Dropdown> DropdownPanel::BannerToShow(DropdownType type) const {
    const Ref<Dropdown>& banner = _dropdownInstances.at(static_cast<size_t>(type));
    // An empty slot and a banner that does not fit now look the same to callers: null.
    return banner && banner->ShouldShow() ? banner : nullptr;
}

bool DropdownPanel::QueueDropdown(DropdownType type, Build build) {
    if (!AreDropdownsAllowed || !BannerToShow(type))
        return false;
    _dropdownQueue.push_back({type, std::move(build)});
    return true;
}

void DropdownPanel::Update() {
    // Waits here, not in the queue, because QueueDropdown would drop the warning while banners are
    // off or the view does not fit.
    if (_storageFullPending && AreDropdownsAllowed && BannerToShow(DropdownType::UserWarningDropdown))
        TellOfFullStorage();
    // Tested before the queue, so that nothing new drops while a screen holds the banners.
    if (IsHeldByRewardView() || IsHeldByView())
        return WithdrawActiveBanner();
    if (_dropdownQueue.empty() || _activeDropdown)
        return;
    // Taken out before Show runs, so a build that queues another banner does not disturb this
    // entry.
    const QueuedDropdown next = std::move(_dropdownQueue.front());
    _dropdownQueue.pop_front();
    Show(next.Type, next.InitializeDropdown);
}

void DropdownPanel::WithdrawActiveBanner() {
    // One that was already dropping when the screen came goes, and drops again, whole, once the screen has gone. It
    // keeps what it was filled with: filled anew, it would tell of the state after the screen, such as an achievement
    // whose tier the screen has just collected. No other banner of its kind can fill it first, as it goes first.
    if (!_activeDropdown)
        return;
    _dropdownQueue.push_front({_activeDropdown->DropDownType, nullptr});
    _activeDropdown->Withdraw();
}

bool DropdownPanel::IsHeldByRewardView() {
    // A reward's screen names what was won in a title just where a banner drops: the banners wait until it has gone,
    // from the moment that it is queued, so that the coins of a reward do not drop over the screen that counts them.
    const Ref<SystemProvider> systems = SystemProvider::Instance();
    // Without the provider or the reward system nothing is held.
    const Ref<RewardViewSystem> rewards = systems ? systems->GetSystem<RewardViewSystem>() : nullptr;
    return rewards && rewards->IsDisplaying();
}

bool DropdownPanel::IsHeldByView() const {
    const NavigationManager& navigation = UIManager::Navigation();
    return std::ranges::any_of(_holdingViews,
                               [&](const std::string& view) { return navigation.IsShowingOrLoadingView(view); });
}

void DropdownPanel::Show(DropdownType type, const Build& build) {
    // The view may have changed since the request was queued. One that no longer fits is lost, as
    // Update has already taken it off the queue.
    const Ref<Dropdown> banner = BannerToShow(type);
    if (!banner)
        return;
    // Null for a withdrawn banner, which still has its content.
    if (build)
        build(*banner);
    if (const Ref<EventChannel> sound =
            banner->Sound == Dropdown::SoundType::Special ? _playSpecialDropdownSound : _playNormalDropdownSound)
        sound->Raise();
    // Set before the banner starts, so that one which ends within its own Show leaves the slot
    // clear, not taken for good.
    _activeDropdown = banner;
    banner->Show();
}

void DropdownPanel::HandleUserWarning(const UserWarning& info) {
    // Null when nothing or another kind is on screen. Only the banner on screen is compared, so an
    // equal warning still in the queue does not stop this one.
    const auto* shown = dynamic_cast<const UserWarningDropdown*>(_activeDropdown.Get());
    if (!shown || !shown->Equals(info))
        Queue<UserWarningDropdown>(DropdownType::UserWarningDropdown, info);
}

void DropdownPanel::HandleGenericDropdown(const std::string& text) {
    Queue<GenericDropdown>(DropdownType::GenericDropdown, text);
}

void DropdownPanel::TellOfFullStorage() {
    // Both flags change together: the pending one stops Update from telling again, the other keeps
    // later failed saves from setting it anew.
    _storageFullPending = false;
    _toldOfFullStorage = true;
    const LocalizationManager& texts = AppManagers::Localization();
    HandleUserWarning({.Header = texts.GetString("ui.dropdown.storageFull"),
                       .Description = texts.GetString("ui.dropdown.progressNotSaved")});
}

void DropdownPanel::HandleAllowed(bool allowed) {
    // The flag is set before Subscribe runs, so a source can already call GetDropdown while it
    // subscribes. AreDropdownsAllowed still has its former value then, by which a banner queued at
    // that moment is judged.
    if (!std::exchange(_isInitialized, true))
        Subscribe();
    AreDropdownsAllowed = allowed;
}

void DropdownPanel::Subscribe() {
    SystemProvider::Instance()->GetSystem<LegacyEventLibrary>()->UserWarning->AddListener(
        this, &DropdownPanel::HandleUserWarning);
    for (const Ref<BannerSource>& source : Owner().GetComponents<BannerSource>())
        source->SubscribeBanners(*this);
    _genericDropdownShow->AddListener(this, &DropdownPanel::HandleGenericDropdown);
    AppManagers::Localization().OnLocalizationFailed.Add(this, &DropdownPanel::HandleLocalizationFailed);
    AppManagers::Profiles().OnStorageFull.Add(this, [this] { _storageFullPending = !_toldOfFullStorage; });
    AppManagers::Auth().OnProviderConnected.Add(
        this, [this](const Auth::AuthProvider& provider) { HandleProviderChanged(provider, ConnectedToKey); });
    AppManagers::Auth().OnProviderDisconnected.Add(
        this, [this](const Auth::AuthProvider& provider) { HandleProviderChanged(provider, DisconnectedFromKey); });
}

void DropdownPanel::HandleProviderChanged(const Auth::AuthProvider& provider, const char* key) {
    // A provider that the social integration does not know gets no banner. For a known one the
    // text has two lines, the message and then the name.
    if (const Shared<SocialProvider> known = AppManagers::Auth().SocialIntegration.GetSocialProvider(provider))
        HandleGenericDropdown(AppManagers::Localization().GetString(key) + "\n" + known->PrettySocialProviderID());
}

void DropdownPanel::HandleLocalizationFailed(const Culture& culture) {
    // A culture named "pt-BR" gives the image key "pt-br_warning".
    HandleUserWarning({.ImageKey = Format("{0}_warning", ToLower(culture.Name()))});
}

VORN_REFLECT(DropdownPanel, Component) {
    FIELDS(_dropdownRoot, _dropdownAllowedEvent, _genericDropdownShow, _playNormalDropdownSound,
           _playSpecialDropdownSound, _holdingViews);
}
VORN_REFLECT(BannerSource, Component) {}

} // namespace VORN::Tarnox
