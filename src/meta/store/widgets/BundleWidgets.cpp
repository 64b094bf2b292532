#include "meta/store/widgets/BundleWidgets.h"

#include "core/Reflect.h"
#include "meta/economy/ShopManager.h"
#include "records/economy/ProductData.h"

namespace VORN::Tarnox {

bool DynamicBundleShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData&) {
    return ShopManager::GetNextValuePackProduct() != nullptr;
}

void DynamicBundleShopWidget::RefreshWidget() {
    ProductShopWidget::RefreshWidget();
    ProductData = ShopManager::GetNextValuePackProduct();
    if (!ProductData)
        return;
    if (_productWidget)
        _productWidget->SetData(ProductData);
}

void DynamicBundleShopWidget::HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) {
    if (!product || !ShopWidgetData)
        return;
    if (ShopManager::GetNextValuePackProduct())
        return Refresh();
    Owner().SetActive(false);
    _onUpdateLayout(Ref<ShopWidget>(this));
}

VORN_REFLECT(DynamicBundleShopWidget, ProductShopWidget) {}

} // namespace VORN::Tarnox
