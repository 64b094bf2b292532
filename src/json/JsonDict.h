#pragma once

#include "json/JsonValue.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VORN {

class JsonDict;
class JsonList;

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

} // namespace VORN
