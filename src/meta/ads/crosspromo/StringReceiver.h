#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/Component.h"
#include "meta/ads/crosspromo/XpRenderer.h"

namespace VORN::CrossPromo {

class CrossPromoPresenter;

/// Optional layers that a host may fill from the presenter's data.
class StringReceiver : public Component {
public:
    virtual void InitWith(CrossPromoPresenter& presenter, const std::string& text) = 0;

private:
    VORN_REFLECTED;
};

} // namespace VORN::CrossPromo
