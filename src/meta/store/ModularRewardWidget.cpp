/*
 * Swaps in the container that fits a reward's type and feeds it the reward. SetData removes the
 * old container, gets a new one from the template table, either spawned from a pool or
 * instantiated, and hands it the render elements, the name mode and the data in that order. The
 * camera and model root are remembered here, so they carry over from one container to the next.
 * Removal returns a pooled container to its pool and destroys any other.
 */
#include "meta/store/ModularRewardWidget.h"

#include "core/Reflect.h"
#include "foundation/pooling/PoolManager.h"
#include "foundation/pooling/SpawnPool.h"
#include "meta/crew/preview/CharacterRenderImage.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "ui/UIManager.h"
#include "ui/images/AddressableItemVisualSet.h"
#include "ui/localization/LocalizationHelper.h"

namespace VORN::Tarnox {

namespace {

using OptionalParts::SetActive;

} // namespace

void ModularRewardWidget::SetData(const RewardItemData& reward) {
    if (_currentRewardContainer)
        DestroyCurrentContainer();
    // Stored before the lookup, so GetRewardItemData gives the new reward even when its type has
    // no container.
    _rewardItemData = reward;
    _currentRewardContainer = GetContainer(reward.Type);
    if (!_currentRewardContainer)
        return;
    _currentRewardContainer->SetRenderElements(_currentRenderCamera, _currentModelRoot);
    // Has to come before SetData, where containers read the mode to decide whether and how to
    // write the name.
    _currentRewardContainer->SetNameDisplayMode(GetNameDisplayMode(reward.Type));
    _currentRewardContainer->SetData(reward);
    // Activated last, once the data is in place.
    _currentRewardContainer->Owner().SetActive(true);
}

// Makes a new container on each call and doesn't record it as the current one; a caller other than
// SetData has to keep track of the result itself.
Ref<ModularRewardContainer> ModularRewardWidget::GetContainer(RewardType type) {
    PrepareSpawning();
    const Ref<ModularRewardContainer> original = GetContainerTemplate(type);
    if (!original)
        return nullptr;
    Transform* const root = _containerRoot ? _containerRoot.Get() : &GetTransform();
    Ref<ModularRewardContainer> container;
    // Falls back to a plain copy when pooling is off or no pool could be had.
    if (_useSpawnPool && _spawnPool)
        container = _spawnPool->Spawn(original, root);
    else
        container = Instantiate(original, root);
    if (!container)
        return nullptr;
    // A container in a rectangle lies where its anchors put it, whatever the pivot of the rectangle that holds it.
    if (RectTransform* rect = container->GetTransform().AsRect())
        rect->SetAnchoredPosition({});
    else
        container->GetTransform().SetLocalPosition({});
    container->SetNameDisplayMode(GetNameDisplayMode(type));
    return container;
}

Ref<ModularRewardContainer> ModularRewardWidget::GetContainerTemplate(RewardType type) const {
    Ref<ModularRewardContainer> found;
    // No early exit, so the last match wins, while GetNameDisplayMode stops at the first. With
    // entries (Character, A, HideName) and (Character, B, None), the template is B but the mode is
    // HideName.
    for (const TypedRewardContainer& entry : _rewardContainers)
        if (entry.RewardType == type)
            found = entry.RewardContainer;
    return found;
}

NameDisplayMode ModularRewardWidget::GetNameDisplayMode(RewardType type) const {
    for (const TypedRewardContainer& entry : _rewardContainers)
        if (entry.RewardType == type)
            return entry.NameDisplayMode;
    return NameDisplayMode::None;
}

void ModularRewardWidget::PrepareSpawning() {
    // Does its work once: later calls keep the pool already found. A pool of the same name is
    // shared if it exists and created if not.
    if (!_useSpawnPool || _spawnPool)
        return;
    _spawnPool = PoolManager::Pools.TryGetValue(_spawnPoolName);
    if (!_spawnPool)
        _spawnPool = PoolManager::Pools.Create(_spawnPoolName);
}

Ref<SpawnPool> ModularRewardWidget::SpawnPoolInUse() {
    PrepareSpawning();
    return _useSpawnPool ? _spawnPool : nullptr;
}

void ModularRewardWidget::DestroyCurrentContainer() {
    // The member is emptied before anything else happens, so a repeated call finds null and
    // returns.
    const Ref<ModularRewardContainer> container = std::exchange(_currentRewardContainer, nullptr);
    if (!container)
        return;
    if (_cleanupBeforeDestroying)
        container->Cleanup();
    // The pool is asked whether it spawned this container, because one made by Instantiate can't
    // be despawned and has to be destroyed.
    if (_useSpawnPool && _spawnPool && _spawnPool->IsSpawned(&container->GetTransform()))
        _spawnPool->Despawn(&container->GetTransform());
    else {
        container->Owner().SetActive(false); // Destroying waits for the end of the frame.
        Destroy(&container->Owner());
    }
}

// Cleans the contents but keeps the container as the current one, unlike DestroyCurrentContainer.
void ModularRewardWidget::Cleanup() {
    if (_currentRewardContainer)
        _currentRewardContainer->Cleanup();
}

void ModularRewardWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    _currentRenderCamera = std::move(renderCamera);
    _currentModelRoot = std::move(modelRoot);
    // Without a container the values just wait for the next SetData, which passes them on.
    if (_currentRewardContainer)
        _currentRewardContainer->SetRenderElements(_currentRenderCamera, _currentModelRoot);
}

void ModularRewardWidget::OnDestroy() {
    // A pooled container outlives the widget; give it back clean.
    if (_useSpawnPool && _currentRewardContainer)
        DestroyCurrentContainer();
}

VORN_REFLECT(ModularRewardWidget::TypedRewardContainer) {
    FIELDS(RewardType, RewardContainer, NameDisplayMode);
}
VORN_REFLECT(ModularRewardWidget, BaseRewardWidget) {
    FIELDS(_rewardContainers, _containerRoot, _useSpawnPool, _spawnPoolName, _cleanupBeforeDestroying);
}

} // namespace VORN::Tarnox
