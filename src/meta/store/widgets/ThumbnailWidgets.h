#pragma once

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

/// How the mixed grid lays out one count of rewards: an outer row (or column) of `ChildLayoutCount` inner columns
/// (or rows), which take the rewards in turn.
struct MixedLayoutConfig {
    Ref<Transform> GetRowTemplate(Ref<Transform> fallback) const { return RowTemplate ? RowTemplate : fallback; }
    Ref<Transform> GetColumnTemplate(Ref<Transform> fallback) const {
        return ColumnTemplate ? ColumnTemplate : fallback;
    }

    bool StartWithRow = true;
    int ChildLayoutCount = 1;      ///< 1 or more; below 1 counts as 1.
    Ref<Transform> RowTemplate;    ///< Unset: the widget's.
    Ref<Transform> ColumnTemplate; ///< Unset: the widget's.
};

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
