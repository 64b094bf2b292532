#pragma once

#include "meta/store/widgets/LootBoxProductShopWidget.h"
#include "meta/store/widgets/ProductShopWidget.h"
#include "meta/store/widgets/ProductWidget.h"

namespace VORN::Tarnox {

/// The token box: one free box for each player, then the paid one, until every token character is owned.
class TokenBoxShopWidget final : public LootBoxProductShopWidget {
public:
    static constexpr const char* FreeTokenBoxProductId = "free_token_box";

    std::string GetBreadcrumbNotificationPath(const Tarnox::ShopWidgetData& data) override;
    void RefreshWidget() override;
    void HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) override;
    bool InterestedInProduct(const Tarnox::ProductData& product) override;
    void GiveFreeTokenBox();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;

    Ref<VORNButton> _freePurchaseButton;
    Ref<SceneObject> _buyRoot, _ownedRoot; ///< Each may be unset.
};

} // namespace VORN::Tarnox
