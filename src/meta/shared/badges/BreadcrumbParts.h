#pragma once

#include "meta/shared/badges/InGameNotificationsManager.h"

#include <vector>

namespace VORN::Tarnox {

/// What the breadcrumb nodes, of one path and of several, share: the badges' manager, the first-time items' badges and
/// the badge that a node shows.
class FTUEPopupItem;

namespace BreadcrumbParts {

/// The game's badges.
InGameNotificationsManager& Manager();

/// Each first-time item adds or updates its badge; a missing one is skipped.
void RefreshFirstTimeNotifications(const std::vector<Shared<FTUEPopupItem>>& items);

/// The badge that a node shows: the forced one, else that of the notification displayed.
UINotificationType ShownType(UINotificationType forced, const Shared<InGameNotificationInstance>& displayed);

} // namespace BreadcrumbParts
} // namespace VORN::Tarnox
