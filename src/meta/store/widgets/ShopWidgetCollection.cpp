/*
 * Finds a tile template by its type name, in this collection first and then depth first through
 * the included ones. The first match wins, so a collection's own template hides one of the same
 * name in its includes.
 */
#include "meta/store/widgets/ShopWidgetCollection.h"

#include "core/Reflect.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/store/screens/MultiplierUpgradeStateInfo.h"
#include "records/AppManagers.h"
#include "records/economy/ShopData.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

Ref<ShopWidget> ShopWidgetCollection::FindWidget(std::string_view widgetType) const {
    return FindWidget(widgetType, 0);
}

Ref<ShopWidget> ShopWidgetCollection::FindWidget(std::string_view widgetType, int depth) const {
    // Collections include a handful of others; the bound only stops a cycle that an author made by mistake.
    constexpr int MaxDepth = 8;
    // At depth 8 the collection's own templates are still searched but its includes are not. Two
    // collections that include each other are thus tried at depths 0 to 8, nine lookups in all,
    // before a missing name gives null.
    if (const Ref<ShopWidget> own = TryGetAsset(widgetType); own || depth >= MaxDepth)
        return own;
    for (const Ref<ShopWidgetCollection>& included : Includes)
        if (included && included.Get() != this)
            if (const Ref<ShopWidget> found = included->FindWidget(widgetType, depth + 1))
                return found;
    return nullptr;
}
VORN_REFLECT(ShopWidgetCollection, AssetCollection<ShopWidget>) {
    FIELD(Includes);
}

} // namespace VORN::Tarnox
