/*
 * Extends the product card with a thumbnail row and an info button that opens a contents panel.
 * SetProductItemVisuals fills the row and rebinds the button for the product being shown, a click
 * hands that product's items to the panel, and Cleanup unbinds the button and closes the panel.
 * The overrides run the base class first.
 */
#include "meta/store/widgets/BundleWidget.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/rewards/widgets/BaseRewardWidget.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/store/widgets/PromotionInfoWidget.h"
#include "meta/store/widgets/ThumbnailsElasticRowWidget.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeIndicator.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void BundleWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    // Passed as copies, because the thumbnail row below still needs both references and takes them
    // by move.
    ProductWidget::SetRenderElements(renderCamera, modelRoot);
    if (_thumbnailsElasticRowWidget)
        _thumbnailsElasticRowWidget->SetRenderElements(std::move(renderCamera), std::move(modelRoot));
}

void BundleWidget::Cleanup() {
    ProductWidget::Cleanup();
    if (_thumbnailsElasticRowWidget)
        _thumbnailsElasticRowWidget->Cleanup();
    if (_infoButton)
        _infoButton->OnClick.RemoveAll(this);
    if (_infoWidget)
        _infoWidget->Close();
}

bool BundleWidget::ShowsInfoButton() const {
    // An owned product gets no button in either mode. Otherwise one non-consumable item is enough,
    // and AlwaysShow matters just for bundles that hold consumables alone.
    const Shared<Tarnox::ProductData>& product = ProductData();
    return product && !IsOwned() &&
           (product->ContainsNonConsumable() || _infoButtonDisplayMode == InfoButtonDisplayMode::AlwaysShow);
}

void BundleWidget::SetProductItemVisuals(const Tarnox::ProductData& product) {
    ProductWidget::SetProductItemVisuals(product);
    if (_thumbnailsElasticRowWidget)
        _thumbnailsElasticRowWidget->SetData(_onlyShowConsumables ? product.GetConsumablesInBundle() : product.Items);
    if (!_infoButton)
        return;
    const bool shown = _infoWidget && ShowsInfoButton();
    _infoButton->Owner().SetActive(shown);
    // Removed before it is added again, so that showing several products in turn leaves one
    // handler and not one per product.
    _infoButton->OnClick.RemoveAll(this);
    if (!_infoWidget)
        return;
    if (shown)
        _infoButton->OnClick.Add(this, [this] { HandleInfoButtonClicked(); });
    // A panel left open would go on listing the items of the product shown before.
    _infoWidget->Close();
}

void BundleWidget::HandleInfoButtonClicked() {
    // The panel gets all items, including those that _onlyShowConsumables keeps out of the
    // thumbnails.
    if (const Shared<Tarnox::ProductData>& product = ProductData(); product && _infoWidget)
        _infoWidget->SetData(product->Items, _infoButton ? Ref<Transform>(&_infoButton->GetTransform()) : nullptr);
}

VORN_ENUM(InfoButtonDisplayMode, AlwaysShow, ShowIfContainsNonConsumable);

VORN_REFLECT(BundleWidget, ProductWidget) {
    FIELDS(_onlyShowConsumables, _thumbnailsElasticRowWidget, _infoButtonDisplayMode, _infoWidget, _infoButton);
}

} // namespace VORN::Tarnox
