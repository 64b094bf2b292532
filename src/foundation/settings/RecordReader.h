#pragma once

#include "core/Attributed.h"
#include "core/Type.h"

#include <concepts>
#include <string>
#include <string_view>
#include <variant>

// Strict JSON into described records, for small hand-written files. Keys are field names, in any case; unknown keys
// are ignored; enumerations are numbers or names.

namespace VORN {

/// What a field becomes when a settings file leaves it out, in place of zero.
struct DefaultValue : Attribute {
    explicit DefaultValue(const char* text) : Value(text) {}
    explicit DefaultValue(bool flag) : Value(flag) {}
    explicit DefaultValue(std::integral auto number) : Value(static_cast<int64_t>(number)) {}
    explicit DefaultValue(double number) : Value(number) {}

    std::variant<std::string, bool, int64_t, double> Value;
};

/// What happens to a field that the text leaves out.
enum class OmittedFields {
    Keep,
    /// It becomes its DefaultValue, else zero or empty. Only public fields are read.
    Reset,
    /// As Reset for numbers, flags and enumerations; text, lists and records keep their value, even for null.
    ResetNumbers,
};

/// Overwrites the fields of `record` from one JSON object. Returns false, having changed nothing, when the text is not
/// JSON. Throws FormatException for a value that does not fit its field.
bool ReadRecord(std::string_view json, const Type& type, void* record, OmittedFields omitted);

template <class T>
bool ReadRecord(std::string_view json, T& record, OmittedFields omitted = OmittedFields::Keep) {
    return ReadRecord(json, TypeOf<T>(), &record, omitted);
}

} // namespace VORN
