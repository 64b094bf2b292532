/*
 * Builds a grid for the current rewards and deals them out over its inner groups. SetData stores
 * the rewards and refreshes at once, so SetRenderElements has to come first for the widgets to get
 * their camera and model root. A refresh empties the layout root, lets BuildGrid fill the list of
 * inner groups, and then makes the widgets in those groups. The colour receivers found in the
 * widgets go to the shared receiver at the end.
 */
#include "meta/store/widgets/ThumbnailsLayoutWidget.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "ui/schemas/ThumbnailColorReceiver.h"
#include "ui/schemas/ThumbnailsColorReceiver.h"

namespace VORN::Tarnox {
namespace {

void WarnEmpty() {
    AppLegacyLoggers::Instance().UI.Warning("No RewardItems to display in the thumbnails layout : 0 items");
}
} // namespace

void ThumbnailsLayoutWidget::SetData(std::vector<Shared<RewardItemData>> items) {
    _items = std::move(items);
    Refresh();
}

void ThumbnailsLayoutWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    _renderCamera = std::move(renderCamera);
    _modelRoot = std::move(modelRoot);
}

void ThumbnailsLayoutWidget::Refresh() {
    if (!_layoutRoot)
        return;
    if (_items.empty()) {
        WarnEmpty();
        _layoutRoot->Owner().SetActive(false);
        return;
    }
    _layoutRoot->Owner().SetActive(true);
    // Every child goes, whatever its name, so the templates must not sit under the layout root.
    for (int i = _layoutRoot->ChildCount() - 1; i >= 0; --i) {
        SceneObject& child = _layoutRoot->GetChild(i).Owner();
        child.SetActive(false);
        Destroy(&child);
    }
    _rewardItemWidgets.clear();
    // These point at groups that were just destroyed, and BuildGrid only appends.
    _itemParents.clear();
    BuildGrid(static_cast<int>(_items.size()));
    // BuildGrid adds no parent when a row or column template is missing; the modulo below would
    // then divide by zero.
    if (_itemParents.empty() || !_bundleRewardTemplate)
        return;
    std::vector<Ref<ThumbnailColorReceiver>> receivers;
    for (size_t i = 0; i < _items.size(); ++i) {
        if (!_items[i])
            continue;
        // Rewards are dealt out in turn: with 2 parents, rewards 0, 2 and 4 go to the first, 1 and
        // 3 to the second. A null reward is skipped but still uses up its turn.
        const Ref<RewardItemWidget> widget = Instantiate(_bundleRewardTemplate, _itemParents[i % _itemParents.size()]);
        widget->Owner().SetActive(true);
        widget->SetRenderElements(_renderCamera, _modelRoot);
        widget->SetData(*_items[i], false, true);
        _rewardItemWidgets.push_back(widget);
        if (const Ref<ThumbnailColorReceiver> receiver =
                widget->Owner().GetComponentInChildren<ThumbnailColorReceiver>())
            receivers.push_back(receiver);
    }
    if (_thumbnailsColorReceiver) {
        _thumbnailsColorReceiver->SetColorReceivers(std::move(receivers));
        _thumbnailsColorReceiver->ApplyLatestColorData();
    }
}

void ThumbnailsLayoutWidget::BuildGrid(int count) {
    // The count is 1 or more here, because Refresh returns early on an empty list. With 3 entries,
    // 2 rewards take entry 1, and 5 rewards take (5 - 1) % 3 = 1 as well.
    const MixedLayoutConfig config =
        _layoutsPerItemCount.empty()
            ? MixedLayoutConfig{}
            : _layoutsPerItemCount[static_cast<size_t>(count - 1) % _layoutsPerItemCount.size()];
    const Ref<Transform> outerTemplate =
        config.StartWithRow ? config.GetRowTemplate(_rowTemplate) : config.GetColumnTemplate(_columnTemplate);
    const Ref<Transform> innerTemplate =
        config.StartWithRow ? config.GetColumnTemplate(_columnTemplate) : config.GetRowTemplate(_rowTemplate);
    if (!outerTemplate || !innerTemplate)
        return;
    const Ref<SceneObject> outer = Instantiate(&outerTemplate->Owner(), _layoutRoot);
    outer->SetActive(true);
    // At least one inner group is made, so a grid whose templates are set always has a parent for
    // the rewards.
    for (int i = 0; i < std::max(1, config.ChildLayoutCount); ++i) {
        const Ref<SceneObject> inner = Instantiate(&innerTemplate->Owner(), &outer->GetTransform());
        inner->SetActive(true);
        _itemParents.push_back(&inner->GetTransform());
    }
}

void ThumbnailsLayoutWidget::Cleanup() {
    // The widgets are told to clean up but stay in the list and in the scene; the next refresh
    // with rewards replaces them.
    for (const Ref<RewardItemWidget>& widget : _rewardItemWidgets)
        if (widget)
            widget->Cleanup();
}
VORN_REFLECT(ThumbnailsLayoutWidget, Component) {
    FIELDS(_layoutRoot, _bundleRewardTemplate, _columnTemplate, _rowTemplate, _layoutsPerItemCount,
           _thumbnailsColorReceiver);
}

} // namespace VORN::Tarnox
