/*
 * Builds one shop cell out of a whole promotion group and keeps it in step with purchases. A
 * refresh clears the old content, sorts the group's promotions into wide and small candidates by
 * the size of their widget templates, spawns a tile for each candidate and then fits the cell's
 * height. The candidate lists only feed the build; the list of placed tiles is what fitting,
 * purchases and cleanup work on. The cameras and model root must be set before a refresh, as tiles
 * receive them only when they are made.
 */
#include "meta/store/promotions/SmartPromotionGroupWidget.h"

#include "core/Reflect.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/pooling/PoolManager.h"
#include "foundation/pooling/SpawnPool.h"
#include "meta/economy/ShopManager.h"
#include "meta/store/promotions/PromotionWidgetInfo.h"
#include "meta/store/screens/ShopLayoutGroupCollection.h"
#include "meta/store/screens/ShopScrollablePanel.h"
#include "records/AppManagers.h"
#include "records/economy/BasePromotionDisplayData.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopPromotionDisplayData.h"
#include "records/economy/ShopWidgetData.h"

namespace VORN::Tarnox {

Ref<Transform> PromotionWidgetSpawner::Spawn(Transform& original, Transform& parent, bool pooled,
                                             const std::string& poolName) {
    // The pool found or created first stays with this spawner: a later call with another name
    // still draws from it. Looking the name up before creating lets several spawners share one
    // pool.
    if (pooled && !_pool)
        _pool = PoolManager::Pools.TryGetValue(poolName);
    if (pooled && !_pool)
        _pool = PoolManager::Pools.Create(poolName);
    if (!pooled || !_pool)
        return &Instantiate(&original.Owner(), &parent)->GetTransform();
    return _pool->Spawn(&original, &parent);
}

void PromotionWidgetSpawner::Despawn(Transform& instance) {
    // Asks the pool about this very instance, since a copy made without the pool must be destroyed
    // even when a pool is held.
    if (_pool && _pool->IsSpawned(&instance))
        return _pool->Despawn(&instance);
    // Hidden before it is destroyed, so that a sweep over active children passes it by.
    instance.Owner().SetActive(false);
    Destroy(&instance.Owner());
}

void SmartPromotionGroupWidget::OnDestroy() {
    // Must be set before the base's teardown, so that a cleanup running from then on only drops
    // its lists and touches no tile.
    _destroying = true;
    ShopWidget::OnDestroy();
}

void SmartPromotionGroupWidget::CleanupElement() {
    ShopWidget::CleanupElement();
    CleanupContent();
}

void SmartPromotionGroupWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                                  Ref<Camera> orthoCamera, Delegate<bool> /*onViewportCatcherChange*/) {
    _renderCamera = std::move(renderCamera);
    _modelRoot = std::move(modelRoot);
    _orthoCamera = std::move(orthoCamera);
}

void SmartPromotionGroupWidget::BuildElement(Shared<Tarnox::ShopWidgetData> data, int index,
                                             LayoutCallback onUpdateLayout) {
    ShopWidget::BuildElement(std::move(data), index, std::move(onUpdateLayout));
    _globalIndex = index;
}

void SmartPromotionGroupWidget::RefreshWidget() {
    BuildGroup();
}

void SmartPromotionGroupWidget::BuildGroup() {
    _groupId = ShopWidgetData ? ShopWidgetData->PromotionGroupId : std::string();
    // Clears before the id is checked, so a cell that lost its group id ends up empty instead of
    // keeping the former group's tiles.
    CleanupContent();
    if (_groupId.empty())
        return AppLegacyLoggers::Instance().UI.Error("[SmartPromotionWidget] Attempt to use a smartGroupWidget without "
                                                     "a 'promotionGroupId' set in ShopWidgetData!");
    _groupPromotions = AppManagers::Shop().FindPromotionsByGroupId(_groupId);
    for (const Shared<ScheduledPromotionData>& promotion : _groupPromotions) {
        const Shared<PromotionData>& data = promotion->PromotionData;
        const auto display = data ? std::dynamic_pointer_cast<ShopPromotionDisplayData>(
                                        data->GetDisplayOfType(DisplayInfoType::ShopWidget))
                                  : nullptr;
        // A display of another type fails the cast and is skipped like a missing one. The products
        // must not be empty, because the first one is taken for the tile below.
        if (!display || data->ProductsData.empty())
            continue;
        const Ref<ShopWidget> widgetTemplate =
            _shopWidgetCollection ? _shopWidgetCollection->FindWidget(display->Widget) : nullptr;
        if (!widgetTemplate) {
            AppLegacyLoggers::Instance().UI.Warning("No ShopWidget found for Widget Type '" + display->Widget + "'");
            continue;
        }
        PromotionWidgetInfo info{.WidgetTemplate = widgetTemplate, .WidgetData = New<Tarnox::ShopWidgetData>()};
        info.WidgetData->Widget = display->Widget;
        info.WidgetData->Promotion = promotion->ID;
        info.WidgetData->PromotionGroupId = _groupId;
        info.WidgetData->SetProduct(data->ProductsData.front());
        // Offered to both lists, but the template's size lets it into one at most; a template of
        // any other size gets no tile.
        Offer(_shopWidgets1x1, info, Size1x1);
        Offer(_shopWidgets3x1, info, Size3x1);
    }
    BuildTiles();
    FitSlot();
}

void SmartPromotionGroupWidget::BuildTiles() {
    for (int i = 0; i < std::ssize(_shopWidgets3x1); ++i) {
        PromotionWidgetInfo info = _shopWidgets3x1[i];
        // Indices start from 0 in each list: with two wide and three small tiles they run 0, 1 and
        // then 0, 1, 2. The entry is a copy, so the instance is recorded only in the list of
        // placed tiles.
        info.LocalIndex = i;
        AddWidget(AddLayoutGroup(LayoutGroupRowName), std::move(info));
    }
    if (_shopWidgets1x1.empty())
        return;
    const Ref<Transform> grid = AddLayoutGroup(LayoutGroupGridName);
    for (int i = 0; i < std::ssize(_shopWidgets1x1); ++i) {
        PromotionWidgetInfo info = _shopWidgets1x1[i];
        info.LocalIndex = i;
        AddWidget(grid, std::move(info));
    }
}

void SmartPromotionGroupWidget::FitSlot() {
    // A page's slot takes its size from the template; the group is as tall as its sections.
    float height = 0;
    // Spacing is added only once something has been counted: two wide tiles of 300 and 200 give
    // 300 + 24 + 200 = 524. With no tiles left the height is 0. Tiles without a layout element add
    // nothing.
    for (const PromotionWidgetInfo& info : _widgetsInfo)
        if (const Ref<LayoutElement> tile = info.WidgetInstance->GetComponent<LayoutElement>())
            height += tile->PreferredHeight() + (height > 0 ? SectionSpacing : 0);
    if (const Ref<LayoutElement> own = GetComponent<LayoutElement>())
        own->SetPreferredHeight(height);
    if (Transform* slot = GetTransform().Parent())
        if (const Ref<LayoutElement> layout = slot->Owner().GetComponent<LayoutElement>())
            layout->SetPreferredHeight(height);
}

void SmartPromotionGroupWidget::Offer(std::vector<PromotionWidgetInfo>& list, const PromotionWidgetInfo& info,
                                      LayoutCellSize size) {
    if (info.WidgetTemplate->WidgetLayoutCellSize != size)
        return;
    // The same promotion may appear under two different templates, but not twice under one. The
    // template itself is asked whether to show, as no instance exists yet.
    const bool listed = std::ranges::any_of(list, [&](const PromotionWidgetInfo& each) {
        return each.WidgetTemplate == info.WidgetTemplate && each.WidgetData->Promotion == info.WidgetData->Promotion;
    });
    if (!listed && info.WidgetTemplate->ShouldShowWidget(*info.WidgetData))
        list.push_back(info);
}

Ref<Transform> SmartPromotionGroupWidget::AddLayoutGroup(const char* layoutName) {
    const Ref<RectTransform> source =
        _shopLayoutGroupCollection ? _shopLayoutGroupCollection->TryGetAsset(layoutName) : nullptr;
    // Without a layout template the tiles go straight under the content root. If that is missing
    // too, the null returned here makes the tile's own spawn fail with a warning.
    if (!source || !_contentRoot) {
        AppLegacyLoggers::Instance().UI.Warning(
            std::string("[SmartPromotionWidget] No template found for the layout '") + layoutName + "'");
        return _contentRoot;
    }
    const Ref<Transform> group = Spawn(*source, *_contentRoot);
    if (!group)
        return _contentRoot;
    group->Owner().SetActive(true);
    _usedLayoutGroups.push_back(group);
    return group;
}

void SmartPromotionGroupWidget::AddWidget(Ref<Transform> parent, PromotionWidgetInfo info) {
    const Ref<Transform> spawned = parent ? Spawn(info.WidgetTemplate->GetTransform(), *parent) : nullptr;
    const Ref<ShopWidget> instance = spawned ? spawned->Owner().GetComponent<ShopWidget>() : nullptr;
    if (!instance)
        return AppLegacyLoggers::Instance().UI.Warning("[SmartPromotionWidget] Could not spawn '" +
                                                       info.WidgetTemplate->Owner().Name() + "'; the promotion '" +
                                                       info.WidgetData->Promotion + "' is skipped");
    spawned->Owner().SetActive(true);
    info.WidgetInstance = instance;
    // Comes before the build, so that the tile has its cameras and model root when it is given its
    // data.
    instance->SetRenderElements(_renderCamera, _modelRoot, _orthoCamera, {});
    // Only the group tells the page about its layout: a tile's index counts among the group's tiles, not the page's.
    instance->BuildElement(info.WidgetData, info.LocalIndex, {});
    _widgetsInfo.push_back(std::move(info));
}

void SmartPromotionGroupWidget::CleanupContent() {
    // While the widget is being destroyed its tiles may be going too, so only the references are
    // dropped.
    if (_destroying) {
        _usedLayoutGroups.clear();
        _widgetsInfo.clear();
        return;
    }
    // The tiles go first: a pooled section keeps its children, which would come back beside the new ones.
    for (auto each = _widgetsInfo.rbegin(); each != _widgetsInfo.rend(); ++each) {
        if (!each->WidgetInstance)
            continue;
        // The tile lets go of its content while it is still in place; only then is it returned or
        // destroyed.
        each->WidgetInstance->CleanupElement();
        _promoWidgetSpawnPool.Despawn(each->WidgetInstance->GetTransform());
    }
    if (_contentRoot)
        for (int i = _contentRoot->ChildCount() - 1; i >= 0; --i)
            if (Transform& child = _contentRoot->GetChild(i); child.Owner().ActiveSelf())
                _promoWidgetSpawnPool.Despawn(child);
    // The group's promotions are not cleared here, so interest in a product outlasts the tiles
    // until the next build.
    _usedLayoutGroups.clear();
    _widgetsInfo.clear();
    _shopWidgets1x1.clear();
    _shopWidgets3x1.clear();
}

bool SmartPromotionGroupWidget::InterestedInProduct(const Tarnox::ProductData& product) {
    // Compares ids, not pointers, and covers every product of the group's promotions, including
    // those that got no tile.
    return std::ranges::any_of(_groupPromotions, [&](const Shared<ScheduledPromotionData>& promotion) {
        return promotion && promotion->PromotionData &&
               std::ranges::any_of(promotion->PromotionData->ProductsData,
                                   [&](const auto& each) { return each && each->Id == product.Id; });
    });
}

void SmartPromotionGroupWidget::HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) {
    // The order matters: tiles are re-examined only for a product of this group, and the height is
    // fitted only if one was removed.
    if (!product || !InterestedInProduct(*product) || !UpdateGroupContent())
        return;
    FitSlot();
    // The page is asked to lay out again only when the last tile has gone; otherwise the new
    // height is enough.
    if (IsEmpty())
        _onUpdateLayout(Ref<ShopWidget>(this));
}

bool SmartPromotionGroupWidget::UpdateGroupContent() {
    bool removed = false;
    // Goes backwards so that an erase doesn't shift the entries still to be visited: removing
    // index 1 of three moves only index 2, which is already done.
    for (int i = static_cast<int>(_widgetsInfo.size()) - 1; i >= 0; --i) {
        const PromotionWidgetInfo& info = _widgetsInfo[i];
        if (info.WidgetInstance && info.WidgetInstance->ShouldShowWidget(*info.WidgetData))
            continue;
        if (info.WidgetInstance) {
            info.WidgetInstance->CleanupElement();
            _promoWidgetSpawnPool.Despawn(info.WidgetInstance->GetTransform());
        }
        // Ends the life of the reference taken above, so the instance has to be cleaned up and
        // returned before this.
        _widgetsInfo.erase(_widgetsInfo.begin() + i);
        removed = true;
    }
    return removed;
}

VORN_REFLECT(SmartPromotionGroupWidget, ShopWidget) {
    FIELDS(_spawnPoolName, _shopLayoutGroupCollection, _shopWidgetCollection, _contentRoot, _useWidgetSpawnPool);
}

} // namespace VORN::Tarnox
