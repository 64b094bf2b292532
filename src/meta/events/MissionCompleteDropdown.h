#pragma once

#include "core/Math.h"
#include "meta/base/banners/Dropdown.h"

namespace VORN::Tarnox {

class RichTextLocalized;
struct MissionEntry;

/// The banner of a mission just completed: its description, the goal picked out in colour.
class MissionCompleteDropdown final : public Dropdown {
public:
    void Initialize(const Shared<MissionEntry>& mission);

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _missionDescription;
    Color _missionTargetColor{1, 0.77f, 0.19f, 1}; ///< Of the goal.
    Shared<MissionEntry> _mission;
};

} // namespace VORN::Tarnox
