/*
 * Takes prepared content to playback: aspect ratio first, then the automatic start, then the
 * loaded event.
 */
#include "meta/ads/crosspromo/XpRenderer.h"

#include "content/device/AppLifeCycle.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/Layout.h"
#include "records/AppCore.h"

#include <algorithm>

namespace VORN::CrossPromo {

template <class T>
void XpRenderer<T>::OnReadyForPlay(float aspectRatio) {
    if (_aspectRatioFitter && aspectRatio > 0)
        _aspectRatioFitter->SetAspectRatio(aspectRatio);
    if (_autoPlay)
        Play();
    OnRendererLoaded();
}

// The body above is visible only here, so another `T` needs its own line.
template class XpRenderer<Loaders::ImageLoader>;
template class XpRenderer<VideoPlayer>;

} // namespace VORN::CrossPromo
