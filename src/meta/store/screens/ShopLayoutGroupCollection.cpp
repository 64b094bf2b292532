/*
 * Registers the collection with reflection under its RectTransform asset collection base; the
 * empty body lists no fields of its own, and lookups by name are inherited.
 */
#include "meta/store/screens/ShopLayoutGroupCollection.h"

#include "core/Reflect.h"
#include "meta/shared/topbar/TopMenuBar.h"
#include "meta/store/widgets/ShopWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/menus/InGameNotificationsModel.h"
#include "ui/UIManager.h"
#include "ui/scrolling/ScrollListSnapping.h"

namespace VORN::Tarnox {

VORN_REFLECT(ShopLayoutGroupCollection, AssetCollection<RectTransform>) {}

} // namespace VORN::Tarnox
