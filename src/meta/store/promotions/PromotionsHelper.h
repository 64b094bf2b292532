#pragma once

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/OrderedMap.h"
#include "records/economy/BasePromotionDisplayData.h"
#include "records/economy/EndRunBannerDisplayData.h"
#include "records/economy/PopupPromotionDisplayData.h"

#include <string>

namespace VORN::Tarnox {

class PurchaseFlowController;
enum class PurchaseDisplayState;
struct ProductData;
struct PromotionData;
struct RewardItemData;
struct ScheduledPromotionData;
struct StateInfo;

/// Turns a promotion display's call to action into a button's action, picks the popup and end-run layouts of a
/// promotion, and keeps each promotion popup's cool-down on the home screen: for this process in memory, for good in
/// the seen-state model. Static; main thread only.
class PromotionsHelper {
public:
    using Action = Delegate<>;

    /// For the promotion's first product; empty when the display is null or names no action.
    static Action GetAction(PurchaseFlowController* controller, const Shared<BasePromotionDisplayData>& display,
                            const Shared<ScheduledPromotionData>& promotion, bool queuePopup);
    /// `product` may be null for the actions that need none. Empty when nothing can be done.
    static Action GetAction(PurchaseFlowController* controller, CallToActionType type, Shared<ProductData> product,
                            const Shared<ScheduledPromotionData>& promotion, bool queuePopup);

    /// Opens the promotion's popup, by its kind; without a popup display, the item panel of `product`, which may be
    /// null. Empty when nothing can be done.
    static Action OpenPopupCallAction(const Shared<ScheduledPromotionData>& promotion, Shared<ProductData> product,
                                      bool queuePopup);
    static PromotionPopupType GetPromotionPopupTypeByPromotionProduct(const PromotionData& promotion);
    static Shared<StateInfo> GetPromotionPopupStateInfo(const Shared<ScheduledPromotionData>& promotion);
    static Shared<StateInfo> GetInspectStateInfo(const Shared<ProductData>& product);
    /// Opens the characters' or boards' panel on the promoted item.
    static void OpenView(const PromotionData& promotion, const Shared<ProductData>& product, bool queuePopup);
    static bool ValidNavigationForItem(const RewardItemData& reward);
    static PurchaseDisplayState GetButtonVisualState(const BasePromotionDisplayData& display,
                                                     const PromotionData& promotion);
    static PromotionEndRunBannerWidgetType GetEndRunBannerTypeByPromotionProduct(const PromotionData& promotion);
    static bool ShouldShowThumbnails(const PromotionData& promotion);

    /// Opens the first resolved promotion's popup that may show, and starts its cool-down.
    static bool TryShowPromotionPopup();
    static bool TryShowPromotionPopup(std::string_view promotionId);
    static bool CanShowPromotionPopups();
    static bool CanShowPromotionPopup(const ScheduledPromotionData& promotion);
    static bool CanShowPopup(const PromotionData& promotion) { return IsMainMenuCooldownOverForPopup(promotion); }
    static bool IsMainMenuCooldownOverForPopup(const PromotionData& promotion);
    static DateTime GetMainPromotionTimestamp(const PromotionData& promotion);
    static void ResetCooldownForPopup(const PopupPromotionDisplayData& popup, const PromotionData& promotion);
    /// Forgets this process's cool-downs, as a new start of the game does.
    static void ResetSession() { _promotionSessionData.clear(); }

private:
    static bool ShowPromotionPopup(const Shared<ScheduledPromotionData>& promotion);
    /// Promotion id to the earliest time that its popup may show again, for this process.
    static OrderedMap<std::string, DateTime> _promotionSessionData;
};

} // namespace VORN::Tarnox
