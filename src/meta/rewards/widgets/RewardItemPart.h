#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Camera;
class Transform;
} // namespace VORN

namespace VORN::Tarnox {

struct RewardItemData;

/// What the room that owns a kind of reward adds to a reward item, on the item's own object: the crew draws a
/// character's or a board's model, the score multipliers show what one adds. The item shows its own layout first and
/// then asks each of its parts; without parts, a character or a board shows by its name alone.
class RewardItemPart : public Component {
public:
    /// Shows what it has for the reward, from a clean part; a kind that it does not own it leaves alone.
    virtual void Show(const RewardItemData& reward) = 0;
    /// The camera and model root of the host that render models into the UI.
    virtual void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {}
    virtual void Cleanup() {}

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
