/*
 * Registers the grid interface for reflection, without fields or a base; its methods are pure
 * virtual and leave nothing else to define.
 */
#include "meta/crew/screens/ISkinnableItemGrid.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/widgets/SkinnableItemGridCell.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "ui/scrolling/ScrollListSnapping.h"

namespace VORN::Tarnox {

VORN_REFLECT(ISkinnableItemGrid) {}

} // namespace VORN::Tarnox
