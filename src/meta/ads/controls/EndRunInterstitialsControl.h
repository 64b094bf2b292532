#pragma once

#include "engine/scene/Component.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/InterstitialsControl.h"

namespace VORN::Tarnox {

/// The end screen's: before the results, or before the next run.
class EndRunInterstitialsControl final : public InterstitialsControl {
public:
    void SetRequestedReRun(bool requested) { _requestedReRun = requested; }

protected:
    InterstitialLocation GetInterstitialLocation() const override {
        return _requestedReRun ? InterstitialLocation::BeforeReRun : InterstitialLocation::BeforeEndRun;
    }

private:
    VORN_REFLECTED;

    bool _requestedReRun = false;
};

} // namespace VORN::Tarnox
