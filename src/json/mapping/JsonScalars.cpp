/*
 * Moves single JSON tokens into and out of memory that is known only by its address and described
 * type. Read picks a branch by the target's kind, and characters and numbers go on through
 * TryConvert, VisitNumber and Convert; Write takes the same kinds the other way. Map keys are
 * always text, so ReadMapKey and TextForm reuse these paths with stricter handling of failures.
 * Nothing here checks that a type is a scalar except TextForm, so other callers must ask IsScalar
 * first.
 */
#include "json/mapping/JsonScalars.h"

#include "core/DateTime.h"
#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Guid.h"
#include "core/Text.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "json/JsonReflectionException.h"
#include "json/JsonSerializationException.h"

#include <array>

namespace VORN::JsonScalars {

namespace {

// Both formats serve only as log output beside a text that is refused; ReadDate does its matching
// without them.
constexpr std::string_view DateTimeFormatString = "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFF'Z'";
constexpr std::string_view DateTimeFormatString2 = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'Z'";

// The cast is unchecked, so the caller must have settled the type first. Enumerations are accessed
// as std::int32_t throughout, which requires that underlying size.
template <class T>
T& As(Instance value) {
    return *static_cast<T*>(value.Address);
}

/// Calls `visit` with the value as its own type. It must be a character or a number.
auto VisitNumber(Instance value, auto visit) {
    switch (value.ValueType->Kind) {
    case TypeKind::Char: return visit(As<char>(value));
    case TypeKind::Int8: return visit(As<std::int8_t>(value));
    case TypeKind::UInt8: return visit(As<std::uint8_t>(value));
    case TypeKind::Int16: return visit(As<std::int16_t>(value));
    case TypeKind::UInt16: return visit(As<std::uint16_t>(value));
    case TypeKind::Int32: return visit(As<std::int32_t>(value));
    case TypeKind::UInt32: return visit(As<std::uint32_t>(value));
    case TypeKind::Int64: return visit(As<std::int64_t>(value));
    case TypeKind::UInt64: return visit(As<std::uint64_t>(value));
    case TypeKind::Float: return visit(As<float>(value));
    // Every kind without a case ends up here and is accessed as a double, so a bool, text or
    // record must be filtered out before the call.
    default: return visit(As<double>(value));
    }
}

// Empty when the value does not fit the type exactly. For a char, the text "7" gives the character
// '7' and not code 7, "AB" gives nothing, and the integer 65 gives 'A'. For std::uint8_t, 255
// passes and 300 gives nothing instead of wrapping to 44.
template <class Number>
std::optional<Number> Convert(const JsonValue& json) {
    if constexpr (std::floating_point<Number>) {
        const auto number = json.ToDouble();
        return number ? std::optional(static_cast<Number>(*number)) : std::nullopt;
    } else if constexpr (std::same_as<Number, char>) {
        if (const std::string* text = json.AsString()) {
            return text->size() == 1 ? std::optional(text->front()) : std::nullopt;
        }
        const auto code = json.AsInteger();
        // An empty optional compares less than 0, so the first test also rejects a missing integer
        // before it is dereferenced.
        return code >= 0 && code <= 127 ? std::optional(static_cast<char>(*code)) : std::nullopt;
    } else {
        const auto number = json.ToInt64();
        return number && std::in_range<Number>(*number) ? std::optional(static_cast<Number>(*number)) : std::nullopt;
    }
}

/// Leaves zero when the value does not convert.
bool TryConvert(Instance target, const JsonValue& json) {
    return VisitNumber(target, [&json]<class Number>(Number& number) {
        const auto converted = Convert<Number>(json);
        // Assigned on failure too, so a value that does not convert replaces the field's initial
        // value with zero.
        number = converted.value_or(0);
        return converted.has_value();
    });
}

// Reading goes on after a failure: TryConvert has already put zero in the target, and what remains
// is to report it.
void ConvertOrDefault(Instance target, const JsonValue& json) {
    if (TryConvert(target, json)) {
        return;
    }
    // Indexed by the number of the JSON kind, so the names must stay in the order of JsonValue's
    // kinds, with one entry for each.
    constexpr std::array KindNames{"unknown type", "Boolean", "Int32",    "Int64",
                                   "Double",       "String",  "JsonDict", "JsonList"};
    const std::string message =
        Format("Input JSON is invalid: failed to parse field of type {0} from data of type {1}. With value {2}",
               target.ValueType->DisplayName(), KindNames[static_cast<std::size_t>(json.GetKind())], json);
    // A whole object or list in place of a number gives a warning in the log; a single bad token
    // is reported as an exception, but not thrown.
    if (json.AsDict() || json.AsList()) {
        AppLegacyLoggers::Instance().Json.Warning(message);
    } else {
        FirebaseCrashlyticsWrapper::LogTarnoxException(
            message, std::make_exception_ptr(FormatException("The value is no number, or is out of range.")));
    }
}

/// Dates come back in local time, because the game compares them with the device's clock.
DateTime ReadDate(const JsonValue& json) {
    const std::string* text = json.AsString();
    if (!text) {
        ThrowCannotTranslate(json, "DateTime");
    }
    constexpr std::string_view Shortest = "2024-01-02T03:04:05Z";
    constexpr std::string_view Longest = "2024-01-02T03:04:05.1234567Z";
    // The lengths allowed are 20 to 28 characters. Testing them first also makes the look at index
    // 10, where the 'T' must be, valid for short texts such as "2024".
    if (text->size() >= Shortest.size() && text->size() <= Longest.size() && (*text)[Shortest.find('T')] == 'T' &&
        text->ends_with('Z')) {
        if (const auto date = DateTime::TryParse(*text)) {
            return date->ToLocalTime();
        }
    }
    // A text of the wrong form is logged and gives the minimum date, whereas a value that is no
    // text has already thrown above.
    EngineLog::Info(*text);
    EngineLog::Info(DateTimeFormatString);
    EngineLog::Info(DateTimeFormatString2);
    return DateTime::MinValue();
}

// Has no lenient result: a value that is no text and a text that does not parse both throw.
Guid ReadGuid(const JsonValue& json) {
    const auto guid = json.AsString() ? Guid::TryParse(*json.AsString()) : std::nullopt;
    if (!guid) {
        ThrowCannotTranslate(json, "VORN.Guid");
    }
    return *guid;
}

/// Without names, a stored member would silently turn into 0.
const Type& RequireNames(const Type& enumType) {
    if (!enumType.IsDescribed) {
        throw JsonReflectionException("An enumeration that is read or written by name needs a VORN_ENUM.");
    }
    return enumType;
}

} // namespace

// Compares by position in TypeKind, so a kind inserted before Enum becomes a scalar and needs a
// branch in Read and Write. DateTime and Guid are records and have to be named one by one.
bool IsScalar(const Type& type) {
    return type.Kind <= TypeKind::Enum || type.Is<DateTime>() || type.Is<Guid>();
}

void Read(Instance target, const JsonValue& json) {
    const Type& type = *target.ValueType;
    // Handled ahead of the numbers because VisitNumber has no case for Bool and would write a
    // double over it.
    if (type.Kind == TypeKind::Bool) {
        if (!json.AsBool()) {
            ThrowCannotTranslate(json, "bool");
        }
        As<bool>(target) = *json.AsBool();
    } else if (type.IsPrimitive()) {
        ConvertOrDefault(target, json);
    } else if (type.Kind == TypeKind::String) {
        As<std::string>(target) = json.ToString();
    } else if (type.Kind == TypeKind::Enum) {
        // An unknown name gives 0, but a name for an enumeration without a description still
        // throws from RequireNames.
        As<std::int32_t>(target) = ParseEnum(json, type).value_or(0);
    } else if (type.Is<DateTime>()) {
        As<DateTime>(target) = ReadDate(json);
    } else {
        // Whatever is left is taken for a Guid, so a type that fails IsScalar must not get this
        // far.
        As<Guid>(target) = ReadGuid(json);
    }
}

JsonValue Write(Instance value, bool enumAsString) {
    const Type& type = *value.ValueType;
    switch (type.Kind) {
    case TypeKind::Bool: return As<bool>(value);
    // One-way: Read accepts this kind as a target, while writing it throws, also when it is used
    // as a key through TextForm.
    case TypeKind::UInt64: throw JsonSerializationException("ulongs are not supported.");
    case TypeKind::String: return As<std::string>(value);
    case TypeKind::Enum:
        // Names are needed only when writing by name; an enumeration without a description can
        // still be written as its number.
        return enumAsString ? JsonValue(RequireNames(type).EnumName(As<std::int32_t>(value))) : As<std::int32_t>(value);
    case TypeKind::Record: return type.Is<DateTime>() ? As<DateTime>(value).ToIso8601() : As<Guid>(value).ToString();
    default: return VisitNumber(value, [](auto number) { return JsonValue(number); });
    }
}

// On false the target already holds 0, so the caller has to look at the result to tell an unknown
// member from a real member with value 0.
bool ReadMapKey(Instance target, const std::string& name) {
    const Type& type = *target.ValueType;
    if (type.Kind == TypeKind::Enum) {
        const auto member = ParseEnum(name, type);
        As<std::int32_t>(target) = member.value_or(0);
        return member.has_value();
    }

    if (type.Kind == TypeKind::Bool) {
        // Read accepts only a real boolean, so the text is parsed first; a name that does not
        // parse leaves Read without one, and it throws.
        Read(target, TryParseBool(name));
    } else if (!type.IsPrimitive()) {
        // TryConvert is used directly instead of ConvertOrDefault, because a key that quietly
        // became 0 could collide with another entry.
        Read(target, name);
    } else if (!TryConvert(target, name)) {
        ThrowCannotTranslate(name, type.DisplayName());
    }
    return true;
}

std::string TextForm(Instance value) {
    if (!IsScalar(*value.ValueType)) {
        throw JsonReflectionException(Format("A {0} cannot be a key.", value.ValueType->DisplayName()));
    }
    return Write(value, true).ToString();
}

// Empty when there is no usable text or no such member. A number is taken as it is, whether or not
// a member has that value.
std::optional<std::int32_t> ParseEnum(const JsonValue& json, const Type& enumType) {
    if (const auto number = json.AsInteger()) {
        return static_cast<std::int32_t>(*number);
    }
    const std::string* text = json.AsString();
    if (!text || text->empty()) {
        return std::nullopt;
    }
    // Digits are tried before names, so "2" works without a description. For MyFancyEnum, "2" and
    // "something" both give 2, the value of Something.
    const auto number = TryParseInt(*text);
    return number ? number : RequireNames(enumType).ParseEnum(*text, true);
}

void ThrowCannotTranslate(const JsonValue& json, std::string_view target) {
    throw FormatException(Format("Cannot translate value {0} to a {1}", json, target));
}

} // namespace VORN::JsonScalars
