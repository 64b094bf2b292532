#pragma once

#include "meta/base/banners/Dropdown.h"
#include "meta/base/banners/GenericDropdown.h"

namespace VORN::Tarnox {

/// While enabled, keeps a kind of banner to a view, or away from it.
class DropdownOverrideHelper final : public Component {
public:
    enum class OverrideType { AddToExclusiveShowList, AddToExclusionList };

private:
    VORN_REFLECTED;
    void OnEnable() override;
    void OnDisable() override;
    std::vector<ViewConfigId>& List() const;

    DropdownType _type = DropdownType::GenericDropdown;
    ViewConfigId _viewConfigId;
    OverrideType _overrideType = OverrideType::AddToExclusiveShowList;
    Ref<Dropdown> _targetDropdown;
};

} // namespace VORN::Tarnox
