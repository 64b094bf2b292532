/*
 * Picks the preview for a product by the type of its main reward item: a board, a character
 * outfit, or one of two token multipliers. The matching preview object is switched on first and
 * then receives its id, and the two mesh previews also get the shared render camera in between.
 * Nothing is kept between calls.
 */
#include "meta/store/widgets/MeshPreviewController.h"

#include "core/Reflect.h"
#include "engine/render/Camera.h"
#include "meta/crew/preview/MeshBoardPreview.h"
#include "meta/crew/preview/MeshCharacterPreview.h"
#include "meta/crew/preview/MeshPreview.h"
#include "meta/store/widgets/MeshTokenBoostPreview.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

void MeshPreviewController::ShowFromRewardItem(const ProductData& product) {
    const Shared<RewardItemData> item = product.GetMainItem();
    // A product without a main item leaves the previews as they are.
    if (!item)
        return;
    switch (item->Type) {
    case RewardType::Hoverboard:
        _boardWidget->Owner().SetActive(true);
        _boardWidget->SetRenderCamera(_renderCamera);
        _boardWidget->SetData(item->GetBoardUpgradeId());
        break;
    case RewardType::Character:
        _characterWidget->Owner().SetActive(true);
        _characterWidget->SetRenderCamera(_renderCamera);
        _characterWidget->SetData(item->GetCharacterOutfitId());
        break;
    case RewardType::Upgrade:
        // Of the upgrades only these two ids have a preview. It receives the product's id, not the
        // item's, because the multiplier widget behind it looks up a product.
        if (item->ID == "token_multiplier_low" || item->ID == "token_multiplier_high") {
            _tokenBoostWidget->Owner().SetActive(true);
            _tokenBoostWidget->SetData(product.Id);
        }
        break;
    default: break;
    }
}

VORN_REFLECT(MeshPreviewController, Component) {
    FIELDS(_characterWidget, _boardWidget, _tokenBoostWidget, _renderCamera);
}

} // namespace VORN::Tarnox
