#pragma once

#include "engine/scene/Component.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/InterstitialsControl.h"

namespace VORN::Tarnox {

/// The home screen's: the location follows the view the player came from.
class MainMenuInterstitialsControl final : public InterstitialsControl {
public:
    void AssignStateInfo(std::string previousView) { _previousView = std::move(previousView); }

protected:
    InterstitialLocation GetInterstitialLocation() const override;

private:
    VORN_REFLECTED;

    std::string _previousView;
};

} // namespace VORN::Tarnox
