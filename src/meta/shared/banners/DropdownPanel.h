#pragma once

#include "core/Culture.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventChannelBool.h"
#include "foundation/signals/EventChannelString.h"
#include "meta/base/banners/Dropdown.h"
#include "meta/base/banners/GenericDropdown.h"
#include "meta/base/banners/UserWarningDropdown.h"

#include <deque>

namespace VORN::Auth {

struct AuthProvider;
} // namespace VORN::Auth

namespace VORN::Tarnox {

/// Turns the game's events into banners, and shows them one at a time in the order of their coming. While a reward's
/// screen is up or about to come they wait, and one on screen leaves to drop again after it. It lives on the UI root,
/// as `UIManager::Instance()->DropdownPanel`; the features' banners come from the `BannerSource`s beside it.
class DropdownPanel final : public Component {
public:
    /// The lines above a social provider's name when it is connected or disconnected.
    static constexpr const char* ConnectedToKey = "ui.dropdown.connectedTo";
    static constexpr const char* DisconnectedFromKey = "ui.dropdown.disconnectedFrom";

    /// Fills a banner just before it is shown; may be empty.
    using Build = std::function<void(Dropdown&)>;

    /// Makes a banner from each template.
    void InitializeWidgets(std::span<const Ref<Dropdown>> widgets);
    void DestroyDropdowns();
    /// Null for an empty slot, and, with a warning, until banners have first been allowed or disallowed.
    Ref<Dropdown> GetDropdown(DropdownType type) const;

    /// Dropped while banners are not allowed, or when this one does not belong on the current view; false then.
    bool QueueDropdown(DropdownType type, Build build);
    /// Queues `banner.Initialize(arguments...)` for the kind of banner that the slot holds.
    template <class Banner, class... Args>
    void Queue(DropdownType type, Args... arguments) {
        QueueDropdown(type, [=](Dropdown& banner) { dynamic_cast<Banner&>(banner).Initialize(arguments...); });
    }
    /// At once.
    void Show(DropdownType type, const Build& build);
    /// Dropped when the same warning is on screen.
    void HandleUserWarning(const UserWarning& info);
    void HandleGenericDropdown(const std::string& text);

    bool AreDropdownsAllowed = false; ///< What is already queued shows either way.

private:
    VORN_REFLECTED;
    struct QueuedDropdown {
        DropdownType Type;
        Build InitializeDropdown;
    };

    void OnEnable() override { _dropdownAllowedEvent->AddListener(this, &DropdownPanel::HandleAllowed); }
    void OnDisable() override { _dropdownAllowedEvent->RemoveListener(this, &DropdownPanel::HandleAllowed); }
    void Update() override;

    Ref<Dropdown> BannerToShow(DropdownType type) const;
    static bool IsHeldByRewardView();
    bool IsHeldByView() const;
    void WithdrawActiveBanner();
    void HandleAllowed(bool allowed);
    void Subscribe();
    void HandleLocalizationFailed(const Culture& culture);
    void HandleProviderChanged(const Auth::AuthProvider& provider, const char* key);
    void TellOfFullStorage();

    Ref<Transform> _dropdownRoot;
    Ref<EventChannelBool> _dropdownAllowedEvent;
    Ref<EventChannelString> _genericDropdownShow;
    Ref<EventChannel> _playNormalDropdownSound; ///< These two may be unset.
    Ref<EventChannel> _playSpecialDropdownSound;
    /// Views over which no banner drops, such as the revive offer, whose title sits where a banner drops; a banner
    /// already dropping leaves and drops again, whole, once the view has gone. An id of no view holds nothing.
    std::vector<std::string> _holdingViews;

    std::array<Ref<Dropdown>, static_cast<size_t>(DropdownType::MaxDropDownTypes)> _dropdownInstances;
    std::deque<QueuedDropdown> _dropdownQueue;
    Ref<Dropdown> _activeDropdown;
    bool _isInitialized = false;
    /// Whether a save has failed for want of room, and whether the player has been told: he is, once a process, as
    /// soon as a warning can show.
    bool _storageFullPending = false, _toldOfFullStorage = false;
};

} // namespace VORN::Tarnox
