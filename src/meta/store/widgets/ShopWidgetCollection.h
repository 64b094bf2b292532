#pragma once

#include "content/gamedata/AssetCollection.h"
#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/widgets/ShopWidget.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN::Tarnox {

/// The tile templates by widget type: each template's name is the type that the shop's cells give. Another feature
/// adds its tile types by a collection of its own in `Includes`, so that each keeps its list in its own file.
class ShopWidgetCollection final : public AssetCollection<ShopWidget> {
public:
    /// Its own templates first, then each included collection's in order; null when none has that name.
    Ref<ShopWidget> FindWidget(std::string_view widgetType) const;

    std::vector<Ref<ShopWidgetCollection>> Includes; ///< Searched after its own; a cycle is not followed.

private:
    VORN_REFLECTED;
    Ref<ShopWidget> FindWidget(std::string_view widgetType, int depth) const;
};

} // namespace VORN::Tarnox
