/*
 * Switches its own object by the presenter's events: off once content has loaded that does not
 * play, or once playback begins, and on again at closing, ready for the next showing.
 */
#include "meta/ads/crosspromo/LoadingHelper.h"

#include "core/Reflect.h"
#include "meta/ads/crosspromo/CrossPromoManager.h"

namespace VORN::CrossPromo {

void LoadingHelper::OnCreate() {
    if (!_presenter)
        return;
    _presenter->OnXPromoLoaded.Add(this, [this](bool playable) {
        // Playable content keeps the indicator up here; the playing event below takes it down.
        if (!playable)
            Owner().SetActive(false);
    });
    _presenter->OnXPromoPlaying.Add(this, [this](bool playing) {
        if (playing)
            Owner().SetActive(false);
    });
    _presenter->OnXPromoClosed.Add(this, [this] { Owner().SetActive(true); });
}
VORN_REFLECT(LoadingHelper, Component) {
    FIELDS(_presenter);
}

} // namespace VORN::CrossPromo
