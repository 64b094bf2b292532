#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "records/economy/Currency.h"

namespace VORN::Tarnox {

enum class PurchaseDisplayState { None, View, Purchase };

/// The foot of a shop widget: a label to view it, its price, or the mark that it is owned.
class PurchaseDisplay final : public Component {
public:
    void Refresh(PurchaseDisplayState purchaseDisplayState, const Currency& cost, bool isOwned);

private:
    VORN_REFLECTED;
    Ref<PriceDisplay> _priceDisplay;
    Ref<SceneObject> _viewLabelRoot;
    Ref<SceneObject> _costRoot;
    Ref<SceneObject> _ownedGroup; ///< May be unset.
};

} // namespace VORN::Tarnox
