#pragma once

#include <optional>
#include <span>

#include "core/Event.h"
#include "core/OrderedMap.h"
#include "meta/base/popups/ICustomPopupRequirement.h"
#include "meta/base/popups/PopupOpening.h"
#include "meta/base/popups/PopupPlacementType.h"

namespace VORN::Tarnox {

/// The popups that were eligible at one moment, in order of priority, and how many of them may still open.
class PopupCollection {
public:
    explicit PopupCollection(int maxPopupsToShow = 0) : _maxPopupsToShow(maxPopupsToShow) {}

    void SetMaxPopupsToShow(int value) { _maxPopupsToShow = value; }
    void Add(std::span<const Shared<PopupEntry>> popups, PopupPlacement placement);
    /// Opens it without checking it again; false when there is none or the maximum is used up.
    bool TryOpenFirstOfPlacement(PopupPlacement placement);

private:
    int _maxPopupsToShow;
    std::vector<PopupPlacementType> _eligiblePopups;
};

} // namespace VORN::Tarnox
