/*
 * Turns a click into a view change. It collects the paths that the two optional badges currently
 * display, picks the first target whose filter is among them, and queues that target's view; the
 * order of `_targets` settles ties, and its first entry is the fallback.
 */
#include "meta/shared/badges/BreadcrumbNavigation.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "meta/shared/badges/BreadcrumbNavigationTarget.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/BreadcrumbNotificationNodeMultiplePaths.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace VORN::Tarnox {

std::vector<std::string> BreadcrumbNavigation::GetAllPaths() const {
    std::vector<std::string> paths;
    // This badge contributes its own node path, however deep the displayed notification lies; the
    // other badge below contributes the notification's full path.
    if (_breadcrumbNode && _breadcrumbNode->DisplayedNotificationInstance)
        paths.push_back(_breadcrumbNode->NodePath());
    if (_breadcrumbMultiplePathsNode && _breadcrumbMultiplePathsNode->DisplayedNotificationInstance) {
        const std::string& path = _breadcrumbMultiplePathsNode->DisplayedNotificationInstance->Path;
        if (std::ranges::find(paths, path) == paths.end())
            paths.push_back(path);
    }
    return paths;
}

void BreadcrumbNavigation::ExecuteNavigation() {
    if (_targets.empty()) {
        EngineLog::Warning(Format("{0} has nowhere to go", Owner().Name()));
        return;
    }
    const BreadcrumbNavigationTarget* target = &_targets.front();
    const std::vector<std::string> paths = GetAllPaths();
    if (!paths.empty()) {
        // The comparison is exact, not by prefix: with the path `a.b` and the filters `a` then
        // `a.b`, the second target wins.
        const auto found = std::ranges::find_if(_targets, [&](const BreadcrumbNavigationTarget& t) {
            return std::ranges::find(paths, t.PathFilter) != paths.end();
        });
        if (found != _targets.end())
            target = &*found;
    }
    UIManager::Navigation().QueueNavigation(target->ViewConfigId.value);
}
VORN_REFLECT(BreadcrumbNavigation, AbstractNavigation) {
    FIELDS(_breadcrumbNode, _breadcrumbMultiplePathsNode, _targets);
}

} // namespace VORN::Tarnox
