/*
 * Gives a component base that is handed a presenter and a list of rewards; a concrete subclass
 * must implement `InitWith`, as there is no default.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/Component.h"
#include "meta/ads/crosspromo/CrossPromoData.h"
#include "meta/ads/crosspromo/Reward.h"
#include "meta/ads/crosspromo/XpRenderer.h"

namespace VORN::CrossPromo {

class CrossPromoPresenter;

class RewardsReceiver : public Component {
public:
    virtual void InitWith(CrossPromoPresenter& presenter, const std::vector<Reward>& rewards) = 0;

private:
    VORN_REFLECTED;
};

} // namespace VORN::CrossPromo
