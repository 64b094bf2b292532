#include "meta/shared/firsttime/FTUEPopups.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/economy/ShopManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/NotEnoughCurrencySystem.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/WalletModel.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/menus/UISeenModel.h"
#include "services/analytics/events/FTUEStepEvent.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

void FTUEPopupBase::Show() {
    InfoSlice::Show();
    AppManagers::Profiles().Current->UISeen->AddFTUEPopup(_id);
    SendFTUEStepEvent::SendFrom(_ftueStepEvent, *this);
}

void FTUEPopupBase::ButtonAction() {
    UIManager::Navigation().GoBack();
}

/// Offers a character for signing in.
class FTUEConnectFBCollectSaurus final : public FTUEPopupBase {
    void ButtonAction() override { UIManager::Navigation().QueueNavigation(ViewConfigIds::UiFacebookConnectPopupView); }
};

/// Explains boards and gives a few.
class FTUEHoverboardSlice final : public FTUEPopupBase {
    VORN_REFLECTED;

    static constexpr int FreeHoverboardCount = 3;
    static constexpr std::string_view FtueHoverboardsEntry = "ftueHoverboards";
    static constexpr std::string_view ButtonTextId = "buttonText";

    void PrepareShow() override {
        FTUEPopupBase::PrepareShow();
        _notEnoughCurrencySystem = SystemProvider::Instance()->GetSystem<NotEnoughCurrencySystem>();
        _buttonText->SetText(
            Format(LocalizationHelper::GetFtueText(FtueHoverboardsEntry, ButtonTextId), FreeHoverboardCount));
    }

    void ButtonAction() override {
        Close();
        AppManagers::Profiles().Current->Wallet->AddCurrency(CurrencyType::Hoverboards, FreeHoverboardCount,
                                                             RewardOrigin::Run);
        _notEnoughCurrencySystem->Show(CurrencyType::Hoverboards);
    }

    void Close() { UIManager::Navigation().GoBack(); }

    Ref<TextLabel> _buttonText;
    Ref<NotEnoughCurrencySystem> _notEnoughCurrencySystem;
};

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

VORN_REFLECT(FTUEPopupBase, InfoSlice) {
    FIELDS(_ftueStepEvent, _id);
    METHOD(ButtonAction);
}
VORN_REFLECT(FTUEConnectFBCollectSaurus, FTUEPopupBase) {}
VORN_REFLECT(FTUEHoverboardSlice, FTUEPopupBase) {
    FIELD(_buttonText);
    METHOD(Close);
}
VORN_REFLECT(FTUETokenBox, FTUEPopupBase) {}

} // namespace VORN::Tarnox
