/*
 * Shows one product that grants a multiplier and sells it. PrepareShow reads the payload into
 * _info and picks the season-token or coin layout from the product's first modifier, which
 * ModifierOf looks up by the main item's ID. Buying runs through _purchaseFlowController, but the
 * slice learns of the outcome from the shop's PurchaseComplete event, to which it listens from
 * PrepareShow until PrepareHide. A purchase with the same product Id then queues the way back.
 */
#include "meta/store/screens/MultiplierUpgradeSlice.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/store/screens/MultiplierUpgradeStateInfo.h"
#include "meta/store/widgets/MultiplierUpgradeWidget.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/ProductDataCollection.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {
namespace {

// Callers must check for null, which is what a product without a main item gives, as does product
// data that is not there yet.
Shared<ProductModifier> ModifierOf(const ProductData& product) {
    const Shared<RewardItemData> item = product.GetMainItem();
    const GameDataManager& data = GameDataManager::Instance();
    if (!item || !data.HasDataObject() || !data.Products())
        return nullptr;
    return data.Products()->Modifiers.ValueOr(item->ID);
}

} // namespace

void MultiplierUpgradeSlice::PrepareShow() {
    Slice::PrepareShow();
    // Removing first keeps a repeated PrepareShow from registering the handler twice.
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    AppManagers::Shop().PurchaseComplete.Add(this, &MultiplierUpgradeSlice::OnPurchaseComplete);
    _info = Payload<MultiplierUpgradeStateInfo>();
    if (!_info || !_info->Product)
        return;
    if (_headerText)
        _headerText->SetKey(_info->Text);
    if (_descriptionText)
        _descriptionText->SetKey(_info->Description);

    const Shared<ProductModifier> modifier = ModifierOf(*_info->Product);
    // Without a usable first modifier the coin layout is the fallback. A subtype other than
    // SeasonToken or Coin enters neither branch below, so the layout stays as it was.
    const ModifierSubType subType = modifier && !modifier->Modifiers.empty() && modifier->Modifiers.front()
                                        ? modifier->Modifiers.front()->ModifierSubType
                                        : ModifierSubType::Coin;
    if (subType == ModifierSubType::SeasonToken) {
        if (_tokenLoader)
            _tokenLoader->Owner().SetActive(true);
        if (_iconContainer)
            _iconContainer->SetActive(false);
        if (_durationTimeField) {
            _durationTimeField->Owner().SetActive(true);
            _durationTimeField->SetText([this] { return DurationText(); });
        }
    } else if (subType == ModifierSubType::Coin) {
        if (_tokenLoader)
            _tokenLoader->Owner().SetActive(false);
        if (_iconContainer)
            _iconContainer->SetActive(true);
        if (_iconLoader && !_info->Product->Icon.empty())
            _iconLoader->Request(_info->Product->Icon, nullptr);
        if (_durationTimeField)
            _durationTimeField->Owner().SetActive(false);
    }
    if (_multiplierWidget)
        _multiplierWidget->ForceShowProduct(_info->Product->Id, subType);
    if (_priceDisplay && _info->Product->Cost)
        _priceDisplay->SetPrice(*_info->Product->Cost, false);
}

std::string MultiplierUpgradeSlice::DurationText() const {
    const Shared<ProductModifier> modifier = _info && _info->Product ? ModifierOf(*_info->Product) : nullptr;
    if (!modifier)
        return {};
    const int64_t now = AppCore::Time().ClientUnixTime();
    const int64_t expiration = RewardsManager::GetProductExpiration(*modifier);
    // Duration is in seconds and the clock in milliseconds, hence the factor 1000, widened to 64
    // bits before multiplying. With now at 1000000 and a Duration of 7200, a full run ends at
    // 8200000: an expiration of 5000000 gives the end-of-season text, while 0 or 9000000 gives a
    // duration of 2 hours.
    if (expiration > 0 && expiration < now + int64_t{modifier->Duration} * 1000)
        return AppManagers::Localization().GetString(DurationEndOfSeasonKey);
    return AppManagers::Localization().FormatString(DurationKey, modifier->Duration / 3600);
}

void MultiplierUpgradeSlice::OnPurchaseButtonPressed() {
    if (_info && _info->Product)
        _purchaseFlowController.DoPurchase(_info->Product, {}, {}, RewardOrigin::Default, RewardPlacement::Store, true);
}

void MultiplierUpgradeSlice::OnPurchaseComplete(const Shared<ProductData>& product) {
    // Comparing by Id also accepts another ProductData object for the same product.
    if (product && _info && _info->Product && product->Id == _info->Product->Id)
        UIManager::Navigation().QueueGoBackNavigation();
}

void MultiplierUpgradeSlice::PrepareHide() {
    Slice::PrepareHide();
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
}

void MultiplierUpgradeSlice::OnDestroy() {
    // Covers a slice destroyed without PrepareHide, which would otherwise leave the shop with a
    // handler on a dead object.
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    _purchaseFlowController.Teardown();
    Slice::OnDestroy();
}

VORN_REFLECT(MultiplierUpgradeSlice, Slice) {
    FIELDS(_headerText, _descriptionText, _priceDisplay, _multiplierWidget, _tokenLoader, _durationTimeField,
           _iconContainer, _iconLoader);
    METHOD(OnPurchaseButtonPressed);
}

} // namespace VORN::Tarnox
