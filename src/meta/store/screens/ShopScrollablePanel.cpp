/*
 * Turns a list of layout entries into a scrolling page of shop widgets. BuildShopPage flattens the
 * entries into _widgetInfo, one cell per widget to show, and the recycling scroller then reads
 * that list back through the provider methods. A cell's index in _widgetInfo is also used as its
 * slot index in the scroller, so the two must stay in step. Scrolling to an unseen notification or
 * a requested section runs in _snapRoutine at the end of the frame.
 */
#include "meta/store/screens/ShopScrollablePanel.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/shared/topbar/TopMenuBar.h"
#include "meta/store/screens/ShopWidgetInfo.h"
#include "meta/store/widgets/ShopWidget.h"
#include "meta/store/widgets/ShopWidgetCollection.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopLayoutData.h"
#include "records/economy/ShopWidgetData.h"
#include "records/menus/InGameNotificationInstance.h"
#include "records/menus/InGameNotificationsModel.h"
#include "ui/UIManager.h"
#include "ui/scrolling/ScrollListSnapping.h"
#include "ui/widgets/ViewportCatcher.h"

namespace VORN::Tarnox {

void ShopScrollablePanel::OnCreate() {
    StorePanel::OnCreate();
    // The provider goes in before the first build, because that build tells the scroller about new
    // data which it gets from this panel.
    _recycleScrolling->SetProvider(this);
    BuildShopPage();
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &ShopScrollablePanel::OnDataProcessed);
}

// Undoes OnCreate: the game data event and the scroller both hold this panel, so each must let go
// of it here. The scroller is checked because it may already be gone.
void ShopScrollablePanel::OnDestroy() {
    StorePanel::OnDestroy();
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    _purchaseFlowController.Teardown();
    if (_recycleScrolling)
        _recycleScrolling->SetProvider(nullptr);
}

// Rebuilds from nothing: old cells and elements go first, then the groups that held them. A null
// layout leaves the page cleared and logs a warning.
void ShopScrollablePanel::BuildShopPage() {
    _widgetInfo.clear();
    _recycleScrolling->CleanupElements(true);
    for (const Ref<SceneObject>& group : _shopLayoutGroups)
        Destroy(group);
    _shopLayoutGroups.clear();

    const std::vector<Shared<ShopLayoutData>>* layout = GetLayoutData();
    if (!layout)
        return AppLegacyLoggers::Instance().UI.Warning(
            " Attempting to create a layout that's empty. Check game data shop.json > layout");
    for (const Shared<ShopLayoutData>& entry : *layout) {
        if (!entry)
            continue;
        // An entry without a layout name puts its widgets straight under the panel root.
        const Ref<Transform> parent = entry->Layout.empty() ? _panelRoot : AddShopLayoutGroup(entry->Layout);
        const size_t first = _widgetInfo.size();
        for (const Shared<ShopWidgetData>& record : entry->Widgets)
            if (record)
                AddShopWidget(parent, record);
        // AddShopWidget may add nothing, so the section is stamped on just the cells this entry
        // produced. With 3 cells before it and 2 added, cells 3 and 4 get its identifier.
        for (size_t i = first; i < _widgetInfo.size(); ++i)
            _widgetInfo[i].Section = entry->Identifier;
    }
    _recycleScrolling->NotifyNewData(true);
    // Groups are judged by their child count, so this has to follow the notification that fills
    // them.
    HideEmptyLayoutGroups();
    SetCorrectSiblingOrder();
    const int snapTo = FindSnapToPosition();
    const auto& slots = _recycleScrolling->RecycleScrollingSlots();
    if (snapTo >= 0 && snapTo < std::ssize(slots) && slots[snapTo])
        _snapRoutine = StartRoutine(Snap(slots[snapTo]->Owner().GetComponent<RectTransform>()));
}

// Returns false, leaving any pending scroll alone, when no cell has the identifier or its slot is
// missing. Where several cells share a section, the first one is used.
bool ShopScrollablePanel::ShowSection(std::string_view identifier) {
    const auto cell = std::ranges::find(_widgetInfo, identifier,
                                        [](const ShopWidgetInfo& info) -> const std::string& { return info.Section; });
    const auto& slots = _recycleScrolling->RecycleScrollingSlots();
    const ptrdiff_t index = cell - _widgetInfo.begin();
    if (cell == _widgetInfo.end() || index >= std::ssize(slots) || !slots[index])
        return false;
    // The whole section, from its header, where it has its own group; else its first cell.
    Ref<RectTransform> element = slots[index]->Owner().GetComponent<RectTransform>();
    if (cell->Parent && cell->Parent.Get() != _panelRoot.Get())
        element = cell->Parent->Owner().GetComponent<RectTransform>();
    // Dropping the pending scroll keeps a notification snap from the build from competing with the
    // requested section.
    StopRoutine(_snapRoutine);
    _snapRoutine = StartRoutine(JumpTo(element));
    return true;
}

Ref<Transform> ShopScrollablePanel::AddShopLayoutGroup(const std::string& layoutName) {
    const Ref<RectTransform> source =
        _shopLayoutGroupCollection ? _shopLayoutGroupCollection->TryGetAsset(layoutName) : nullptr;
    if (!source) {
        EngineLog::Warning("No template found for the shop layout '" + layoutName + "'");
        // An unknown layout still shows its widgets, only ungrouped under the root.
        return _panelRoot;
    }
    const Ref<SceneObject> group = Instantiate(&source->Owner(), _panelRoot.Get());
    group->SetActive(true);
    // Remembered so that the next build can destroy it and HideEmptyLayoutGroups can toggle it.
    _shopLayoutGroups.push_back(group);
    return &group->GetTransform();
}

void ShopScrollablePanel::AddShopWidget(Ref<Transform> parent, const Shared<ShopWidgetData>& widgetData) {
    const Ref<ShopWidget> source = _shopWidgetCollection->FindWidget(widgetData->Widget);
    if (!source)
        return AppLegacyLoggers::Instance().UI.Warning("No ShopWidget found for Widget Type '" + widgetData->Widget +
                                                       "'");
    // The template itself is asked, before any element exists; a refused widget gets no cell, so
    // it takes up no index.
    if (!source->ShouldShowWidget(*widgetData))
        return;
    Shared<InGameNotificationInstance> notification;
    const std::string path = source->GetBreadcrumbNotificationPath(*widgetData);
    const ProfileModel* profile = AppManagers::Profiles().Current.get();
    // The notification is optional: without a path, a profile or its notification model it stays
    // null, and the cell never draws the opening scroll.
    if (!path.empty() && profile && profile->InGameNotifications)
        notification = profile->InGameNotifications->GetById(path, UINotificationType::Generic);
    _widgetInfo.push_back(
        {std::move(parent), source, widgetData, std::move(notification), source->GetComponent<ViewportCatcher>()});
}

void ShopScrollablePanel::HideEmptyLayoutGroups() {
    // Sets the state both ways, so a hidden group returns once it has children.
    for (const Ref<SceneObject>& group : _shopLayoutGroups)
        if (group)
            group->SetActive(group->GetTransform().ChildCount() > 0);
}

void ShopScrollablePanel::SetCorrectSiblingOrder() {
    const auto& slots = _recycleScrolling->RecycleScrollingSlots();
    for (int i = 0; i < std::ssize(slots); ++i) {
        if (!slots[i])
            continue;
        Transform* transform = &slots[i]->Owner().GetTransform();
        // A widget inside a group moves the group, not itself. If slot 0 sits in the root and
        // slots 1 and 2 share a group, slot 0 asks for index 1 and the group for 2, then 3.
        if (transform->Parent() != _panelRoot.Get() && transform->Parent())
            transform = transform->Parent();
        transform->SetSiblingIndex(i + 1);
    }
}

// Gives the first cell in page order whose notification is unseen, or -1, which BuildShopPage
// takes as no scroll.
int ShopScrollablePanel::FindSnapToPosition() const {
    for (int i = 0; i < std::ssize(_widgetInfo); ++i)
        if (const auto& notification = _widgetInfo[i].InGameNotificationInstance; notification && !notification->Seen())
            return i;
    return -1;
}

Routine ShopScrollablePanel::Snap(Ref<RectTransform> element) {
    co_await EndOfFrame{};
    // Both references are checked after the wait, since either may have gone by the end of the
    // frame.
    if (_scrollListSnapping && element)
        _scrollListSnapping->ScrollToElement(*element, -1);
}

Routine ShopScrollablePanel::JumpTo(Ref<RectTransform> element) {
    co_await EndOfFrame{};
    if (_scrollListSnapping && element)
        _scrollListSnapping->ScrollToElement(*element, 0);
}

int ShopScrollablePanel::GetNumberOfChildren(UIRecycleScrolling&) {
    return static_cast<int>(_widgetInfo.size());
}

Ref<Transform> ShopScrollablePanel::GetElementParent(UIRecycleScrolling&, int index) {
    return _widgetInfo.at(index).Parent;
}

Ref<UIRecycleScrollingElement> ShopScrollablePanel::GetElementTemplate(UIRecycleScrolling&, int index) {
    return _widgetInfo.at(index).WidgetTemplate;
}

void ShopScrollablePanel::BuildElement(UIRecycleScrollingElement& element, int index) {
    // The reference cast throws on any other element type; it holds because GetElementTemplate
    // hands out ShopWidget templates.
    ShopWidget& widget = dynamic_cast<ShopWidget&>(element);
    const ShopWidgetInfo& entry = _widgetInfo.at(index);
    // An element already carrying this record is only refreshed, which skips the full build and
    // its render setup.
    if (widget.ShopWidgetData == entry.Data)
        return widget.Refresh();
    widget.SetRenderElements(_renderCamera, _modelRoot, _orthoCamera, _onHandleViewportChange);
    widget.BuildElement(entry.Data, index, {this, &ShopScrollablePanel::OnWidgetVisibilityUpdate});
}

// Passed to each built widget as its callback. A null widget removes no slot but still updates the
// groups.
void ShopScrollablePanel::OnWidgetVisibilityUpdate(Ref<ShopWidget> widget) {
    if (widget)
        _recycleScrolling->RemoveSpecificSlot(widget->Index);
    HideEmptyLayoutGroups();
}

// Can only take widgets away: those refused during the build have no cell to test here, so they
// need BuildShopPage to appear.
void ShopScrollablePanel::HandleOnRefreshShop() {
    for (int i = 0; i < std::ssize(_widgetInfo); ++i)
        if (!_widgetInfo[i].WidgetTemplate->ShouldShowWidget(*_widgetInfo[i].Data))
            _recycleScrolling->RemoveSpecificSlot(i);
    _recycleScrolling->RefreshElements();
}
VORN_REFLECT(ShopScrollablePanel, StorePanel) {
    FIELDS(_scrollListSnapping, _panelRoot, _recycleScrolling, _renderCamera, _orthoCamera, _shopLayoutGroupCollection,
           _shopWidgetCollection, _modelRoot);
}

} // namespace VORN::Tarnox
