/*
 * Copies the text key of the bound cell into the tile's label at each refresh, provided that both
 * of them are set.
 */
#include "meta/store/widgets/BannerShopWidget.h"

#include "core/Reflect.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

void BannerShopWidget::RefreshWidget() {
    if (_bannerText && ShopWidgetData)
        _bannerText->SetKey(ShopWidgetData->Text);
}

VORN_REFLECT(BannerShopWidget, ShopWidget) {
    FIELDS(_bannerText);
}

} // namespace VORN::Tarnox
