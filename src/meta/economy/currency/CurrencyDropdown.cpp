/*
 * Fills the received-currency banner with an icon, a localized header and the amount.
 */
#include "meta/economy/currency/CurrencyDropdown.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

// Only the type is read from currency; the number shown is the separate amount, written as plain
// digits without localized formatting.
void CurrencyDropdown::Initialize(const Currency& currency, int amount) {
    _image->SetCurrency(currency.CurrencyType);
    _headerText->SetText(LocalizationHelper::GetUIDropdownText(YouReceived));
    _descriptionText->SetText(std::to_string(amount));
}
VORN_REFLECT(CurrencyDropdown, Dropdown) {
    FIELDS(_image, _headerText, _descriptionText);
}

} // namespace VORN::Tarnox
