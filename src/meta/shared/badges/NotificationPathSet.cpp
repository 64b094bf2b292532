/*
 * Lists for reflection the path and the seen flag of one entry in a badge that sums several.
 */
#include "meta/shared/badges/NotificationPathSet.h"

#include <algorithm>

#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/shared/badges/NotificationIndicatorWidget.h"
#include "meta/shared/firsttime/FTUEPopupItem.h"

namespace VORN::Tarnox {

VORN_REFLECT(NotificationPathSet) {
    FIELDS(Path, IncludeSeen);
}

} // namespace VORN::Tarnox
