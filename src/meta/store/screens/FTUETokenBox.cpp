#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "meta/economy/ShopManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/shared/firsttime/FTUEPopups.h"
#include "meta/shared/purchase/PurchaseFlowController.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/ProductDataCollection.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

/// Gives the first token box, and also closes the screen that it was opened from.
class FTUETokenBox final : public FTUEPopupBase {
    void PrepareShow() override {
        FTUEPopupBase::PrepareShow();
        AppManagers::InGameNotifications().ClearNotifications(InGameNotificationsHelper::FreeTokenBoxMain());
    }

    void Update() override { _purchaseFlowController.Tick(); }

    void OnDestroy() override {
        _purchaseFlowController.Teardown();
        FTUEPopupBase::OnDestroy();
    }

    void ButtonAction() override {
        // The popup, then the store under it, which waits for the first to end: the player lands where he was.
        FTUEPopupBase::ButtonAction();
        UIManager::Navigation().QueueGoBackNavigation();
        // The flow reports success only after the reward view, by when this popup is gone; the shop tells at once.
        AppManagers::Shop().PurchaseComplete.Add(this, &FTUETokenBox::HandlePurchaseComplete);
        _purchaseFlowController.DoPurchase(GameDataManager::Instance().Products()->GetProduct(ProductId), {}, {},
                                           RewardOrigin::FTUE, RewardPlacement::Store, true);
    }

    void HandlePurchaseComplete(const Shared<ProductData>& product) {
        if (product->Id != ProductId)
            return;
        ShopManager::SetFreeTokenBoxClaimed();
        InGameNotificationsManager& badges = AppManagers::InGameNotifications();
        badges.ClearNotifications(InGameNotificationsHelper::FreeTokenBoxGift());
        badges.ClearNotifications(InGameNotificationsHelper::FreeTokenBoxMain());
    }

    static constexpr std::string_view ProductId = "free_token_box";

    PurchaseFlowController _purchaseFlowController;
};

VORN_REFLECT(FTUETokenBox, FTUEPopupBase) {}

} // namespace VORN::Tarnox
