#pragma once

#include "meta/events/season/screens/SeasonInfoWidget.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class ImageLoader;
class RichTextLocalized;
class SeasonHuntTokenImageLoader;
class UITimeUpdater;

/// How the season works: its city, its token and event coins, and the time left or that it has ended.
class SeasonHuntInfoPopup final : public Slice {
public:
    static constexpr const char* HuntHeaderKey = "ui.seasonHuntInfoPopup.seasonHunt_header";
    static constexpr const char* HuntDescriptionKey = "ui.seasonHuntInfoPopup.seasonHunt_description";
    static constexpr const char* EventCoinsHeaderKey = "ui.seasonHuntInfoPopup.eventCoins_header";
    static constexpr const char* EventCoinsDescriptionKey = "ui.seasonHuntInfoPopup.eventCoins_description";

    void PrepareShow() override;

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _headerText;
    Ref<ImageLoader> _cityLoader;                   ///< May be unset.
    Ref<SeasonHuntTokenImageLoader> _tokenLoader;   ///< May be unset.
    std::vector<Ref<SeasonInfoWidget>> _tipWidgets; ///< The hunt's, then the event coins'.
    Ref<UITimeUpdater> _timer;
    Ref<SceneObject> _timerRoot;
    Ref<SceneObject> _seasonEndRoot;
    std::string _cityId;
};

} // namespace VORN::Tarnox
