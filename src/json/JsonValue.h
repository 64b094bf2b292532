#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

struct JsonMember {
    /// Must not be changed while the member is in a JsonDict.
    std::string Name;
    JsonValue Value;

    bool operator==(const JsonMember&) const = default;
};

/// A JSON object: `JsonDict{{"id", "a"}, {"count", 3}}`, `for (const auto& [name, value] : dict)`.
/// Names are case-sensitive. Members keep the order in which they were added, except that a new name takes the place
/// of the most recently removed one; files are written in this order.
class JsonDict {
public:
    JsonDict() noexcept;
    explicit JsonDict(std::size_t capacity);
    JsonDict(std::initializer_list<JsonMember> members);
    JsonDict(const JsonDict& other);
    JsonDict(JsonDict&& other) noexcept;
    JsonDict& operator=(JsonDict other) noexcept;
    virtual ~JsonDict();

    static JsonDict EmptyDict() { return {}; }

    /// The object in `json`; an empty one when the text is broken or holds anything else.
    static JsonDict Deserialize(std::string_view json);
    /// Compact JSON text.
    std::string Serialize() const;

    std::size_t size() const { return _members.size(); }
    bool empty() const { return _members.empty(); }
    auto begin() { return _members.begin(); }
    auto end() { return _members.end(); }
    auto begin() const { return _members.begin(); }
    auto end() const { return _members.end(); }

    /// Null when absent. Good until the next member is added or removed.
    const JsonValue* Find(std::string_view name) const;
    JsonValue* Find(std::string_view name) { return const_cast<JsonValue*>(std::as_const(*this).Find(name)); }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// Throws when absent.
    const JsonValue& At(std::string_view name) const;

    /// Adds a null member when absent.
    JsonValue& operator[](std::string_view name);
    /// Throws when the name is taken.
    JsonValue& Add(std::string_view name, JsonValue value);
    bool Remove(std::string_view name);
    void Clear();

    /// The member when it is of that kind, else an empty container.
    const JsonDict& GetDict(std::string_view name) const;
    const JsonList& GetList(std::string_view name) const;
    /// Adds an empty container when absent; throws when the name holds another kind.
    JsonDict& GetOrCreateDict(std::string_view name);
    JsonList& GetOrCreateList(std::string_view name);

    /// Numbers convert as JsonValue::ToInt describes; a member that is absent or does not convert gives the default.
    std::int32_t GetInt(std::string_view name, std::int32_t defaultValue = 0) const;
    std::int64_t GetInt64(std::string_view name, std::int64_t defaultValue = 0) const;
    float GetFloat(std::string_view name, float defaultValue = 0) const;
    double GetDouble(std::string_view name, double defaultValue = 0) const;
    /// Only true and false count, not numbers or texts.
    bool GetBool(std::string_view name, bool defaultValue = false) const;
    /// A member that is present but null gives the empty text, not the default.
    std::string GetString(std::string_view name, std::string_view defaultValue = {}) const;

    bool operator==(const JsonDict& other) const { return _members == other._members; }

    /// A deep copy of the same dynamic type.
    virtual std::unique_ptr<JsonDict> Clone() const;

private:
    friend class JsonReader;
    struct Bookkeeping;

    JsonValue& Insert(std::string_view name);
    void RebuildIndex();

    std::vector<JsonMember> _members;
    /// Made only once the object is large or has lost a member; most never need it.
    std::unique_ptr<Bookkeeping> _bookkeeping;
};

/// A JSON array: a vector of values with typed getters. The getters behave as JsonDict's and throw on a bad index.
class JsonList : public std::vector<JsonValue> {
public:
    JsonList() = default;
    explicit JsonList(std::size_t capacity) { reserve(capacity); }
    JsonList(std::initializer_list<JsonValue> items) : vector(items) {}
    template <std::input_iterator Iterator>
    JsonList(Iterator first, Iterator last) : vector(first, last) {}

    static JsonList EmptyList() { return {}; }

    /// The array in `json`; nothing when the text is broken or holds anything else.
    static std::optional<JsonList> ParseString(std::string_view json);

    const JsonDict& GetDict(std::size_t index) const;
    const JsonList& GetList(std::size_t index) const;
    std::int32_t GetInt(std::size_t index, std::int32_t defaultValue = 0) const;
    std::int64_t GetInt64(std::size_t index, std::int64_t defaultValue = 0) const;
    float GetFloat(std::size_t index, float defaultValue = 0) const;
    double GetDouble(std::size_t index, double defaultValue = 0) const;
    bool GetBool(std::size_t index, bool defaultValue = false) const;
    /// A null item gives the default.
    std::string GetString(std::size_t index, std::string_view defaultValue = {}) const;

private:
    const JsonValue& Item(std::size_t index) const;
};

} // namespace VORN
