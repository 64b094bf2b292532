/*
 * Registers a target's path filter and view id as its reflected fields.
 */
#include "meta/shared/badges/BreadcrumbNavigationTarget.h"

#include "meta/shared/badges/BreadcrumbNotificationNode.h"

namespace VORN::Tarnox {

VORN_REFLECT(BreadcrumbNavigationTarget) {
    FIELDS(PathFilter, ViewConfigId);
}

} // namespace VORN::Tarnox
