#include "records/menus/InfoPopupItemData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(InfoPopupItemData) {
    FIELD(TitleKey, SerializedAs("titleKey"));
    FIELD(TextKey, SerializedAs("textKey"), RequiredAttribute());
    FIELD(Icon, SerializedAs("icon"));
}

} // namespace VORN::Tarnox
