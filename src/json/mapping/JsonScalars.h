#pragma once

#include "core/Instance.h"
#include "core/Type.h"
#include "json/JsonValue.h"

/// The values that JSON holds in one token: booleans, numbers, texts, enumerations, dates and identifiers.
namespace VORN::JsonScalars {

bool IsScalar(const Type& type);

/// Lenient where it can be: a number that does not convert, an unknown name or a malformed date gives zero. A value of
/// the wrong kind for a bool, a date or an identifier throws FormatException. `json` must not be null.
void Read(Instance target, const JsonValue& json);
JsonValue Write(Instance value, bool enumAsString);

/// False for an unknown enumeration member; throws FormatException for any other name that does not convert.
bool ReadMapKey(Instance target, const std::string& name);
/// As a key or in a message; an enumeration gives its member's name.
std::string TextForm(Instance value);

/// Takes a number, a number in a text, or a member's name in any case.
std::optional<std::int32_t> ParseEnum(const JsonValue& json, const Type& enumType);

[[noreturn]] void ThrowCannotTranslate(const JsonValue& json, std::string_view target);

} // namespace VORN::JsonScalars
