/*
 * Turns a null pointer or a value of another kind into a const empty container, a local static
 * that is built once, on first use, even with several threads.
 */
#include "json/ContainerOrEmpty.h"

#include "json/JsonDict.h"
#include "json/JsonList.h"
#include "json/JsonValue.h"

namespace VORN {

const JsonDict& DictOrEmpty(const JsonValue* value) {
    static const JsonDict empty;
    return value && value->AsDict() ? *value->AsDict() : empty;
}

const JsonList& ListOrEmpty(const JsonValue* value) {
    static const JsonList empty;
    return value && value->AsList() ? *value->AsList() : empty;
}

} // namespace VORN
