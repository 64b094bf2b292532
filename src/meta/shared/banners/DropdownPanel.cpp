#include "meta/shared/banners/DropdownPanel.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "meta/challenges/widgets/ChallengeDropdown.h"
#include "meta/economy/currency/CurrencyWidgets.h"
#include "meta/events/EventDropdowns.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/rewards/widgets/RewardDropdown.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/Milestone.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/economy/WalletModel.h"
#include "records/events/CharacterHuntModel.h"
#include "records/events/MissionsData.h"
#include "records/events/WordHuntModel.h"
#include "records/run/RunStatus.h"
#include "services/accounts/AuthManager.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/NavigationManager.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace VORN::Tarnox {

void DropdownPanel::InitializeWidgets(std::span<const Ref<Dropdown>> widgets) {
    for (const Ref<Dropdown>& widget : widgets) {
        const Ref<Dropdown> banner = Instantiate(widget, _dropdownRoot.Get());
        banner->Configure({this, [this] { _activeDropdown = nullptr; }});
        _dropdownInstances.at(static_cast<size_t>(banner->DropDownType)) = banner;
    }
}

void DropdownPanel::DestroyDropdowns() {
    for (Ref<Dropdown>& slot : _dropdownInstances) {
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
    return banner && banner->ShouldShow() ? banner : nullptr;
}

void DropdownPanel::QueueDropdown(DropdownType type, Build build) {
    if (AreDropdownsAllowed && BannerToShow(type))
        _dropdownQueue.push_back({type, std::move(build)});
}

void DropdownPanel::Update() {
    if (_storageFullPending && AreDropdownsAllowed && BannerToShow(DropdownType::UserWarningDropdown))
        TellOfFullStorage();
    if (IsHeldByRewardView() || IsHeldByView())
        return WithdrawActiveBanner();
    if (_dropdownQueue.empty() || _activeDropdown)
        return;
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
    const Ref<RewardViewSystem> rewards = systems ? systems->GetSystem<RewardViewSystem>() : nullptr;
    return rewards && rewards->IsDisplaying();
}

bool DropdownPanel::IsHeldByView() const {
    const NavigationManager& navigation = UIManager::Navigation();
    return std::ranges::any_of(_holdingViews,
                               [&](const std::string& view) { return navigation.IsShowingOrLoadingView(view); });
}

void DropdownPanel::Show(DropdownType type, const Build& build) {
    const Ref<Dropdown> banner = BannerToShow(type);
    if (!banner)
        return;
    if (build)
        build(*banner);
    if (const Ref<EventChannel> sound =
            banner->Sound == Dropdown::SoundType::Special ? _playSpecialDropdownSound : _playNormalDropdownSound)
        sound->Raise();
    _activeDropdown = banner;
    banner->Show();
}

void DropdownPanel::HandleUserWarning(const UserWarning& info) {
    const auto* shown = dynamic_cast<const UserWarningDropdown*>(_activeDropdown.Get());
    if (!shown || !shown->Equals(info))
        Queue<UserWarningDropdown>(DropdownType::UserWarningDropdown, info);
}

void DropdownPanel::HandleGenericDropdown(const std::string& text) {
    Queue<GenericDropdown>(DropdownType::GenericDropdown, text);
}

void DropdownPanel::TellOfFullStorage() {
    _storageFullPending = false;
    _toldOfFullStorage = true;
    const LocalizationManager& texts = AppManagers::Localization();
    HandleUserWarning({.Header = texts.GetString("ui.dropdown.storageFull"),
                       .Description = texts.GetString("ui.dropdown.progressNotSaved")});
}

void DropdownPanel::HandleAllowed(bool allowed) {
    if (!std::exchange(_isInitialized, true))
        Subscribe();
    AreDropdownsAllowed = allowed;
}

void DropdownPanel::Subscribe() {
    SystemProvider::Instance()->GetSystem<LegacyEventLibrary>()->UserWarning->AddListener(
        this, &DropdownPanel::HandleUserWarning);
    AppManagers::Profiles().Current->Wallet->OnCurrencyUpdated.Add(this, &DropdownPanel::HandleCurrencyUpdated);
    SubscribeToGoals();
    SubscribeToHunts();
    _genericDropdownShow->AddListener(this, &DropdownPanel::HandleGenericDropdown);
    AppManagers::Localization().OnLocalizationFailed.Add(this, &DropdownPanel::HandleLocalizationFailed);
    AppManagers::Profiles().OnStorageFull.Add(this, [this] { _storageFullPending = !_toldOfFullStorage; });
    AppManagers::Auth().OnProviderConnected.Add(this, [this](const Auth::AuthProvider& provider) {
        HandleProviderChanged(provider, "ui.dropdown.connectedTo");
    });
    AppManagers::Auth().OnProviderDisconnected.Add(this, [this](const Auth::AuthProvider& provider) {
        HandleProviderChanged(provider, "ui.dropdown.disconnectedFrom");
    });
}

void DropdownPanel::SubscribeToGoals() {
    if (_achievementCompleteEvent) {
        _achievementCompleteEvent->AddListener(this, [this](const Shared<Achievement>& achievement) {
            Queue<AchievementCompleteDropdown>(DropdownType::AchievementCompleteDropdown, achievement);
        });
    }
    AppManagers::Missions().OnMissionCompleted.Add(this, [this](const Shared<MissionEntry>& mission) {
        Queue<MissionCompleteDropdown>(DropdownType::MissionCompleteDropdown, mission);
    });
    AppManagers::Missions().OnMissionSetCompleted.Add(this, [this](const Shared<MissionSetData>& set) {
        Queue<MissionSetCompleteDropdown>(DropdownType::MissionSetCompleteDropdown, set->Reward);
    });
    AppManagers::Run().OnMilestoneCompleted.Add(this, [this](const Shared<Milestone>& milestone) {
        if (milestone->ChallengeID.empty())
            return;
        if (const auto challenge = GameDataManager::Instance().Challenges()->GetById(milestone->ChallengeID))
            Queue<ChallengeDropdown>(DropdownType::ChallengeDropdown, challenge, milestone->DisplayData);
    });
}

void DropdownPanel::SubscribeToHunts() {
    // Where a request has a function of its own, the hunt is read only when the banner's turn comes.
    AppManagers::WordHunt().OnWordHuntProgress.Add(this, [this] {
        QueueDropdown(DropdownType::WordHuntProgressDropdown, [](Dropdown& banner) {
            dynamic_cast<WordHuntProgressDropdown&>(banner).Initialize(
                AppManagers::WordHunt().CurrentWord(), AppManagers::WordHunt().WordHuntInstance.CurrentLetterIndex());
        });
    });
    AppManagers::WordHunt().OnWordHuntCompleted.Add(this, [this] {
        QueueDropdown(DropdownType::WordHuntCompleteRewardDropdown, [](Dropdown& banner) {
            dynamic_cast<RewardDropdown&>(banner).Initialize(
                AppManagers::WordHunt().CurrentReward(),
                AppManagers::Localization().GetString("ui.run.wordHuntCompleted"));
        });
    });
    AppManagers::CharacterHunt().OnCharacterHuntProgress.Add(this, [this] {
        Queue<WordHuntProgressDropdown>(DropdownType::WordHuntProgressDropdown,
                                        AppManagers::CharacterHunt().CurrentWord(),
                                        AppManagers::Profiles().Current->CharacterHunt->CurrentLetterIndex);
    });
    AppManagers::CharacterHunt().OnCharacterHuntCompleted.Add(this, [this] {
        QueueDropdown(DropdownType::WordHuntCompleteRewardDropdown, [](Dropdown& banner) {
            const CharacterHuntManager& hunt = AppManagers::CharacterHunt();
            dynamic_cast<RewardDropdown&>(banner).Initialize(
                hunt.CurrentReward(), AppManagers::Localization().FormatString("ui.run.charHuntCompleted",
                                                                               ToUpper(hunt.LastCharacterCompleted)));
        });
    });
    AppManagers::SeasonHunt().OnSeasonHuntRewardUnlocked.Add(this, [this](const Shared<SeasonHuntTier>& tier) {
        const char* key =
            tier && tier->IsRepeatingTier ? "ui.run.seasonHuntRepeatingRewardGiven" : "ui.run.seasonHuntRewardGiven";
        Queue<SeasonHuntRewardDropdown>(DropdownType::SeasonHuntRewardDropdown,
                                        AppManagers::Localization().GetString(key));
    });
}

void DropdownPanel::HandleCurrencyUpdated(const Currency& currency, int amount, RewardOrigin) {
    if (amount <= 0)
        return;
    const CurrencyType type = currency.CurrencyType;
    int64_t& untold = _untoldCurrency[type];
    const bool waiting = untold > 0;
    untold += amount;
    if (waiting)
        return;
    const size_t queued = _dropdownQueue.size();
    QueueDropdown(DropdownType::CurrencyDropdown, [this, currency, type](Dropdown& banner) {
        const int64_t total = std::exchange(_untoldCurrency[type], 0);
        dynamic_cast<CurrencyDropdown&>(banner).Initialize(
            currency, static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max())));
    });
    if (_dropdownQueue.size() == queued)
        untold = 0; // Banners are not allowed now: nothing waits to be told.
}

void DropdownPanel::HandleProviderChanged(const Auth::AuthProvider& provider, const char* key) {
    if (const Shared<SocialProvider> known = AppManagers::Auth().SocialIntegration.GetSocialProvider(provider))
        HandleGenericDropdown(AppManagers::Localization().GetString(key) + "\n" + known->PrettySocialProviderID());
}

void DropdownPanel::HandleLocalizationFailed(const Culture& culture) {
    HandleUserWarning({.ImageKey = Format("{0}_warning", ToLower(culture.Name()))});
}

VORN_REFLECT(DropdownPanel, Component) {
    FIELDS(_dropdownRoot, _dropdownAllowedEvent, _genericDropdownShow, _achievementCompleteEvent,
           _playNormalDropdownSound, _playSpecialDropdownSound, _holdingViews);
}

} // namespace VORN::Tarnox
