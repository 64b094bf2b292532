#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace VORN {

class JsonDict;
class JsonList;

/// One node of a JSON tree. It owns what it holds, and copying it copies the whole subtree.
/// Objects and arrays live on the heap, so a reference to one stays good while its parent grows.
/// A tree is used by one thread at a time.
class JsonValue {
public:
    enum class Kind : std::uint8_t { Null, Bool, Int32, Int64, Double, String, Dict, List };

    JsonValue() noexcept {}
    JsonValue(std::nullptr_t) noexcept {}
    JsonValue(std::same_as<bool> auto value) noexcept : _bool(value), _kind(Kind::Bool) {}
    JsonValue(std::same_as<char> auto value) : JsonValue(std::string(1, value)) {}
    JsonValue(std::floating_point auto value) noexcept : _double(value), _kind(Kind::Double) {}
    JsonValue(std::string value) noexcept : _string(std::move(value)), _kind(Kind::String) {}
    JsonValue(std::string_view value) : _string(value), _kind(Kind::String) {}
    JsonValue(const char* value) : _string(value), _kind(Kind::String) {}
    JsonValue(JsonDict value);
    JsonValue(JsonList value);
    /// Keeps the dynamic type of a class derived from JsonDict. `value` must not be empty.
    explicit JsonValue(std::unique_ptr<JsonDict> value) noexcept : _dict(value.release()), _kind(Kind::Dict) {}

    /// Unsigned 64-bit numbers may not fit a JSON integer and are kept as doubles.
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    JsonValue(T value) noexcept {
        if constexpr (std::unsigned_integral<T> && sizeof(T) == sizeof(std::int64_t)) {
            _double = static_cast<double>(value);
            _kind = Kind::Double;
        } else {
            _integer = value;
            _kind = sizeof(T) < 4 || std::same_as<T, std::int32_t> ? Kind::Int32 : Kind::Int64;
        }
    }

    template <class T>
    JsonValue(const std::optional<T>& value) : JsonValue(value ? JsonValue(*value) : JsonValue()) {}

    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept { TakeFrom(other); }
    JsonValue& operator=(JsonValue other) noexcept {
        Reset();
        TakeFrom(other);
        return *this;
    }
    ~JsonValue() { Reset(); }

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }

    /// Each gives the content when the value is of that kind, else nothing. None converts.
    std::optional<bool> AsBool() const { return _kind == Kind::Bool ? std::optional(_bool) : std::nullopt; }
    std::optional<std::int64_t> AsInteger() const {
        return _kind == Kind::Int32 || _kind == Kind::Int64 ? std::optional(_integer) : std::nullopt;
    }
    std::optional<double> AsDouble() const { return _kind == Kind::Double ? std::optional(_double) : std::nullopt; }
    const std::string* AsString() const { return _kind == Kind::String ? &_string : nullptr; }
    const JsonDict* AsDict() const { return _kind == Kind::Dict ? _dict : nullptr; }
    JsonDict* AsDict() { return _kind == Kind::Dict ? _dict : nullptr; }
    const JsonList* AsList() const { return _kind == Kind::List ? _list : nullptr; }
    JsonList* AsList() { return _kind == Kind::List ? _list : nullptr; }

    /// Lenient conversions: null is 0, a bool 0 or 1, a text is parsed and a half rounds to the even integer.
    /// Containers, other texts and numbers out of range give nothing.
    std::optional<std::int32_t> ToInt() const;
    std::optional<std::int64_t> ToInt64() const;
    std::optional<double> ToDouble() const;

    /// The text form: a text unquoted, "True" or "False", a number, compact JSON for a container; empty for null.
    std::string ToString() const;

    /// Compares content; the width of an integer does not count.
    bool operator==(const JsonValue& other) const;

private:
    friend class JsonReader;

    void Reset() noexcept {
        if (_kind == Kind::String) {
            std::destroy_at(&_string);
        } else if (_kind > Kind::String) {
            DeleteContainer();
        }
        _kind = Kind::Null;
    }

    /// This value must hold nothing; `other` is left null.
    void TakeFrom(JsonValue& other) noexcept {
        switch (other._kind) {
        case Kind::Null: break;
        case Kind::Bool: _bool = other._bool; break;
        case Kind::Int32:
        case Kind::Int64: _integer = other._integer; break;
        case Kind::Double: _double = other._double; break;
        case Kind::Dict: _dict = other._dict; break;
        case Kind::List: _list = other._list; break;
        case Kind::String:
            std::construct_at(&_string, std::move(other._string));
            std::destroy_at(&other._string);
            break;
        }
        _kind = std::exchange(other._kind, Kind::Null);
    }

    void DeleteContainer() noexcept;

    union {
        bool _bool;
        std::int64_t _integer;
        double _double;
        std::string _string;
        JsonDict* _dict;
        JsonList* _list;
    };
    Kind _kind = Kind::Null;
};

} // namespace VORN
