/*
 * Fills a row with one widget for each reward that isn't null, copied from a template that stays
 * hidden. SetData stores the rewards and rebuilds at once, so SetRenderElements has to come first
 * if the new widgets are to get the camera and the model root. A rebuild finds the old copies by
 * name, makes new ones, and then hands their number labels to the colour receiver.
 */
#include "meta/store/widgets/ThumbnailsElasticRowWidget.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "ui/schemas/ThumbnailsColorReceiver.h"
#include "ui/schemas/ThumbnailsContainerColorReceiver.h"

namespace VORN::Tarnox {

namespace {

void WarnEmpty() {
    AppLegacyLoggers::Instance().UI.Warning("No RewardItems to display in the thumbnails layout : 0 items");
}
} // namespace

void ThumbnailsElasticRowWidget::SetData(std::vector<Shared<RewardItemData>> items) {
    _items = std::move(items);
    Refresh();
}

void ThumbnailsElasticRowWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    _renderCamera = std::move(renderCamera);
    _modelRoot = std::move(modelRoot);
}

void ThumbnailsElasticRowWidget::Refresh() {
    if (_rewardTemplate)
        _rewardTemplate->Owner().SetActive(false);
    if (_items.empty()) {
        WarnEmpty();
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    if (!_rewardsRoot || !_rewardTemplate)
        return;
    // Old copies are known by their names, so other children of the root stay, the template among
    // them unless its own name holds the prefix. Counting down keeps the indices still to come
    // valid if a child leaves the list.
    for (int i = _rewardsRoot->ChildCount() - 1; i >= 0; --i)
        if (SceneObject& child = _rewardsRoot->GetChild(i).Owner();
            child.Name().find(RewardHolderPrefix) != std::string::npos) {
            child.SetActive(false);
            Destroy(&child);
        }
    _rewardItemWidgets.clear();
    _rewardTexts.clear();
    for (size_t i = 0; i < _items.size(); ++i) {
        if (!_items[i])
            continue;
        const Ref<RewardItemWidget> widget = Instantiate(_rewardTemplate, _rewardsRoot);
        // The number is the place in the data, so a null item leaves a gap: A, null, B give
        // reward_0 and reward_2, though B is entry 1 of the widget list.
        widget->Owner().SetName(RewardHolderPrefix + std::to_string(i));
        widget->SetRenderElements(_renderCamera, _modelRoot);
        widget->SetData(*_items[i]);
        // A copy of the hidden template starts hidden too, so it is switched on once its data is
        // set.
        widget->Owner().SetActive(true);
        _rewardItemWidgets.push_back(widget);
        if (widget->NumberText())
            _rewardTexts.push_back(widget->NumberText());
    }
    // Comes after the loop, since the new labels have not had the latest colours yet.
    if (_colorReceiver) {
        _colorReceiver->SetTextReceivers(_rewardTexts);
        _colorReceiver->ApplyLatestColorData();
    }
}

void ThumbnailsElasticRowWidget::Cleanup() {
    _rewardTexts.clear();
    for (const Ref<RewardItemWidget>& widget : _rewardItemWidgets)
        if (widget) {
            widget->Cleanup();
            Destroy(&widget->Owner());
        }
    _rewardItemWidgets.clear();
}

VORN_REFLECT(ThumbnailsElasticRowWidget, Component) {
    FIELDS(_rewardsRoot, _rewardTemplate, _colorReceiver);
}

} // namespace VORN::Tarnox
