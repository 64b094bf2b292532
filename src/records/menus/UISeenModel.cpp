/*
 * Records what the player has been shown and maps that record to JSON. The marking methods change
 * a field or map entry and then call NotifyChanges, two of them only if something is new. The
 * get-or-create methods hand out shared records without notifying, so a caller that changes one
 * directly has to see to the save, or go through MarkPopupAsSeen or
 * CreateOrUpdatePromotionSeenInfo.
 */
#include "records/menus/UISeenModel.h"

#include "core/Reflect.h"
#include "records/ads/CrossPromotionPopupEntry.h"
#include "json/SerializedAs.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

// Counted from the latest update of a promotion's entry, not from its first display.
constexpr int PromotionMemoryDays = 14;

// Takes the slot by reference so that a new record is stored in the map as well as returned; later
// calls for the same key then share that one object.
template <class T>
Shared<T> OrCreate(Shared<T>& slot) {
    if (!slot)
        slot = New<T>();
    return slot;
}
} // namespace

void UISeenModel::UpdateAppUpdatedViewLastSeen() {
    UpdateAppViewLastSeen = DateTime::UtcNow();
    NotifyChanges();
}

void UISeenModel::AddFTUEPopup(std::string_view id) {
    // Keeps the list free of duplicates and avoids a notification when nothing changes.
    if (HasBeenSeen(id))
        return;
    FTUEPopupsSeen.emplace_back(id);
    NotifyChanges();
}

bool UISeenModel::HasBeenSeen(std::string_view id) const {
    return std::ranges::find(FTUEPopupsSeen, id) != FTUEPopupsSeen.end();
}

void UISeenModel::AddSeenLocalMail(std::string_view id) {
    // Adds the id or overwrites its entry, so marking a mail twice is harmless, though it notifies
    // again.
    LocalMailsSeen[id] = true;
    NotifyChanges();
}

void UISeenModel::MarkFirstTimeWelcome() {
    HasSeenFirstTimeWelcome = true;
    NotifyChanges();
}

void UISeenModel::SetLastSeenSeason(std::string seasonId) {
    LastSeasonShownId = std::move(seasonId);
    NotifyChanges();
}

void UISeenModel::SetLastSeenDailyEvent(std::string value) {
    LastSeenDailyEvent = std::move(value);
    NotifyChanges();
}

void UISeenModel::MarkTooltipAsSeen(std::string_view tooltipId, DateTime nowTime) {
    LastSeenTooltipIds[tooltipId] = nowTime;
    NotifyChanges();
}

void UISeenModel::MarkChallengeFTUEAsSeen(std::string_view challengeId, DateTime startDate) {
    // Only the same id with the same start counts as seen. A later start for a known id replaces
    // the old one, so a returning challenge is introduced anew and the map holds one start per id.
    if (HasSeenChallengeFTUE(challengeId, startDate))
        return;
    ChallengesSeenData[challengeId] = startDate;
    NotifyChanges();
}

bool UISeenModel::HasSeenChallengeFTUE(std::string_view challengeId, DateTime startDate) const {
    // Find gives a null pointer for an unknown id, so it is tested before the dates are compared,
    // and the lookup adds no entry.
    const DateTime* seen = ChallengesSeenData.Find(challengeId);
    return seen && *seen == startDate;
}

void UISeenModel::MarkChallengePopupAsSeen(std::string challengeId) {
    LastChallengePopupSeen = std::move(challengeId);
    NotifyChanges();
}

Shared<PopupSeenInfo> UISeenModel::GetOrCreatePopupSeenInfo(PopupType type) {
    // In the body the plain name means the member map, which hides the type of that name; hence
    // the Tarnox:: qualifier on the parameter of MarkPopupAsSeen.
    return OrCreate(PopupSeenInfo[type]);
}

void UISeenModel::MarkPopupAsSeen(Tarnox::PopupSeenInfo& info, DateTime time, bool updateTime, bool updateCounts) {
    // The two flags are independent, so a display can be timed without being counted, or the
    // reverse. A caller that needs the daily reset has to call CheckIfNeedsDailyReset first, as it
    // compares against the time overwritten here.
    if (updateTime)
        info.LastSeenTime = time;
    if (updateCounts) {
        ++info.TotalTimesSeen;
        ++info.DailyTimesSeen;
        ++info.SessionTimesSeen;
    }
    NotifyChanges();
}

Shared<PopupSeenInfo> UISeenModel::GetOrCreateCrossPromotionPopupSeenInfo(std::string_view key) {
    return OrCreate(CrossPromotionsPopupSeen[key]);
}

Shared<PopupSeenInfo> UISeenModel::GetOrCreateCrossPromotionPopupSeenInfo(const CrossPromotionPopupEntry& entry) {
    return GetOrCreateCrossPromotionPopupSeenInfo(entry.Id);
}

Shared<PromotionSeenInfo> UISeenModel::GetOrCreatePromotionSeenInfo(std::string_view key) {
    return OrCreate(PromotionsSeenInfo[key]);
}

Shared<PromotionSeenInfo> UISeenModel::CreateOrUpdatePromotionSeenInfo(std::string_view key, DateTime nowTime,
                                                                       int cooldownSeconds) {
    Shared<PromotionSeenInfo> info = GetOrCreatePromotionSeenInfo(key);
    // Both times start from nowTime: a cooldown of 3600 allows the popup again after one hour,
    // while the entry itself is kept for 14 days.
    info->NextShowTime = nowTime.AddSeconds(cooldownSeconds);
    info->RemoveAtTime = nowTime.AddDays(PromotionMemoryDays);
    NotifyChanges();
    return info;
}

void UISeenModel::ClearOldPromotionSeenInfos(DateTime nowTime) {
    // The null test comes first, as the other half dereferences the record. Notifies only if
    // something was erased.
    if (PromotionsSeenInfo.EraseIf(
            [&](const auto& entry) { return !entry.second || entry.second->RemoveAtTime < nowTime; }))
        NotifyChanges();
}

VORN_REFLECT(UISeenModel, ModelBase) {
    FIELD(UpdateAppViewLastSeen, SerializedAs("updateAppViewLastSeen"));
    FIELD(FTUEPopupsSeen, SerializedAs("ftuePopupsSeen"));
    FIELD(HasSeenFirstTimeWelcome, SerializedAs("hasSeenFirstTimeWelcome"));
    FIELD(LastSeenDailyEvent, SerializedAs("lastSeenDailyEvent"));
    // The stored name differs from the member's, as it does for crossPromotionsSeen below;
    // existing saves are read by these names.
    FIELD(LastSeasonShownId, SerializedAs("newSeasonPopupShownForID"));
    FIELD(LastChallengePopupSeen, SerializedAs("lastChallengePopupSeen"));
    FIELD(LocalMailsSeen, SerializedAs("localMailsSeen"));
    FIELD(PendingMailClaims, SerializedAs("pendingMailClaims"));
    FIELD(PendingPromoRedemptions, SerializedAs("pendingPromoRedemptions"));
    FIELD(LastSeenTooltipIds, SerializedAs("lastSeenTooltipIds"));
    FIELD(PopupSeenInfo, SerializedAs("popupSeenInfo"));
    FIELD(LastSeenPopupTime, SerializedAs("lastSeenPopupTime"));
    FIELD(PromotionsSeenInfo, SerializedAs("promotionsSeenInfo"));
    FIELD(ChallengesSeenData, SerializedAs("challengesSeenData"));
    FIELD(CrossPromotionsPopupSeen, SerializedAs("crossPromotionsSeen"));
}

} // namespace VORN::Tarnox
