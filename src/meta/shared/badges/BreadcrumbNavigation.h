#pragma once

#include "ui/navigation/AbstractNavigation.h"
#include "ui/navigation/NavigationManager.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

class BreadcrumbNotificationNode;
class BreadcrumbNotificationNodeMultiplePaths;

/// Where a badge leads: a path and the view that it opens.
struct BreadcrumbNavigationTarget {
    std::string PathFilter;
    Tarnox::ViewConfigId ViewConfigId; ///< Required.
};

/// Opens the view that the badge's notification belongs to; the first target when no badge shows.
class BreadcrumbNavigation final : public AbstractNavigation {
public:
    /// The paths of what the badges display.
    std::vector<std::string> GetAllPaths() const;
    void ExecuteNavigation() override;

private:
    VORN_REFLECTED;

    Ref<BreadcrumbNotificationNode> _breadcrumbNode;
    Ref<BreadcrumbNotificationNodeMultiplePaths> _breadcrumbMultiplePathsNode;
    std::vector<BreadcrumbNavigationTarget> _targets; ///< At least one; without any a click only warns.
};

} // namespace VORN::Tarnox
