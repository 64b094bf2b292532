/*
 * Adds its view to one of a banner's two view lists while enabled, and takes it out when disabled.
 * The banner is looked up in the panel once and then kept, so both steps work on the same banner's
 * list.
 */
#include "meta/shared/banners/DropdownOverrideHelper.h"

#include "core/Reflect.h"
#include "meta/shared/banners/DropdownPanel.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace VORN::Tarnox {

void DropdownOverrideHelper::OnEnable() {
    // The panel gives null until it is initialized; nothing is added then, and the next enabling
    // looks again.
    if (!_targetDropdown)
        _targetDropdown = UIManager::Instance()->DropdownPanel->GetDropdown(_type);
    if (_targetDropdown)
        List().push_back(_viewConfigId);
}

void DropdownOverrideHelper::OnDisable() {
    if (!_targetDropdown)
        return;
    // One entry only: the banner's own data may list the same view.
    if (const auto added = std::ranges::find(List(), _viewConfigId); added != List().end())
        List().erase(added);
}

std::vector<ViewConfigId>& DropdownOverrideHelper::List() const {
    return _overrideType == OverrideType::AddToExclusionList ? _targetDropdown->Exclusions
                                                             : _targetDropdown->ExclusiveShow;
}

VORN_ENUM(DropdownOverrideHelper::OverrideType, AddToExclusiveShowList, AddToExclusionList);
VORN_REFLECT(DropdownOverrideHelper, Component) {
    FIELDS(_type, _viewConfigId, _overrideType);
}

} // namespace VORN::Tarnox
