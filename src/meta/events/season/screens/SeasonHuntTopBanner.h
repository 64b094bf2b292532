#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "meta/events/season/screens/SeasonHuntColorReceiver.h"
#include "meta/events/season/screens/SeasonHuntProgressWidget.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/widgets/BaseProgressWidget.h"

namespace VORN::Tarnox {

class CitiesManager;
class RichTextLocalized;
class SeasonHunt;
class UITimeIndicator;

/// The season tab's banner: the featured city, the season's countdown on its first colour, the progress widget and
/// the colour receivers.
class SeasonHuntTopBanner final : public Component {
public:
    void SetData(Shared<SeasonHunt> seasonHunt);
    void Refresh();
    /// The countdown gives way to the season-over flag; without a season (`seasonShown` false) there is nothing for
    /// the flag to say, and both stay hidden.
    void ShowExpired(bool seasonShown = true);
    /// Every frame from the screen.
    void UpdateTimer();

    CitiesManager& CityController() const;
    const Ref<SeasonHuntProgressWidget>& ProgressWidget() const { return _progressWidget; }

private:
    VORN_REFLECTED;

    void ShowCity();

    Ref<SceneObject> _cityTextParent;
    Ref<RichTextLocalized> _currentCityText;
    Ref<UITimeIndicator> _timeIndicator;
    Ref<SceneObject> _timerExpiredParent; ///< May be unset.
    Ref<SeasonHuntProgressWidget> _progressWidget;
    std::vector<Ref<SeasonHuntColorReceiver>> _colorReceivers;

    Shared<SeasonHunt> _seasonHunt;
    std::string _cityId;
};

} // namespace VORN::Tarnox
