/*
 * Feeds the Offers tab from the installed shop and decides when the top bar shows event coins. The
 * viewport handler records in _inViewPort whether the coins tile is in view, and the lifecycle
 * methods turn that flag into a show or hide request. The request is dropped while there is no UI
 * manager or no TopMenuBar.
 */
#include "meta/store/screens/OffersPanel.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/shared/topbar/TopMenuBar.h"
#include "meta/store/widgets/ShopWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopLayoutData.h"
#include "records/menus/InGameNotificationsModel.h"
#include "ui/UIManager.h"
#include "ui/scrolling/ScrollListSnapping.h"

namespace VORN::Tarnox {
namespace {

Shared<ShopData> InstalledShop() {
    const GameDataManager& data = GameDataManager::Instance();
    return data.HasDataObject() ? data.Shop() : nullptr;
}
void ShowEventCoinsTemporary(bool show) {
    UIManager* ui = UIManager::IsInstantiated() ? UIManager::Instance().Get() : nullptr;
    if (auto* bar = ui ? dynamic_cast<TopMenuBar*>(ui->TopBar().Get()) : nullptr)
        bar->ShowEventCoinsTemporary(show, false);
}
} // namespace

const std::vector<Shared<ShopLayoutData>>* OffersPanel::GetLayoutData() const {
    const Shared<ShopData> shop = InstalledShop();
    // The list belongs to the shop, so the pointer must not outlive it; null means no game data or
    // no shop yet.
    return shop ? &shop->GetOffersLayout() : nullptr;
}

void OffersPanel::OnCreate() {
    ShopScrollablePanel::OnCreate();
    HandleShowEventCoinsBar(true);
    _onHandleViewportChange = {this, &OffersPanel::HandleShowEventCoinsBar};
}

void OffersPanel::HandleShowEventCoinsBar(bool inViewport) {
    _inViewPort = inViewport;
    ShowEventCoinsTemporary(!inViewport);
}

void OffersPanel::OnEnable() {
    ShopScrollablePanel::OnEnable();
    // Coming back to the tab restores what _inViewPort last recorded, since OnDisable hid the
    // coins without changing it.
    ShowEventCoinsTemporary(!_inViewPort);
}

void OffersPanel::ViewFullyShown() {
    ShopScrollablePanel::ViewFullyShown();
    ShowEventCoinsTemporary(!_inViewPort);
}

void OffersPanel::OnDisable() {
    ShopScrollablePanel::OnDisable();
    ShowEventCoinsTemporary(false);
}

void OffersPanel::OnDestroy() {
    ShopScrollablePanel::OnDestroy();
    _onHandleViewportChange = {};
}
VORN_REFLECT(OffersPanel, ShopScrollablePanel) {}

} // namespace VORN::Tarnox
