/*
 * Chooses popups from the game data and opens them, with two registries by type: a custom
 * condition and a way to open. GetEligiblePopups filters the data through requirements, caps,
 * intervals and that condition into a PopupCollection, which later calls back into ShowSpecific
 * and Validate. Open stamps the profile's seen records, and these feed the next eligibility check.
 * Link requests arrive as strings, directly or through attribution, and wait in a map that the
 * External_Request conditions look into. Registration has to come first, since a type without an
 * opening shows nothing.
 */
#include "meta/base/popups/PopupManager.h"

#include "content/gamedata/GameDataManager.h"
#include "meta/base/popups/CustomPopupRequirementDataDeletionRequest.h"
#include "meta/base/popups/PopupCollection.h"
#include "meta/base/popups/PopupOpeningDataDeletionRequest.h"
#include "meta/base/popups/PopupPlacementType.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/menus/PopupSeenInfo.h"
#include "records/menus/UISeenModel.h"
#include "records/requirements/RequirementsFactory.h"
#include "records/time/AppTime.h"
#include "services/analytics/attribution/AppUserAttribution.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

namespace {

// The order matters: eligible popups are collected in it, and FindEntry returns the first match
// along it.
constexpr std::array Placements = {PopupPlacement::Pre, PopupPlacement::Post, PopupPlacement::EndRun};

class PopupOpeningBasic final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override { UIManager::Navigation().QueueNavigation(entry.ViewConfig); }
};

// Holds for as long as a link request with this id is stored, so removing the request is what ends
// the popup's eligibility.
class CustomPopupRequirementExternalPopupRequest final : public ICustomPopupRequirement {
public:
    explicit CustomPopupRequirementExternalPopupRequest(std::string id) : _externalPopupId(std::move(id)) {}
    bool Validate(PopupPlacement) override { return AppManagers::Popups().HasExternalPopupRequest(_externalPopupId); }

private:
    std::string _externalPopupId;
};

UISeenModel& Seen() {
    return *AppManagers::Profiles().Current->UISeen;
}

const std::vector<Shared<PopupEntry>>& EntriesOf(const PopupData& data, PopupPlacement placement) {
    if (placement == PopupPlacement::Pre)
        return data.PreInterstitialPopups;
    // Expects a single placement: combined flags equal neither Pre nor Post and would get the
    // end-of-run list.
    return placement == PopupPlacement::Post ? data.PostInterstitialPopups : data.EndRunPopups;
}

// Null when there is no popup data or no entry of the type. A type listed under both Pre and
// EndRun yields its Pre entry unless the caller narrows the placements.
Shared<PopupEntry> FindEntry(PopupType type, std::span<const PopupPlacement> placements = Placements) {
    const Shared<PopupData> data = GameDataManager::Instance().Popups();
    if (!data)
        return nullptr;
    for (const PopupPlacement placement : placements) {
        for (const Shared<PopupEntry>& entry : EntriesOf(*data, placement)) {
            if (entry->Type == type)
                return entry;
        }
    }
    return nullptr;
}
} // namespace

void PopupManager::Initialize() {
    using enum PopupType;
    const std::pair<PopupType, const char*> requests[] = {{External_Request_GenericChallenge, "challenge_view"},
                                                          {External_Request_SeasonHunt, "season_hunt_view"},
                                                          {External_Request_Calendar, "calendar_view"},
                                                          {External_Request_Promotion, "promotion_view"},
                                                          {External_Request_Offers, "offers_view"}};
    for (const auto& [type, id] : requests)
        Register(type, New<CustomPopupRequirementExternalPopupRequest>(id), nullptr);

    // One instance serves all five types. It keeps no state per type, as the view to open comes
    // from the entry.
    const Shared<PopupOpening> basic = New<PopupOpeningBasic>();
    for (const PopupType type : {RateUs, FTUE_CloudSave, FTUE_Connect, AppUpdate, SeasonOver})
        Register(type, nullptr, basic);
    Register(DataDeletionRequest, New<CustomPopupRequirementDataDeletionRequest>(),
             New<PopupOpeningDataDeletionRequest>());

    if (const Shared<AppUserAttribution> attribution = AppCore::Instance().UserAttribution)
        attribution->RegisterToAttributionReceived({this, &PopupManager::OnAttributionReceived});
}

// A null half leaves the earlier registration alone, so a type's condition and its opening can
// come from separate calls. A non-null half replaces the one before.
void PopupManager::Register(PopupType type, Shared<ICustomPopupRequirement> requirement, Shared<PopupOpening> opening) {
    if (requirement)
        _customRequirements[type] = std::move(requirement);
    if (opening)
        _customOpeningLogic[type] = std::move(opening);
}

PopupCollection PopupManager::GetEligiblePopups(PopupPlacement flags) {
    const Shared<PopupData> data = GameDataManager::Instance().Popups();
    if (!data)
        return PopupCollection();

    PopupCollection collection(data->MaxPopupsPerTime);
    const double secondsSinceLast = (AppCore::Time().ClientTime() - Seen().LastSeenPopupTime).TotalSeconds();
    // The pause between any two popups, whatever their type. With an interval of 60, a popup 20
    // seconds ago gives an empty collection, while one exactly 60 seconds ago does not block. A
    // negative difference, from a clock turned back, does not block either.
    if (secondsSinceLast > 0 && secondsSinceLast < data->PopupIntervalSeconds)
        return collection;

    for (const PopupPlacement placement : Placements) {
        // Flags may combine placements: Pre and Post together let both of those through and skip
        // EndRun. A held placement is skipped even when asked for.
        if ((flags & placement) != placement || (HeldPlacements & placement) != PopupPlacement::None)
            continue;
        std::vector<Shared<PopupEntry>> eligible;
        for (const Shared<PopupEntry>& entry : EntriesOf(*data, placement)) {
            // Written to the shared game data entry itself, so it outlasts this call.
            entry->Placement = placement;
            if (IsEntryValid(*entry, placement))
                eligible.push_back(entry);
        }
        collection.Add(eligible, placement);
    }
    return collection;
}

bool PopupManager::TryShowSpecific(PopupType type, PopupPlacement placement, std::any extraData) {
    const Shared<PopupEntry> entry = FindEntry(type);
    if (!entry || !IsEntryValid(*entry, placement))
        return false;
    Open(*entry, std::move(extraData));
    return true;
}

// Looks only in the recorded placement, so a type listed under several opens the entry that was
// found eligible there.
void PopupManager::ShowSpecific(const PopupPlacementType& placementType, std::any extraData) {
    if (const Shared<PopupEntry> entry = FindEntry(placementType.Type, {&placementType.Placement, 1}))
        Open(*entry, std::move(extraData));
}

void PopupManager::ShowSpecific(PopupType type, std::any extraData) {
    if (const Shared<PopupEntry> entry = FindEntry(type))
        Open(*entry, std::move(extraData));
}

void PopupManager::Open(const PopupEntry& entry, std::any extraData) {
    UpdateSeenInfo(entry);
    ShowPopup(entry, std::move(extraData));
}

void PopupManager::ShowPopup(const PopupEntry& entry, std::any extraData) {
    const Shared<PopupOpening> opening = _customOpeningLogic.ValueOr(entry.Type);
    if (!opening)
        return;
    // Set on each display, even when empty, because the opening object is reused and would
    // otherwise still hold the data of the previous popup.
    opening->SetExtraData(std::move(extraData));
    opening->Open(entry);
}

bool PopupManager::IsEntryValid(const PopupEntry& entry, PopupPlacement placement) {
    // The checks stop at the first failure: the seen record is fetched only once the requirements
    // hold, and the custom condition is asked last.
    return RequirementsFactory::Validate(entry.Requirements, true) &&
           CanSee(*Seen().GetOrCreatePopupSeenInfo(entry.Type), entry, AppCore::Time().ClientTime()) &&
           Validate(placement, entry.Type);
}

bool PopupManager::CanSee(const PopupSeenInfo& info, const PopupEntry& entry, DateTime nowTime) {
    // A cap of 0 means no limit. With a cap of 3, two displays still allow another and three do
    // not.
    const auto reached = [](int timesSeen, int cap) { return cap != 0 && timesSeen >= cap; };
    if (reached(info.TotalTimesSeen, entry.TotalCap) || reached(info.SessionTimesSeen, entry.SessionCap))
        return false;
    // The daily count matters only if the last display has today's day number, so a full count
    // left over from yesterday does not block.
    if (info.LastSeenTime.DayOfYear() == nowTime.DayOfYear() && reached(info.DailyTimesSeen, entry.DailyCap))
        return false;
    // A display in the future, after the clock was turned back, does not block.
    const double minutes = (nowTime - info.LastSeenTime).TotalMinutes();
    // The interval must be exceeded, not just reached: with 30 minutes, a display exactly 30
    // minutes ago still blocks and one 31 minutes ago does not.
    return minutes <= 0 || minutes > entry.PopupIntervalMinutes;
}

bool PopupManager::Validate(PopupPlacement placement, PopupType type) {
    const Shared<ICustomPopupRequirement> requirement = _customRequirements.ValueOr(type);
    return !requirement || requirement->Validate(placement);
}

void PopupManager::UpdateSeenInfo(const PopupEntry& entry) {
    const DateTime now = AppCore::Time().ClientTime();
    UISeenModel& seen = Seen();
    // Both records get the same time: the type's own serves CanSee, the shared one serves the
    // pause in GetEligiblePopups. Listeners are notified once both are written.
    seen.GetOrCreatePopupSeenInfo(entry.Type)->SetSeenAt(now);
    seen.LastSeenPopupTime = now;
    seen.NotifyChanges();
}

void PopupManager::MarkAsSeen(PopupType type, bool time, bool count) {
    MarkAsSeen(*Seen().GetOrCreatePopupSeenInfo(type), time, count);
}

void PopupManager::MarkAsSeen(PopupSeenInfo& info, bool time, bool count) {
    Seen().MarkPopupAsSeen(info, AppCore::Time().ClientTime(), time, count);
}

// Splits at the first colon and drops whatever follows a second one. "offers_view:a:b" stores "a"
// under "offers_view"; "offers_view:" stores an empty extra, and "offers_view" alone stores none.
// A repeated id replaces the earlier extra.
void PopupManager::ReceiveExternalPopupRequest(std::string_view request) {
    const size_t colon = request.find(':');
    std::optional<std::string> extra;
    if (colon != std::string_view::npos) {
        const std::string_view rest = request.substr(colon + 1);
        extra = rest.substr(0, rest.find(':'));
    }
    AddOrReplaceExternalPopupRequest(std::string(request.substr(0, colon)), std::move(extra));
    // Raised after the request is stored, so that a listener checking for it finds it.
    OnExternalPopupRequest.Raise();
}

void PopupManager::AddOrReplaceExternalPopupRequest(std::string key, std::optional<std::string> value) {
    _externalPopupRequests[key] = std::move(value);
}

std::optional<std::string> PopupManager::GetExternalPopupRequest(std::string_view id) const {
    return _externalPopupRequests.ValueOr(id);
}

void PopupManager::OnAttributionReceived() {
    // Can be dereferenced without a check because Initialize registers this handler only when the
    // attribution object exists.
    AppUserAttribution& attribution = *AppCore::Instance().UserAttribution;
    std::string request;
    if (!attribution.TryGetAttribution(ExternalPopupRequestAttributionKey, request))
        return;
    // Cleared before it is handled, so a later attribution callback does not deliver the same
    // request again.
    attribution.ClearAttribution(ExternalPopupRequestAttributionKey);
    ReceiveExternalPopupRequest(request);
}

} // namespace VORN::Tarnox
