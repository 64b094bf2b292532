/*
 * Feeds the scrolling store page with the layout of the installed shop and, on being enabled,
 * scrolls it to the section named in the enclosing slice's payload. The base class builds the
 * cells and does the scrolling.
 */
#include "meta/store/screens/ShopPanel.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/shared/topbar/TopMenuBar.h"
#include "meta/store/screens/ShopSectionStateInfo.h"
#include "meta/store/widgets/ShopWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopLayoutData.h"
#include "records/menus/InGameNotificationsModel.h"
#include "ui/UIManager.h"
#include "ui/navigation/Slice.h"
#include "ui/scrolling/ScrollListSnapping.h"

namespace VORN::Tarnox {
namespace {

Shared<ShopData> InstalledShop() {
    const GameDataManager& data = GameDataManager::Instance();
    return data.HasDataObject() ? data.Shop() : nullptr;
}
} // namespace

// Null while no data object is installed. The pointer is borrowed from the shop, so use it at once
// rather than keep it.
const std::vector<Shared<ShopLayoutData>>* ShopPanel::GetLayoutData() const {
    const Shared<ShopData> shop = InstalledShop();
    return shop ? &shop->GetShopLayout() : nullptr;
}
void ShopPanel::OnEnable() {
    ShopScrollablePanel::OnEnable();
    const Ref<Slice> slice = GetComponentInParent<Slice>();
    const Shared<ShopSectionStateInfo> section = slice ? slice->Payload<ShopSectionStateInfo>() : nullptr;
    // The exchange records the payload before the scroll is tried, so an unknown section warns
    // once, not at each enabling.
    if (!section || std::exchange(_shownSection, section) == section)
        return;
    if (!ShowSection(section->Section))
        AppLegacyLoggers::Instance().UI.Warning("The store has no section '" + section->Section + "'");
}
VORN_REFLECT(ShopPanel, ShopScrollablePanel) {}

} // namespace VORN::Tarnox
