#pragma once

#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

struct TravelingStateInfo;

/// "ui_city_loading_view": shown while the world changes to another city, on the way to a challenge or back. It
/// waits a moment, has the city loaded, then opens the next view and tells the sender whether the city came.
// TODO(city-screens): the picture, title, travel text, tip and progress bar; the city home as the next view.
class ChallengeLoadingSlice final : public Slice {
public:
    void PrepareShow() override;
    void UpdateSlice() override;
    void PrepareHide() override;

    /// Whether the city asked for is another than the one shown when the screen opened.
    bool IsChangingCity() const;

private:
    VORN_REFLECTED;

    void TryToLoadCity();
    void HandleTravelCompleted(const std::string& city);

    float _minTimeToShow = 0; ///< Seconds of real time before the load starts; 0 or less starts it at once.
    Shared<TravelingStateInfo> _stateInfo;
    std::string _currentCityID;
    std::string _requestCityID;
    float _waited = -1; ///< Real seconds waited so far; below 0 while nothing waits.
    bool _loadingStarted = false;
};

} // namespace VORN::Tarnox
