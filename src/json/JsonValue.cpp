#include "json/JsonValue.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "json/JsonDict.h"
#include "json/JsonList.h"
#include "json/text/JsonWriter.h"

#include <bit>
#include <fmt/format.h>

namespace VORN {

JsonValue::JsonValue(JsonDict value) : _dict(new JsonDict(std::move(value))), _kind(Kind::Dict) {}

JsonValue::JsonValue(JsonList value) : _list(new JsonList(std::move(value))), _kind(Kind::List) {}

JsonValue::JsonValue(const JsonValue& other) {
    switch (other._kind) {
    case Kind::Null: break;
    case Kind::Bool: _bool = other._bool; break;
    case Kind::Int32:
    case Kind::Int64: _integer = other._integer; break;
    case Kind::Double: _double = other._double; break;
    case Kind::String: std::construct_at(&_string, other._string); break;
    case Kind::Dict: _dict = other._dict->Clone().release(); break;
    case Kind::List: _list = new JsonList(*other._list); break;
    }
    _kind = other._kind;
}

void JsonValue::DeleteContainer() noexcept {
    if (_kind == Kind::Dict) {
        delete _dict;
    } else {
        delete _list;
    }
}

std::optional<std::int32_t> JsonValue::ToInt() const {
    const auto wide = ToInt64();
    if (!wide || !std::in_range<std::int32_t>(*wide)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*wide);
}

std::optional<std::int64_t> JsonValue::ToInt64() const {
    switch (_kind) {
    case Kind::Null: return 0;
    case Kind::Bool: return _bool ? 1 : 0;
    case Kind::Int32:
    case Kind::Int64: return _integer;
    case Kind::Double: {
        const double rounded = std::nearbyint(_double);
        return rounded >= -0x1p63 && rounded < 0x1p63 ? std::optional(static_cast<std::int64_t>(rounded))
                                                      : std::nullopt;
    }
    case Kind::String: return TryParseLong(_string);
    default: return std::nullopt;
    }
}

std::optional<double> JsonValue::ToDouble() const {
    if (_kind == Kind::Double) {
        return _double;
    }
    if (_kind == Kind::String) {
        return TryParseDouble(_string);
    }
    const auto integer = ToInt64();
    return integer ? std::optional(static_cast<double>(*integer)) : std::nullopt;
}

std::string JsonValue::ToString() const {
    switch (_kind) {
    case Kind::Null: return {};
    case Kind::Bool: return _bool ? "True" : "False";
    case Kind::Int32:
    case Kind::Int64: return std::to_string(_integer);
    case Kind::Double: return fmt::format("{:.15G}", _double);
    case Kind::String: return _string;
    default: return JsonWriter::Write(*this);
    }
}

bool JsonValue::operator==(const JsonValue& other) const {
    switch (_kind) {
    case Kind::Null: return other.IsNull();
    case Kind::Bool: return other.AsBool() == _bool;
    case Kind::Int32:
    case Kind::Int64: return other.AsInteger() == _integer;
    case Kind::Double: return other.AsDouble() == _double;
    case Kind::String: return other._kind == Kind::String && _string == other._string;
    case Kind::Dict: return other._kind == Kind::Dict && *_dict == *other._dict;
    case Kind::List: return other._kind == Kind::List && *_list == *other._list;
    }
    return false;
}

JsonValue& JsonDict::operator[](std::string_view name) {
    JsonValue* existing = Find(name);
    return existing ? *existing : Insert(name);
}

// Described so that records can hold trees; the mapping passes them through whole.
VORN_REFLECT(JsonValue) {}

} // namespace VORN
