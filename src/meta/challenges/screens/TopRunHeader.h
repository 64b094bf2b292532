#pragma once

#include <map>

#include "core/TimeSpan.h"
#include "engine/scene/Component.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN {

class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class ImageLoader;
class TopRunGroup;

/// The panel's header: the country's flag and name, the week, and the time left, which it keeps current.
class TopRunHeader : public Component {
public:
    static constexpr std::string_view WeekKey = "ui.toprun.week";
    static constexpr std::string_view TimeLeftKey = "ui.toprun.timeLeft";
    static constexpr std::string_view DaysKey = "ui.time.dayPlural";

    /// Without a group, only the current country.
    void SetHeaderInfo(const Shared<TopRunGroup>& group);
    void HideTimeInfo();

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void UpdateTimeLeft();
    void ShowCountry(const std::string& country);

    Ref<TextLabel> _countryNameLabel;
    Ref<SceneObject> _weekBannerGroup;
    Ref<TextLabel> _weekLabel;
    Ref<TextLabel> _weekEndTime;
    Color _daysLeftColor{1, 1, 1, 1};
    Ref<ImageLoader> _loader;
    Shared<TopRunGroup> _topRunGroup;
    TimeSpan _previousTimeLeft = TimeSpan::MinValue();
};

} // namespace VORN::Tarnox
