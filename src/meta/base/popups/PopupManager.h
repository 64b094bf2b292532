#pragma once

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/OrderedMap.h"
#include "meta/base/popups/ICustomPopupRequirement.h"
#include "meta/base/popups/PopupCollection.h"
#include "meta/base/popups/PopupOpening.h"
#include "meta/base/popups/PopupPlacementType.h"
#include <optional>

namespace VORN::Tarnox {

struct PopupSeenInfo;

/// Decides which of the game data's popups the player sees on the home screen and after a run, and opens them. A popup
/// is counted as seen before it opens. Reached as `AppManagers::Popups()`.
class PopupManager : public Trackable {
public:
    static constexpr const char* ExternalPopupRequestAttributionKey = "external_popup_request";
    /// Placements whose popups are never eligible, whatever their data says; none in play. A scripted player that is
    /// not about popups holds the home screen's Post popups back with it.
    static inline PopupPlacement HeldPlacements = PopupPlacement::None;

    /// Once: registers the popups that are no feature's (the links' requests, the plain ones, the data deletion); the
    /// features' own come from `RegisterFeaturePopups` (`meta/menus/popups/`), right after.
    void Initialize();
    /// A type without a condition is governed by its data alone; one without an opening opens nothing.
    void Register(PopupType type, Shared<ICustomPopupRequirement> requirement, Shared<PopupOpening> opening);

    PopupCollection GetEligiblePopups(PopupPlacement flags);
    /// Opens the type's entry if it is valid for the placement.
    bool TryShowSpecific(PopupType type, PopupPlacement placement, std::any extraData = {});

    // These open an entry whether it is valid or not.
    void ShowSpecific(const PopupPlacementType& placementType, std::any extraData = {});
    void ShowSpecific(PopupType type, std::any extraData = {});
    void Open(const PopupEntry& entry, std::any extraData = {});
    /// Without counting it.
    void ShowPopup(const PopupEntry& entry, std::any extraData = {});

    bool IsEntryValid(const PopupEntry& entry, PopupPlacement placement);
    /// Whether the entry's caps and interval allow another display.
    static bool CanSee(const PopupSeenInfo& info, const PopupEntry& entry, DateTime nowTime);
    /// The type's custom condition alone.
    bool Validate(PopupPlacement placement, PopupType type);

    void UpdateSeenInfo(const PopupEntry& entry);
    void MarkAsSeen(PopupType type, bool time, bool count);
    void MarkAsSeen(PopupSeenInfo& info, bool time, bool count);

    // What deep links asked for. A request waits, in memory, until its opening removes it.
    /// Takes "id" or "id:extra".
    void ReceiveExternalPopupRequest(std::string_view request);
    void AddOrReplaceExternalPopupRequest(std::string key, std::optional<std::string> value);
    bool HasAnyExternalPopupRequests() const { return !_externalPopupRequests.empty(); }
    bool HasExternalPopupRequest(std::string_view id) const { return _externalPopupRequests.contains(id); }
    /// Its extra value.
    std::optional<std::string> GetExternalPopupRequest(std::string_view id) const;
    void RemoveExternalPopupRequest(std::string_view id) { _externalPopupRequests.erase(id); }

    Event<> OnExternalPopupRequest;

private:
    void OnAttributionReceived();

    OrderedMap<PopupType, Shared<ICustomPopupRequirement>> _customRequirements;
    OrderedMap<PopupType, Shared<PopupOpening>> _customOpeningLogic;
    OrderedMap<std::string, std::optional<std::string>> _externalPopupRequests;
};

} // namespace VORN::Tarnox
