/*
 * Shows the sum of added multipliers as a short text and can open a list of what makes it up. Item
 * ids resolve to multipliers, those to a sum, and the sum either fills the text or hides the
 * widget. SetMultipliers also keeps the entries, which ShowToolTip later hands to the list.
 */
#include "meta/multipliers/AddedMultiplierWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/multipliers/StackedMultiplierListWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/time/AppTime.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/UIAnimation.h"
#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {

void AddedMultiplierWidget::SetItemMultipliers(std::string_view itemId, TemporaryMultiplierType type) {
    SetMultipliers(AppManagers::ScoreMultiplier().GetItemMultipliers(itemId, type));
}

void AddedMultiplierWidget::SetMultipliers(AddedScoreMultipliers multipliers) {
    // The span owns nothing, so the entries are copied to last until a later tap. A direct call of
    // SetMultiplier leaves this list as it was.
    _multipliers.assign(multipliers.begin(), multipliers.end());
    SetMultiplier(TotalValue(multipliers));
}

void AddedMultiplierWidget::SetMultiplier(int value) {
    // With the default minimum of 1, a sum of 0 hides the widget and 3 shows "+3".
    if (value < _minValueForDisplay)
        return Hide();
    if (_visualRoot)
        _visualRoot->SetActive(true);
    _multiplierText->SetText(Format(_multiplierFormat, value));
}

void AddedMultiplierWidget::Hide() {
    if (_visualRoot)
        _visualRoot->SetActive(false);
}

void AddedMultiplierWidget::ShowToolTip() {
    if (!_tooltipObject)
        return;
    Ref<StackedMultiplierListWidget> tooltip = _tooltipObject;
    // Without a parent the copy goes under this widget's own transform. The list is filled before
    // it is activated.
    if (_instantiateTooltip)
        tooltip = Instantiate(_tooltipObject, _tooltipParent ? _tooltipParent.Get() : &GetTransform());
    tooltip->SetData(_multipliers);
    tooltip->Owner().SetActive(true);
}
VORN_REFLECT(AddedMultiplierWidget, Component) {
    FIELDS(_visualRoot, _multiplierText, _multiplierFormat, _minValueForDisplay, _tooltipObject, _tooltipParent,
           _instantiateTooltip);
    METHODS(ShowToolTip, Hide);
}

} // namespace VORN::Tarnox
