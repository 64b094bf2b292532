#pragma once

#include "engine/scene/Component.h"
#include "records/economy/Currency.h"

namespace VORN {
class Camera;
class Transform;
} // namespace VORN

namespace VORN::Tarnox {

struct RewardItemData;

/// What every picture of one reward offers its host.
class IRewardWidget {
public:
    virtual ~IRewardWidget() = default;
    virtual void SetData(const RewardItemData& reward) = 0;
    /// The camera and model root that render 3D characters and boards into the UI.
    virtual void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) = 0;
    virtual void Cleanup() = 0;
};

} // namespace VORN::Tarnox
