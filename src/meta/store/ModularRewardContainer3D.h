#pragma once

#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/ModularRewardContainer.h"

namespace VORN::Tarnox {

/// A container that shows either a model or an icon.
class ModularRewardContainer3D : public ModularRewardContainer {
public:
    void Cleanup() override;

protected:
    VORN_REFLECTED;

    void Show3DModel(const Ref<SceneObject>& original);
    /// Logs that no data of `what` (say "loot box") was found for the reward `id`, whose display is skipped.
    static void LogSkipped(std::string_view what, std::string_view id);

    bool _show3DModel = false; ///< A model under the model root, else the icon.
    Ref<Transform> _3DModelRoot;
    Ref<SceneObject> _rewardInstance;
};

} // namespace VORN::Tarnox
