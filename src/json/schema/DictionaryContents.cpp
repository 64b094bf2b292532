/*
 * Describes a sample enumeration and record, with EnumAsString attached to one of two enumeration
 * fields.
 */
#include "json/schema/DictionaryContents.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"

namespace VORN {

VORN_ENUM(MyFancyEnum, None, Many, Something, Foo);

VORN_REFLECT(DictionaryContents) {
    FIELDS(_myFloat, PublicEnumAliasedAndInt);
    FIELD(AsString, EnumAsString());
}

} // namespace VORN
