/*
 * Reads items of an array by index and type. Every getter goes through Item, so an index out of
 * range throws, while an item of the wrong kind quietly gives the default or an empty container.
 * For [false, 0], GetBool(1, true) gives true, as 0 is no boolean, and GetBool(2, true) throws.
 */
#include "json/JsonList.h"

#include "core/Exception.h"
#include "core/Reflect.h"
#include "json/ContainerOrEmpty.h"
#include "json/text/JsonParser.h"

#include <bit>
#include <fmt/format.h>

namespace VORN {
std::optional<JsonList> JsonList::ParseString(std::string_view json) {
    JsonValue value = JsonParser::DeserializeDom(json);
    // Broken text and any other kind of value give nothing, which keeps them apart from "[]", an
    // empty list.
    if (!value.AsList()) {
        return std::nullopt;
    }
    return std::move(*value.AsList());
}

const JsonValue& JsonList::Item(std::size_t index) const {
    // The index is unsigned, so a negative argument arrives as a huge number and is caught here
    // too.
    if (index >= size()) {
        throw ArgumentException(fmt::format("Index {} is outside a JSON array of {} items.", index, size()));
    }
    return (*this)[index];
}

const JsonDict& JsonList::GetDict(std::size_t index) const {
    return DictOrEmpty(&Item(index));
}

const JsonList& JsonList::GetList(std::size_t index) const {
    // On [5], GetList(0) gives the empty list, and asking that for its item 0 then throws.
    return ListOrEmpty(&Item(index));
}

std::int32_t JsonList::GetInt(std::size_t index, std::int32_t defaultValue) const {
    return Item(index).ToInt().value_or(defaultValue);
}

std::int64_t JsonList::GetInt64(std::size_t index, std::int64_t defaultValue) const {
    return Item(index).ToInt64().value_or(defaultValue);
}

float JsonList::GetFloat(std::size_t index, float defaultValue) const {
    return static_cast<float>(GetDouble(index, defaultValue));
}

double JsonList::GetDouble(std::size_t index, double defaultValue) const {
    return Item(index).ToDouble().value_or(defaultValue);
}

bool JsonList::GetBool(std::size_t index, bool defaultValue) const {
    return Item(index).AsBool().value_or(defaultValue);
}

std::string JsonList::GetString(std::size_t index, std::string_view defaultValue) const {
    const std::string* text = Item(index).AsString();
    // A null item gives the default, unlike JsonDict::GetString, where null gives the empty text.
    return text ? *text : std::string(defaultValue);
}
VORN_REFLECT(JsonList) {}

} // namespace VORN
