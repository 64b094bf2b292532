#pragma once

#include "meta/store/widgets/ProductShopWidget.h"
#include "meta/store/widgets/ShopWidget.h"

namespace VORN::Tarnox {

class PurchaseDisplay;
class RichTextLocalized;
class UIElementColorReceiver;

/// A pack of one currency: its amount, and its price. A pack on sale also shows the amount of the pack that the sale
/// replaces, in the colours of the sale's promotion.
class CurrencyShopWidget final : public ProductShopWidget {
public:
    std::string GetBreadcrumbNotificationPath(const Tarnox::ShopWidgetData& data) override;
    void RefreshWidget() override;

protected:
    void BuildProduct() override;

private:
    VORN_REFLECTED;
    void ApplyColorSchema(const std::string& schemaId);

    Ref<RichTextLocalized> _previousProductName; ///< The replaced pack's amount; may be unset.
    Ref<RichTextLocalized> _currentProductName;  ///< The pack's amount.
    Ref<PurchaseDisplay> _purchaseDisplay;
    Ref<SceneObject> _bannerGroup; ///< Shown with the cell's text; may be unset.
    Ref<RichTextLocalized> _bannerText;
    Ref<UIElementColorReceiver> _colorSchemaReceiver; ///< May be unset.
};

} // namespace VORN::Tarnox
