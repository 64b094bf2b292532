/*
 * Forwards a product id to a multiplier widget, which shows that product's season-token factor,
 * and has the image loader fetch the token beneath it. Each part is optional and works without the
 * other.
 */
#include "meta/store/widgets/MeshTokenBoostPreview.h"

#include "core/Reflect.h"
#include "meta/events/season/SeasonHuntTokenLoaders.h"
#include "meta/store/widgets/MultiplierUpgradeWidget.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

void MeshTokenBoostPreview::SetData(const std::string& productId) {
    _productId = productId;
    if (_multiplierWidget)
        _multiplierWidget->ForceShowProduct(productId, ModifierSubType::SeasonToken);
    if (_tokenImageLoader)
        _tokenImageLoader->LoadToken();
}

// `_productId` stays out of the list, since `SetData` fills it at run time.
VORN_REFLECT(MeshTokenBoostPreview, Component) {
    FIELDS(_tokenImageLoader, _multiplierWidget);
}

} // namespace VORN::Tarnox
