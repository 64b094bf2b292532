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

    bool _show3DModel = false; ///< A model under the model root, else the icon.
    Ref<Transform> _3DModelRoot;
    Ref<SceneObject> _rewardInstance;
};

} // namespace VORN::Tarnox
