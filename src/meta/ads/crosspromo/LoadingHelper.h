#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/Component.h"
#include "meta/ads/crosspromo/CrossPromoPresenter.h"
#include "meta/ads/crosspromo/XpRenderer.h"

namespace VORN::CrossPromo {

class CrossPromoPresenter;

/// A loading indicator: shown until an image is ready or a video starts.
class LoadingHelper final : public Component {
private:
    VORN_REFLECTED;
    void OnCreate() override;

    Ref<CrossPromoPresenter> _presenter;
};

} // namespace VORN::CrossPromo
