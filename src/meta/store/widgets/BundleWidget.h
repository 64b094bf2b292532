#pragma once

#include "meta/store/widgets/ProductShopWidget.h"
#include "meta/store/widgets/ProductWidget.h"

namespace VORN {
class Image;
} // namespace VORN

namespace VORN::Tarnox {

class BaseRewardWidget;
class PromotionInfoWidget;
class ThumbnailsElasticRowWidget;
class UITimeIndicator;

/// Whether a bundle's card offers an info button that lists its contents.
enum class InfoButtonDisplayMode { AlwaysShow, ShowIfContainsNonConsumable };

/// A bundle's card: the product card with a row of thumbnails of what it holds, and while it is not owned an info
/// button that lists the whole bundle.
class BundleWidget final : public ProductWidget {
public:
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) override;
    void Cleanup() override;

    /// Whether the info button is offered now.
    bool ShowsInfoButton() const;
    /// The contents panel shows the product's items beside the info button.
    void HandleInfoButtonClicked();

protected:
    void SetProductItemVisuals(const Tarnox::ProductData& product) override;

private:
    VORN_REFLECTED;

    bool _onlyShowConsumables = true;                            ///< Else the thumbnails show every item.
    Ref<ThumbnailsElasticRowWidget> _thumbnailsElasticRowWidget; ///< May be unset.
    InfoButtonDisplayMode _infoButtonDisplayMode = InfoButtonDisplayMode::ShowIfContainsNonConsumable;
    Ref<PromotionInfoWidget> _infoWidget; ///< May be unset; then there is no info button.
    Ref<VORNButton> _infoButton;          ///< May be unset.
};

} // namespace VORN::Tarnox
