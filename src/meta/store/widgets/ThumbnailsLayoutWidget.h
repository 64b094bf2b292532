#pragma once

#include "engine/scene/Component.h"
#include "meta/store/widgets/MixedLayoutConfig.h"
#include "records/economy/RewardItemData.h"

namespace VORN {

class Camera;
} // namespace VORN

namespace VORN::Tarnox {

class RewardItemWidget;
class ThumbnailsColorReceiver;

/// Rewards in a grid of rows and columns chosen by their count: entry k of the configurations lays out k + 1 rewards,
/// and larger counts start over from the first. Makes its reward widgets at every refresh.
class ThumbnailsLayoutWidget final : public Component {
public:
    void SetData(std::vector<Shared<RewardItemData>> items);
    void Refresh();
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot);
    void Cleanup();

    /// The inner groups of the last refresh, in order: reward i sits in parent i modulo their count.
    const std::vector<Ref<Transform>>& ItemParents() const { return _itemParents; }
    const std::vector<Ref<RewardItemWidget>>& RewardItemWidgets() const { return _rewardItemWidgets; }

private:
    VORN_REFLECTED;
    void BuildGrid(int count);

    Ref<Transform> _layoutRoot;
    Ref<RewardItemWidget> _bundleRewardTemplate;
    Ref<Transform> _columnTemplate, _rowTemplate;
    std::vector<MixedLayoutConfig> _layoutsPerItemCount;   ///< One or more; none builds a single row.
    Ref<ThumbnailsColorReceiver> _thumbnailsColorReceiver; ///< May be unset.
    std::vector<Ref<RewardItemWidget>> _rewardItemWidgets;
    std::vector<Shared<RewardItemData>> _items;
    std::vector<Ref<Transform>> _itemParents;
    Ref<Camera> _renderCamera;
    Ref<Transform> _modelRoot;
};

} // namespace VORN::Tarnox
