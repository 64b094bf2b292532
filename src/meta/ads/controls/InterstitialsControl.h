#pragma once

#include "engine/scene/Component.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/InterstitialsHelper.h"

namespace VORN::Tarnox {

/// Shows a screen's interstitial, between screens only: its view must be on top with nothing queued to open.
class InterstitialsControl : public Component {
public:
    /// Whether one is now showing.
    bool AttemptShowInterstitial();
    /// Coming back from one of the ignored views keeps interstitials off until the next going back.
    void HandleNavigationManagerGoBack();

protected:
    virtual InterstitialLocation GetInterstitialLocation() const = 0;

private:
    VORN_REFLECTED;

    void OnCreate() override;

    std::vector<std::string> _viewsIdsToIgnoreInterstitials;
    std::vector<std::string> _viewIdsToCheck;
    std::vector<InterstitialLocation> _allLocations; ///< Prepared as the control is made.
    bool _ignoreInterstitials = false;
    InterstitialsHelper _interstitialsHelper;
};

} // namespace VORN::Tarnox
