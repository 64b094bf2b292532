#pragma once

#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class ImageLoader;
class RichTextLocalized;
class UITimeUpdater;

/// Welcomes the player to the city that a new season features, says in a line that the season's runs are there, and
/// how long the season lasts.
class WelcomeCityPopupSlice final : public Slice {
public:
    void PrepareShow() override;

    void ShowTokenTooltip() { ShowTooltip(*_tokenButton, TooltipTokenKey); }
    void ShowEventCoinsTooltip() { ShowTooltip(*_eventCoinsButton, TooltipEventCoinsKey); }

private:
    VORN_REFLECTED;
    static constexpr const char* WelcomeToKey = "ui.seasonAndCityPopup.welcomeToCity";
    static constexpr const char* CityIntroKey = "ui.seasonAndCityPopup.cityIntro";
    static constexpr const char* TooltipTokenKey = "ui.seasonAndCityPopup.tooltipSeasonTokens";
    static constexpr const char* TooltipEventCoinsKey = "ui.seasonAndCityPopup.tooltipEventcoins";

    void ShowTooltip(Transform& button, const char* textKey);

    Ref<RichTextLocalized> _headerText;
    Ref<RichTextLocalized> _introText; ///< Where the season's runs take place; may be unset.
    Ref<ImageLoader> _tokenImageLoader;
    Ref<ImageLoader> _cityIconImageLoader;
    Ref<UITimeUpdater> _countdownTimer;
    Ref<Transform> _tokenButton;
    Ref<Transform> _eventCoinsButton;
    Ref<Transform> _tooltipContainer;
    Ref<SceneObject> _timerGroup;
    Ref<SceneObject> _seasonEndedGroup;

    std::string _cityIdRaw;
};

} // namespace VORN::Tarnox
