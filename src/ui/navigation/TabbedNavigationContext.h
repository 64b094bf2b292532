#pragma once

#include "ui/navigation/DefaultNavigationContextBase.h"
#include "ui/navigation/NavigationContext.h"
#include "ui/navigation/Slice.h"
#include "ui/navigation/TabbedSliceStateInfo.h"
#include "ui/navigation/ViewConfig.h"

namespace VORN::Tarnox {

/// Among a view's default contexts, the tab that it opens on.
class TabbedNavigationContext : public DefaultNavigationContextBase {
public:
    Shared<StateInfo> GetStateInfo() const override { return New<TabbedSliceStateInfo>(TabIndex); }

    int TabIndex = 0;
};

} // namespace VORN::Tarnox
