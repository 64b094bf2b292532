#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "records/economy/RewardItemData.h"

namespace VORN {

class Camera;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class RewardItemWidget;
class ThumbnailsColorReceiver;
class ThumbnailsContainerColorReceiver;

/// A row of small pictures of rewards that grows with their count. It makes one copy of its template for each reward
/// at every refresh and destroys them at the next one and at clean-up. Main thread only.
class ThumbnailsElasticRowWidget final : public Component {
public:
    static constexpr const char* RewardHolderPrefix = "reward_";

    void SetData(std::vector<Shared<RewardItemData>> items);
    /// An empty list hides the row.
    void Refresh();
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot);
    void Cleanup();

    const std::vector<Ref<RewardItemWidget>>& RewardItemWidgets() const { return _rewardItemWidgets; }

private:
    VORN_REFLECTED;
    Ref<Transform> _rewardsRoot;
    Ref<RewardItemWidget> _rewardTemplate;
    Ref<ThumbnailsContainerColorReceiver> _colorReceiver; ///< May be unset.
    std::vector<Ref<RewardItemWidget>> _rewardItemWidgets;
    std::vector<Shared<RewardItemData>> _items;
    Ref<Camera> _renderCamera;
    Ref<Transform> _modelRoot;
    std::vector<Ref<TextLabel>> _rewardTexts;
};

} // namespace VORN::Tarnox
