/*
 * Fills one reward slot, places or removes its decorations, and switches its claimed look. The
 * longer `SetData` goes through the shorter one, which hands over the render elements and the
 * reward and then decides about the decorations. `_currentVisuals` ties the two decoration methods
 * together: showing does nothing while it holds anything, and removing empties it.
 */
#include "meta/events/season/screens/SeasonRewardItemWidget.h"

#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/pooling/SpawnPool.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// --- One reward ------------------------------------------------------------------------------------------------------

void SeasonRewardItemWidget::SetData(const RewardItemData& rewardItemData, bool showSpecialVisuals,
                                     Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    SetRenderElements(std::move(renderCamera), std::move(modelRoot));
    ModularRewardWidget::SetData(rewardItemData);
    if (showSpecialVisuals)
        ShowSpecialVisuals();
    else
        DestroyCurrentVisuals();
}

// `claimed` switches only the two roots and the check; the decorations follow `showSpecialVisuals`
// alone.
void SeasonRewardItemWidget::SetData(const RewardItemData& rewardItemData, bool claimed, bool showSpecialVisuals,
                                     Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    SetData(rewardItemData, showSpecialVisuals, std::move(renderCamera), std::move(modelRoot));
    if (_claimedRoot)
        _claimedRoot->SetActive(claimed);
    if (_unclaimedRoot)
        _unclaimedRoot->SetActive(!claimed);
    SetIcon(claimed);
}

void SeasonRewardItemWidget::SetIcon(bool claimed) {
    if (_checkmark)
        _checkmark->Owner().SetActive(claimed);
}

void SeasonRewardItemWidget::ShowSpecialVisuals() {
    // The decorations belong to the widget and not to the reward, so a widget filled again with
    // another special reward keeps the ones it has instead of stacking a second set.
    if (!_currentVisuals.empty())
        return;
    const Ref<SpawnPool> pool = SpawnPoolInUse();
    for (const SpecialVisualElement& element : _specialVisualElements) {
        if (!element.Template || !element.Root)
            continue;
        Ref<SceneObject> decoration;
        // Without a pool a plain copy is made; with one, a failed spawn leaves the element out.
        if (!pool)
            decoration = Instantiate(element.Template.Get(), element.Root.Get());
        else if (const Ref<Transform> spawned = pool->Spawn(element.Template, element.Root.Get()))
            decoration = &spawned->Owner();
        if (!decoration)
            continue;
        decoration->GetTransform().SetLocalPosition(Vec3(0));
        decoration->SetActive(true);
        _currentVisuals.push_back(decoration);
    }
}

void SeasonRewardItemWidget::DestroyCurrentVisuals() {
    const Ref<SpawnPool> pool = SpawnPoolInUse();
    for (const Ref<SceneObject>& decoration : _currentVisuals) {
        if (!decoration)
            continue;
        // Asked for each decoration, since one made by `Instantiate` did not come from the pool
        // and has to be destroyed.
        if (pool && pool->IsSpawned(&decoration->GetTransform()))
            pool->Despawn(&decoration->GetTransform());
        else
            Destroy(decoration.Get());
    }
    _currentVisuals.clear();
}
VORN_REFLECT(SeasonRewardItemWidget::SpecialVisualElement) {
    FIELDS(Root, Template);
}
VORN_REFLECT(SeasonRewardItemWidget, ModularRewardWidget) {
    FIELDS(_claimedRoot, _unclaimedRoot, _checkmark, _specialVisualElements);
}

} // namespace VORN::Tarnox
