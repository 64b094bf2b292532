#pragma once

#include "core/Ref.h"
#include "meta/base/popups/ICustomPopupRequirement.h"
#include "meta/base/popups/PopupOpening.h"
#include "records/menus/PopupType.h"
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

struct CrossPromotionPopupEntry;
struct CrossPromoStateInfo;
struct RewardItemData;

/// Picks which of our other games to promote, where and with what reward, from the game data's
/// "crossPromotionPopups"; counts come from the profile. Owned by `AppManagers`; main thread only.
///
/// An entry's caps differ from the popup queue's: 0 never shows, a negative cap is no cap.
class CrossPromoPopupManager : public Trackable {
public:
    /// Starts the promotion library: the launch link and later links are checked from here on.
    void Initialize();

    bool HasCrossPromotion(PopupPlacement placement) const;
    /// In game-data order; empty while offline. `None` ignores the entries' placements.
    std::vector<Shared<CrossPromotionPopupEntry>> GetCrossPromotionsToShow(PopupPlacement placement,
                                                                           bool isMainMenuButton) const;
    /// The highest priority, the first of equals; its `Placement` is set to `placement`.
    Shared<CrossPromotionPopupEntry> GetCrossPromotionToShow(PopupPlacement placement) const;
    /// What the entry's screen shows. A shipped video whose name is no plain file name gets no source, which the
    /// screen reports as a content error.
    static Shared<CrossPromoStateInfo> GetStateInfo(const Shared<CrossPromotionPopupEntry>& entry);
    Shared<CrossPromotionPopupEntry> GetEntryById(std::string_view id) const;

    /// Pays the entry's reward for following it, within its claim limit.
    bool GiveRewardIfApplicable(const Shared<CrossPromotionPopupEntry>& entry);
    /// `MaxRewardClaims` n allows n + 1 claims until the record expires with the entry's time slot.
    Shared<RewardItemData> GetRewardForCrossPromotion(const Shared<CrossPromotionPopupEntry>& entry) const;

    void MarkCrossPromoAsSeen(std::string_view id);

    /// Queues the entry's screen and counts a showing. False, with a log line, when it cannot be shown.
    static bool ShowCrossPromotionEntry(const Shared<CrossPromotionPopupEntry>& entry);
};

} // namespace VORN::Tarnox
