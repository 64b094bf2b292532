#pragma once

#include "meta/shared/badges/BreadcrumbNavigationTarget.h"
#include "ui/navigation/AbstractNavigation.h"
#include <string>
#include <vector>

namespace VORN::Tarnox {

class BreadcrumbNotificationNode;
class BreadcrumbNotificationNodeMultiplePaths;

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
