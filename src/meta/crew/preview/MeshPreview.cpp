#include "meta/crew/preview/MeshPreview.h"

#include "engine/render/Camera.h"
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"
#include "meta/store/widgets/MultiplierUpgradeWidget.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

void MeshCharacterPreview::SetData(const CharacterOutfitIdentifier& character) {
    _renderImage->ShowCharacter(character, OutfitVisualMode::Menu, false);
}

void MeshBoardPreview::SetData(const BoardUpgradeIdentifier& board) {
    _renderImage->ShowBoard(board);
}

void MeshTokenBoostPreview::SetData(const std::string& productId) {
    _productId = productId;
    if (_multiplierWidget)
        _multiplierWidget->ForceShowProduct(productId, ModifierSubType::SeasonToken);
    if (_tokenImageLoader)
        _tokenImageLoader->LoadToken();
}

void MeshPreviewController::ShowFromRewardItem(const ProductData& product) {
    const Shared<RewardItemData> item = product.GetMainItem();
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
        if (item->ID == "token_multiplier_low" || item->ID == "token_multiplier_high") {
            _tokenBoostWidget->Owner().SetActive(true);
            _tokenBoostWidget->SetData(product.Id);
        }
        break;
    default: break;
    }
}

VORN_REFLECT(MeshCharacterPreview, MeshPreview<CharacterOutfitIdentifier>) {
    FIELD(_renderImage);
}
VORN_REFLECT(MeshBoardPreview, MeshPreview<BoardUpgradeIdentifier>) {
    FIELD(_renderImage);
}
VORN_REFLECT(MeshTokenBoostPreview, Component) {
    FIELDS(_tokenImageLoader, _multiplierWidget);
}
VORN_REFLECT(MeshPreviewController, Component) {
    FIELDS(_characterWidget, _boardWidget, _tokenBoostWidget, _renderCamera);
}

} // namespace VORN::Tarnox
