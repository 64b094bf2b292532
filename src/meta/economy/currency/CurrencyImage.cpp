/*
 * Draws a currency's icon, or the icon of a pack of it, and draws it again when the visuals system
 * reports fresh pictures for that currency. Both setters pick the kind of icon and go through
 * Bind, which gives the base image a provider that reads the fields when called. The image listens
 * for refreshed visuals only between enabling and disabling.
 */
#include "meta/economy/currency/CurrencyImage.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/NumberLocalized.h"

namespace VORN::Tarnox {

namespace {

UIItemVisualsSystem& Visuals() {
    return *SystemProvider::Instance()->GetSystem<UIItemVisualsSystem>();
}
} // namespace

void CurrencyImage::SetCurrency(CurrencyType type) {
    _usePackIcon = false;
    Bind(type);
}

void CurrencyImage::SetCurrencyAsPack(CurrencyType type, int value) {
    _usePackIcon = true;
    _packValue = value;
    Bind(type);
}

void CurrencyImage::Bind(CurrencyType type) {
    _currencyType = type;
    _setAtRuntime = true;
    SetSprite([this] {
        return _usePackIcon ? Visuals().GetCurrencyPackIcon(_currencyType, _packValue)
                            : Visuals().GetCurrencyIcon(_currencyType);
    });
}

void CurrencyImage::Cleanup() {
    // A type that has not gone through Bind, such as one filled in by reflection, survives this.
    if (_setAtRuntime)
        _currencyType = CurrencyType::None;
    SetSprite(nullptr);
}

void CurrencyImage::OnEnable() {
    DynamicImage::OnEnable();
    _itemVisualsSystem->OnCurrencyVisualsRefreshed.Add(this, &CurrencyImage::HandleVisualsRefreshed);
    // Passing its own type always gets past the filter: a bound image is updated, an unbound one
    // is bound now.
    HandleVisualsRefreshed(_currencyType);
}

void CurrencyImage::OnDisable() {
    _itemVisualsSystem->OnCurrencyVisualsRefreshed.RemoveAll(this);
}

void CurrencyImage::HandleVisualsRefreshed(CurrencyType type) {
    if (type != _currencyType)
        return;
    if (_setAtRuntime)
        UpdateImage();
    else
        SetCurrency(type);
}
VORN_REFLECT(CurrencyImage, DynamicImage) {
    FIELDS(_currencyType, _usePackIcon, _packValue);
}

} // namespace VORN::Tarnox
