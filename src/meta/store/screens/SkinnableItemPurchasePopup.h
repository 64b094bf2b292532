#pragma once

#include "meta/shared/purchase/PurchaseFlowController.h"
#include "records/crew/BoardUpgradeIdentifier.h"
#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/economy/RewardOrigin.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class BaseRewardWidget;
class ISkinnableItem;
class ProductWidget;
class RewardViewSystem;
class SkinnableItemDetailsWidget;
class UITimeIndicator;
struct ProductData;
struct RewardItemData;

/// "ui_non_consumable_inspect_popup_view": a character or a board with its skins, in the crew's details widget, whose
/// own action button buys. Once the shown skin of that item arrives, the popup closes after its reward views.
class SkinnableItemPurchasePopup final : public Slice {
public:
    void PrepareShow() override;
    void PrepareHide() override;

    const Shared<ISkinnableItem>& CurrentItem() const { return _currentItem; }
    const std::string& SelectedSkin() const { return _selectedSkin; }
    /// The details widget on show; null before a supported item.
    Ref<SkinnableItemDetailsWidget> ShownWidget() const;

private:
    VORN_REFLECTED;
    void HideAll();
    void ShowItem(const Ref<SkinnableItemDetailsWidget>& widget);
    void OnSelectedItemChanged(std::string skin);
    void OnCharacterAdded(CharacterOutfitIdentifier characterOutfitIdentifier, RewardOrigin origin);
    void OnBoardAdded(BoardUpgradeIdentifier boardUpgradeIdentifier, RewardOrigin origin);
    void OnItemAdded(const std::string& itemId, const std::string& skinId);
    void HandleLastRewardShown();
    void Detach();

    Ref<SkinnableItemDetailsWidget> _characterWidget, _boardWidget;
    Ref<RewardViewSystem> _rewardViewSystem; ///< May be unset; then the popup stays after a purchase.
    bool _autoCloseOnPurchase = true;

    Shared<ISkinnableItem> _currentItem;
    std::string _selectedSkin;
    bool _autoClose = false;
    bool _attached = false;
};

} // namespace VORN::Tarnox
