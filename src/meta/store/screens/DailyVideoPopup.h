#pragma once

#include "meta/store/screens/DailyVideoWidget.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class AdsButtonWidget;
class ModularRewardWidget;
class UITimeUpdater;
struct RewardItemData;

/// The day's fixed prizes, one step each, paid by one video after another. It is built anew when the day ends, but
/// not while a video plays: a video that ends after midnight still pays, without counting for the new day.
class DailyVideoPopup final : public Slice {
public:
    void PrepareShow() override;
    void PrepareHide() override;

private:
    VORN_REFLECTED;

    void Build();
    void HandleTimeExpired();
    void HandleVideoWatched(int index);

    Ref<DailyVideoWidget> _widgetTemplate;
    Ref<SceneObject> _contentRoot;
    Ref<UITimeUpdater> _timer;
    std::vector<Ref<DailyVideoWidget>> _widgets;
    std::vector<Shared<RewardItemData>> _videoRewards;
    bool _requestRefresh = false;
};

} // namespace VORN::Tarnox
