#pragma once

#include "meta/rewards/widgets/BaseRewardWidget.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/ModularRewardContainer.h"
#include "records/economy/RewardItemData.h"

namespace VORN {
class SpawnPool;
} // namespace VORN

namespace VORN::Tarnox {

/// Shows one reward by the container that its table gives the reward's type; a type that it lacks shows nothing.
class ModularRewardWidget : public BaseRewardWidget {
public:
    struct TypedRewardContainer {
        Tarnox::RewardType RewardType = Tarnox::RewardType::Default;
        Ref<ModularRewardContainer> RewardContainer; ///< The template.
        Tarnox::NameDisplayMode NameDisplayMode = Tarnox::NameDisplayMode::None;
    };

    void SetData(const RewardItemData& reward) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) override;
    void Cleanup() override;

    Ref<ModularRewardContainer> GetContainer(RewardType type);
    /// Of the last entry of the type.
    Ref<ModularRewardContainer> GetContainerTemplate(RewardType type) const;
    /// Of the first entry of the type.
    NameDisplayMode GetNameDisplayMode(RewardType type) const;
    void DestroyCurrentContainer();
    void PrepareSpawning();

    const RewardItemData& GetRewardItemData() const { return _rewardItemData; }
    const Ref<ModularRewardContainer>& CurrentContainer() const { return _currentRewardContainer; }
    const Ref<Transform>& ContainerRoot() const { return _containerRoot; }

protected:
    /// The pool that this widget spawns from, named by its settings; null when it spawns no pooled copies.
    Ref<SpawnPool> SpawnPoolInUse();

private:
    VORN_REFLECTED;

    void OnDestroy() override;

    std::vector<TypedRewardContainer> _rewardContainers;
    Ref<Transform> _containerRoot; ///< Unset: this object.
    bool _useSpawnPool = false;
    std::string _spawnPoolName;
    bool _cleanupBeforeDestroying = true;
    Ref<ModularRewardContainer> _currentRewardContainer;
    Ref<SpawnPool> _spawnPool;
    Ref<Camera> _currentRenderCamera;
    Ref<Transform> _currentModelRoot;
    RewardItemData _rewardItemData;
};

} // namespace VORN::Tarnox
