/*
 * Maps a page section to JSON; only the widget list is marked required, the kind and the name are
 * not.
 */
#include "records/economy/ShopLayoutData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(ShopLayoutData) {
    FIELD(Layout, SerializedAs("layout"));
    FIELD(Identifier, SerializedAs("identifier"));
    FIELD(Widgets, SerializedAs("widgets"), RequiredAttribute());
}

} // namespace VORN::Tarnox
