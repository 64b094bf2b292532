#pragma once

#include "json/JsonDict.h"
#include "json/JsonValue.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VORN {

class JsonDict;
class JsonList;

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
