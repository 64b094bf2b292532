#pragma once

#include "meta/shared/purchase/PurchaseFlowController.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class ImageLoader;
class MultiplierUpgradeWidget;
class PriceDisplay;
class RichTextLocalized;
struct MultiplierUpgradeStateInfo;
struct ProductData;

/// "ui_multiplier_upgrade_popup_view": a product that grants a run multiplier, with its factor, duration and price.
/// Buying that product closes it; buying another leaves it open.
class MultiplierUpgradeSlice final : public Slice {
public:
    static constexpr const char* DurationKey = "ui.tokenDoubler.duration";
    static constexpr const char* DurationEndOfSeasonKey = "ui.tokenDoubler.durationEndOfSeason";

    void PrepareShow() override;
    void PrepareHide() override;
    void OnPurchaseButtonPressed();
    /// Empty for a product without a modifier.
    std::string DurationText() const;

protected:
    void OnDestroy() override;
    void Update() override { _purchaseFlowController.Tick(); }

private:
    VORN_REFLECTED;
    void OnPurchaseComplete(const Shared<ProductData>& product);

    Ref<RichTextLocalized> _headerText, _descriptionText;
    Ref<PriceDisplay> _priceDisplay;
    Ref<MultiplierUpgradeWidget> _multiplierWidget;
    Ref<ImageLoader> _tokenLoader; ///< The season token's picture.
    Ref<RichTextLocalized> _durationTimeField;
    Ref<SceneObject> _iconContainer;
    Ref<ImageLoader> _iconLoader;
    PurchaseFlowController _purchaseFlowController;
    Shared<MultiplierUpgradeStateInfo> _info;
};

} // namespace VORN::Tarnox
