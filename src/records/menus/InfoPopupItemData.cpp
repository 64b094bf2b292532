/*
 * Maps a page's three strings to their JSON names; the text key must be present, title and icon
 * may be absent.
 */
#include "records/menus/InfoPopupItemData.h"

#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(InfoPopupItemData) {
    FIELD(TitleKey, SerializedAs("titleKey"));
    FIELD(TextKey, SerializedAs("textKey"), RequiredAttribute());
    FIELD(Icon, SerializedAs("icon"));
}

} // namespace VORN::Tarnox
