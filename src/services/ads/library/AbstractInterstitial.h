/*
 * Adds a listener and a log id to the common ad, for ads that pay no reward. A subclass presents
 * the ad and calls the protected handlers as its source reports; closing or failing ends the ad
 * and tells the listener.
 */
#pragma once

#include "services/ads/library/AbstractAd.h"
#include "services/ads/library/IInterstitialListener.h"

namespace VORN::Ads {

class AbstractInterstitial : public AbstractAd {
public:
    AbstractInterstitial(Log logger, std::string placementName, Ref<IInterstitialListener> listener)
        : AbstractAd(std::move(logger), std::move(placementName)), _listener(listener) {}

    /// Only once.
    bool Play();
    void SetListener(Ref<IInterstitialListener> listener) { _listener = listener; }
    void RemoveListener() { _listener = nullptr; }
    bool IsActive() const { return _status == AdStatus::Playing; }

protected:
    void OnInterstitialShown() { MarkShown(); }
    void OnInterstitialClosed();
    void OnInterstitialFailure();

private:
    static inline int InstanceIDCounter = 0;

    Ref<IInterstitialListener> _listener;
    // Taken at construction: the first interstitial gets 0, the next 1.
    int _instanceID = InstanceIDCounter++;
};

} // namespace VORN::Ads
