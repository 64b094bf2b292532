/*
 * Shows a panel with a bundle's contents, one spawned row per reward item. `SetData` places and
 * opens it, then either refreshes the rows it has or lets `ApplyPromotionData` return them to the
 * spawner and build new ones. `Close` just hides the panel, so the rows remain for the next
 * opening.
 */
#include "meta/store/widgets/PromotionInfoWidget.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppManagers.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {
namespace {

void SetActive(const Ref<SceneObject>& part, bool active) {
    if (part)
        part->SetActive(active);
}
} // namespace

void PromotionInfoWidget::SetData(const RewardList& productItemDatas, Ref<Transform> referenceTransform) {
    // Without a reference or a root the panel stays where it was.
    if (referenceTransform && _positionRoot)
        _positionRoot->SetPosition(referenceTransform->Position());
    SetActive(_canvasRootObject, true);
    // The count matters as well as the list, because row `i` must belong to item `i`. A list of
    // three with one null builds two rows, so 2 differs from 3 and the rows are built again.
    if (productItemDatas == _lastDisplayedProducts && _instantiatedRows.size() == productItemDatas.size()) {
        // The same items keep their rows; only what may have changed since, the owned marks, is read again.
        for (size_t i = 0; i < productItemDatas.size(); ++i)
            if (_instantiatedRows[i] && productItemDatas[i])
                _instantiatedRows[i]->SetData(*productItemDatas[i]);
        return;
    }
    ApplyPromotionData(productItemDatas);
}

void PromotionInfoWidget::Close() {
    SetActive(_canvasRootObject, false);
}

bool PromotionInfoWidget::IsOpen() const {
    return _canvasRootObject && _canvasRootObject->ActiveInHierarchy();
}

void PromotionInfoWidget::ApplyPromotionData(const RewardList& productItemDatas) {
    _lastDisplayedProducts = productItemDatas;
    // `std::exchange` empties the member before the first despawn, so no returned row stays listed
    // even if the method leaves below.
    for (const Ref<PromotionInfoItem>& row : std::exchange(_instantiatedRows, {}))
        if (row && _spawner)
            _spawner->Despawn(row->GetTransform());
    if (!_spawner || !_productInfoItemTemplate)
        return;
    for (const Shared<RewardItemData>& item : productItemDatas) {
        if (!item)
            continue;
        // A null item or a failed spawn adds no row, so the list holds no null from here.
        const Ref<PromotionInfoItem> row = _spawner->Spawn(_productInfoItemTemplate);
        if (!row)
            continue;
        row->Owner().SetActive(true);
        row->SetData(*item);
        _instantiatedRows.push_back(row);
    }
}
VORN_REFLECT(PromotionInfoWidget, Component) {
    FIELDS(_productInfoItemTemplate, _positionRoot, _canvasRootObject, _spawner);
    METHODS(Close);
}

} // namespace VORN::Tarnox
