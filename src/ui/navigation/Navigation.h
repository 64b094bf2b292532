#pragma once

#include <deque>
#include <functional>
#include <set>

#include "ui/navigation/AbstractNavigation.h"
#include "ui/navigation/NavigationContext.h"
#include "ui/navigation/ViewConfig.h"
#include "ui/navigation/ViewConfigId.h"

namespace VORN::Tarnox {

/// Lets a button open a view, or go back, without code.
class Navigation : public AbstractNavigation {
public:
    void ExecuteNavigation() override;

    bool goBack = false;
    ViewConfigId navigationTargetId;
};

} // namespace VORN::Tarnox
