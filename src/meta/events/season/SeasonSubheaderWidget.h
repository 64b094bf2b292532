#pragma once

#include "meta/store/widgets/ShopWidget.h"
#include "records/events/CrewBonusEntryData.h"
#include "records/events/SeasonHuntData.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

/// A promotion group's line of the season's crew bonus: of the bonus that the group's characters and boards give,
/// "+owned" and "/all". Hidden when the group sells none with a bonus.
class SeasonSubheaderWidget final : public ShopWidget {
public:
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void BuildElement(Shared<Tarnox::ShopWidgetData> data, int index, LayoutCallback onUpdateLayout) override;
    void RefreshWidget() override;

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;
    void RefreshSubBanner();

    Ref<SceneObject> _subBannerRoot;
    Ref<TextLabel> _ownedMultiplier;
    Ref<TextLabel> _totalMultiplier;
    std::vector<CrewBonusEntryData> _entries;
};

} // namespace VORN::Tarnox
