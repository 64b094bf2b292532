/*
 * Filters the promotions in the game data down to those that may be shown now, queues a chosen
 * one's screen and pays its reward. The game data supplies the entries with their caps and
 * schedules, while the profile holds the counts of showings and claims. An entry picked by
 * GetCrossPromotionToShow can go to ShowCrossPromotionEntry, which builds the screen's payload and
 * counts the showing, and to GiveRewardIfApplicable. Entries are shared objects, so these methods
 * work on the game data's own instance.
 */
#include "meta/ads/crosspromo/CrossPromoPopupManager.h"

#include "content/device/AppNetwork.h"
#include "content/gamedata/GameDataManager.h"
#include "content/network/HttpRequester.h"
#include "core/EngineLog.h"
#include "core/Instance.h"
#include "core/Type.h"
#include "foundation/common/SystemProvider.h"
#include "meta/ads/crosspromo/CrossPromoManager.h"
#include "meta/ads/crosspromo/CrossPromoStateInfo.h"
#include "meta/ads/crosspromo/ImageDataAddressable.h"
#include "meta/ads/crosspromo/ImageDataUrl.h"
#include "meta/ads/crosspromo/VideoDataAddressable.h"
#include "meta/ads/crosspromo/VideoDataUrl.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/CrossPromotionPopupEntry.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/menus/PopupSeenInfo.h"
#include "records/menus/UISeenModel.h"
#include "records/requirements/RequirementsFactory.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

// Needs a current profile: GetCrossPromotionsToShow returns early without one, the other callers
// count on it being there.
ProfileModel& Profile() {
    return *AppManagers::Profiles().Current;
}

// The count is of showings already made, so cap 2 lets counts 0 and 1 pass and stops at 2.
bool UnderCap(int seen, int cap) {
    return cap < 0 || seen < cap;
}

/// A shipped video is named by a plain file name; anything that could leave the videos folder is refused.
bool IsPlainFileName(std::string_view name) {
    // "intro" passes, while "../intro", "a/b" and even "a..b" are refused; GetStateInfo adds the
    // folder and ".mp4".
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

Shared<CrossPromotionPopupEntry> HighestPriority(const std::vector<Shared<CrossPromotionPopupEntry>>& entries) {
    Shared<CrossPromotionPopupEntry> best;
    // The strict comparison keeps the earlier entry among equals: priorities 5, 7, 7 give the
    // second entry, and an empty list gives null.
    for (const auto& entry : entries)
        if (!best || entry->Priority > best->Priority)
            best = entry;
    return best;
}
} // namespace

void CrossPromoPopupManager::Initialize() {
    const auto requester = std::make_shared<Network::HttpRequester>(Log::Null(), AppCore::Network().HttpClient);
    CrossPromo::CrossPromoManager::Instance().Init(Log::Null(), requester);
}

bool CrossPromoPopupManager::HasCrossPromotion(PopupPlacement placement) const {
    // Runs the whole filter, which also creates missing seen records and applies the daily reset.
    return !GetCrossPromotionsToShow(placement, false).empty();
}

std::vector<Shared<CrossPromotionPopupEntry>>
CrossPromoPopupManager::GetCrossPromotionsToShow(PopupPlacement placement, bool isMainMenuButton) const {
    std::vector<Shared<CrossPromotionPopupEntry>> entries;
    const Shared<PopupData> data = GameDataManager::Instance().Popups();
    if (!data || !AppCore::Network().IsAvailable() || !AppManagers::Profiles().Current)
        return entries;

    const DateTime now = AppCore::Time().ClientTime();
    const std::string placementName = EnumName(placement);
    UISeenModel& seen = *Profile().UISeen;
    for (const Shared<CrossPromotionPopupEntry>& entry : data->CrossPromotionPopups) {
        // Null entries are dropped here, so callers can dereference what they get. The button flag
        // must match exactly, which keeps menu-button entries and placement popups in separate
        // lists.
        if (!entry || entry->IsMainMenuButton != isMainMenuButton ||
            !SchedulerManager::GetTimeSlotStatus(entry->TimeSlot).Happening ||
            !RequirementsFactory::Validate(entry->Requirements, true))
            continue;
        // Placements are matched by their text name; an entry that lists none is found only
        // through None.
        if (placement != PopupPlacement::None &&
            std::ranges::find(entry->Placements, placementName) == entry->Placements.end())
            continue;
        const Shared<PopupSeenInfo> info = seen.GetOrCreateCrossPromotionPopupSeenInfo(entry->Id);
        // The reset has to come before the counts are read, or an earlier day's showings would
        // count against today's cap.
        info->CheckIfNeedsDailyReset(now);
        // All three caps must leave room: with 1 of 2 seen today but 5 of 5 in total, the entry
        // stays out.
        if (UnderCap(info->DailyTimesSeen, entry->DailyCap) && UnderCap(info->TotalTimesSeen, entry->TotalCap) &&
            UnderCap(info->SessionTimesSeen, entry->SessionCap))
            entries.push_back(entry);
    }
    return entries;
}

Shared<CrossPromotionPopupEntry> CrossPromoPopupManager::GetCrossPromotionToShow(PopupPlacement placement) const {
    const Shared<CrossPromotionPopupEntry> entry = HighestPriority(GetCrossPromotionsToShow(placement, false));
    // Written to the shared game-data entry, where AsImpressionData later reads it; picking the
    // same entry for another placement overwrites it.
    if (entry)
        entry->Placement = placement;
    return entry;
}

Shared<CrossPromoStateInfo> CrossPromoPopupManager::GetStateInfo(const Shared<CrossPromotionPopupEntry>& entry) {
    using namespace CrossPromo::Data;
    auto info = std::make_shared<CrossPromoStateInfo>();
    info->Entry = entry;
    // A missing entry still gives a payload, with no entry and no media, so the result is never
    // null.
    if (!entry)
        return info;

    if (entry->IsVideo()) {
        if (entry->IsAddressableVideo()) {
            info->VideoData = std::make_shared<VideoDataAddressable>(entry->AddressableVideoKey);
        } else if (entry->IsStreamingAssetsVideo()) {
            if (IsPlainFileName(entry->InternalVideoURL))
                info->VideoData = std::make_shared<VideoDataUrl>(AppCore::StreamingAssetsPath() + "/videos/" +
                                                                 entry->InternalVideoURL + ".mp4");
            else
                EngineLog::Warning("Refused the shipped video name of promotion " + entry->Id);
        } else {
            info->VideoData = std::make_shared<VideoDataUrl>(entry->ExternalVideoURL);
        }
        if (!entry->VideoPreviewImageKey.empty())
            info->VideoPreviewImageKey = entry->VideoPreviewImageKey;
        else
            info->VideoPreviewImageUrl = entry->VideoPreviewImageURL;
        info->AutoPlay = entry->AutoPlay;
        info->AllowReplay = entry->AllowReplay;
    } else if (entry->IsImage()) {
        if (entry->IsAddressableImage())
            info->ImageData = std::make_shared<ImageDataAddressable>(entry->AddressableImageKey);
        else
            info->ImageData = std::make_shared<ImageDataUrl>(entry->ExternalImageURL);
    }
    return info;
}

Shared<CrossPromotionPopupEntry> CrossPromoPopupManager::GetEntryById(std::string_view id) const {
    const Shared<PopupData> data = GameDataManager::Instance().Popups();
    if (id.empty() || !data)
        return nullptr;
    // The first match wins, and schedule, caps and requirements are not considered.
    const auto found =
        std::ranges::find_if(data->CrossPromotionPopups, [&](const auto& entry) { return entry && entry->Id == id; });
    return found == data->CrossPromotionPopups.end() ? nullptr : *found;
}

Shared<RewardItemData>
CrossPromoPopupManager::GetRewardForCrossPromotion(const Shared<CrossPromotionPopupEntry>& entry) const {
    if (!entry || entry->IsMainMenuButton || !entry->Reward)
        return nullptr;
    // A negative limit means unlimited, and no claim record is looked up or created for it.
    if (entry->MaxRewardClaims < 0)
        return entry->Reward;
    const auto given = Profile().RewardedPopups->GetOrCreatePromoRewardInfo(entry->Id);
    // With a limit of 2, records of 0, 1 and 2 given still pay and 3 does not.
    return given->TimesGiven <= entry->MaxRewardClaims ? entry->Reward : nullptr;
}

bool CrossPromoPopupManager::GiveRewardIfApplicable(const Shared<CrossPromotionPopupEntry>& entry) {
    const Shared<RewardItemData> reward = GetRewardForCrossPromotion(entry);
    if (!reward)
        return false;
    AppManagers::Rewards().AddReward(reward, RewardOrigin::CrossPromotion);
    Profile().RewardedPopups->IncrementPromoRewardsGiven(entry->Id,
                                                         SchedulerManager::GetTimeSlotStatus(entry->TimeSlot).EndTime);
    // The view is optional: the reward is already added and counted, so the result is true even
    // without a view system.
    if (const auto systems = SystemProvider::Instance())
        if (const auto views = systems->GetSystem<RewardViewSystem>())
            views->QueueRewardView(*reward, RewardPlacement::CrossPromotion);
    return true;
}

void CrossPromoPopupManager::MarkCrossPromoAsSeen(std::string_view id) {
    const Shared<PopupSeenInfo> info = Profile().UISeen->GetOrCreateCrossPromotionPopupSeenInfo(id);
    PopupManager& popups = AppManagers::Popups();
    // Two records are marked: the one for the popup type as a whole and this entry's own.
    popups.MarkAsSeen(PopupType::CrossPromotion, true, true);
    popups.MarkAsSeen(*info, true, true);
}

bool CrossPromoPopupManager::ShowCrossPromotionEntry(const Shared<CrossPromotionPopupEntry>& entry) {
    if (!entry || entry->ViewConfig.empty()) {
        EngineLog::Warning("No promotion screen for " + (entry ? entry->Id : std::string("a missing entry")));
        return false;
    }
    // The showing is counted when the screen is queued, not when its content loads.
    UIManager::Navigation().QueueNavigation(entry->ViewConfig, GetStateInfo(entry));

    const DateTime now = AppCore::Time().ClientTime();
    UISeenModel& seen = *Profile().UISeen;
    const Shared<PopupSeenInfo> info = seen.GetOrCreateCrossPromotionPopupSeenInfo(entry->Id);
    // Reset before marking, so that the new showing lands in today's count instead of being
    // cleared with the old one.
    info->CheckIfNeedsDailyReset(now);
    info->SetSeenAt(now);
    // Saved at once, so that a quit cannot lose the showing and let the cap pass it again.
    seen.NotifyChanges();
    return true;
}

} // namespace VORN::Tarnox
