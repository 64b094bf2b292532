/*
 * Implements the continuation ad without an ad: requesting does nothing, and playing runs the
 * given callback before `Play` returns, whatever name is passed.
 */
#pragma once

#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/IContinuationAd.h"
#include "services/ads/AdManager.h"

namespace VORN::Tarnox {

class NullContinuationAd final : public IContinuationAd {
public:
    explicit NullContinuationAd(Delegate<> onDone) : _onDone(std::move(onDone)) {}

    void RequestAd(AdPlacementsManager&, InterstitialLocation) override {}
    void Play(const std::string&) override { _onDone(); }

private:
    Delegate<> _onDone;
};

} // namespace VORN::Tarnox
