/*
 * Shows a run multiplier as an x-factor with its remaining time. By default the widget listens to
 * the current profile's upgrades and shows itself while the player holds a matching modifier.
 * `ForceShowProduct` drops that subscription and takes the factor from a product instead. Both
 * ways end in `SetState`, which switches the elements and has the text ask `ShownValue` for the
 * number.
 */
#include "meta/store/widgets/MultiplierUpgradeWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/ProductDataCollection.h"
#include "records/powers/ProductModifier.h"
#include "records/powers/UpgradesModel.h"
#include "records/time/AppTime.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeUpdater.h"

namespace VORN::Tarnox {
namespace {

// Looked up afresh at each call and null while no profile is current, so callers check the result
// before use.
UpgradesModel* Upgrades() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile ? profile->Upgrades.get() : nullptr;
}

} // namespace

void MultiplierUpgradeWidget::OnCreate() {
    if (_autoShow)
        Show();
}

// The exchange yields false on the first enable, so only later ones refresh here; the first
// showing belongs to `Show` in `OnCreate`.
void MultiplierUpgradeWidget::OnEnable() {
    if (_autoShow && std::exchange(_shownOnce, true))
        UpdateState();
}

void MultiplierUpgradeWidget::Show() {
    // The null check comes first, so `_listening` turns true only when a handler is really added.
    // `ForceShowProduct` and `OnDestroy` rely on it to know whether there is one to remove.
    if (UpgradesModel* upgrades = Upgrades(); upgrades && !std::exchange(_listening, true))
        upgrades->OnUpgradesChanged.Add(this, &MultiplierUpgradeWidget::UpdateState);
    UpdateState();
}

void MultiplierUpgradeWidget::UpdateState() {
    const UpgradesModel* upgrades = Upgrades();
    SetState(upgrades && upgrades->HasModifierFor(ModifierType::RunMultiplier, _modifierSubType));
}

void MultiplierUpgradeWidget::ForceShowProduct(std::string_view productId, ModifierSubType subType) {
    // The subscription ends before the product is set, or the next change of upgrades would run
    // `UpdateState` and switch the widget by what the player holds.
    if (UpgradesModel* upgrades = Upgrades(); upgrades && std::exchange(_listening, false))
        upgrades->OnUpgradesChanged.RemoveAll(this);
    _modifierSubType = subType;
    const GameDataManager& data = GameDataManager::Instance();
    // An unknown id, or game data that is not there yet, gives null, and `ShownValue` then falls
    // back to the player's own modifier.
    _overrideProduct = data.HasDataObject() && data.Products() ? data.Products()->GetProduct(productId) : nullptr;
    SetState(true);
}

int MultiplierUpgradeWidget::ShownValue() const {
    float value = 0;
    if (_overrideProduct) {
        const Shared<RewardItemData> item = _overrideProduct->GetMainItem();
        const GameDataManager& data = GameDataManager::Instance();
        const Shared<ProductModifier> modifier =
            item && data.HasDataObject() ? data.Products()->Modifiers.ValueOr(item->ID) : nullptr;
        value = modifier ? modifier->GetTotalMultipliedModifier(_modifierSubType, false) : 0;
    } else if (const UpgradesModel* upgrades = Upgrades()) {
        value = upgrades->GetTotalModifierFor(ModifierType::RunMultiplier, _modifierSubType);
    }
    // The cast cuts the fraction off: a total of 2.5 shows as 2. A product whose main item has no
    // modifier entry gives 0.
    return static_cast<int>(value);
}

void MultiplierUpgradeWidget::SetState(bool on) {
    const bool shown = on || _forceEnabled;
    if (_textLocalized)
        _textLocalized->Owner().SetActive(shown);
    if (_graphics)
        _graphics->SetActive(shown);
    // The background is lit only while this widget is active in the hierarchy, and `OnDisable`
    // puts it out again, so it never stays behind a hidden widget.
    if (_background)
        _background->SetActive(shown && Owner().ActiveInHierarchy());
    if (!shown)
        return;
    // The text is passed as a function, not a finished string, so the factor and the language are
    // read whenever it runs.
    if (_textLocalized)
        _textLocalized->SetText(
            [this] { return AppManagers::Localization().FormatString("ui.tokenDoubler.xFactor", ShownValue()); });
    const UpgradesModel* upgrades = Upgrades();
    if (_timeIndicator && upgrades) {
        // The remaining time comes in milliseconds: 90000 becomes a span of one and a half
        // minutes.
        const int64_t left = upgrades->GetRemainingTimeFor(AppCore::Time().ClientUnixTime(),
                                                           ModifierType::RunMultiplier, _modifierSubType);
        _timeIndicator->SetTimeSpan(TimeSpan::FromMilliseconds(static_cast<double>(left)));
    }
}

void MultiplierUpgradeWidget::OnDisable() {
    if (_background)
        _background->SetActive(false);
}

void MultiplierUpgradeWidget::OnDestroy() {
    if (UpgradesModel* upgrades = Upgrades(); upgrades && _listening)
        upgrades->OnUpgradesChanged.RemoveAll(this);
}

VORN_REFLECT(MultiplierUpgradeWidget, Component) {
    FIELDS(_textLocalized, _graphics, _background, _timeIndicator, _autoShow, _forceEnabled, _modifierSubType);
}

} // namespace VORN::Tarnox
