#pragma once

#include "core/Format.h"
#include "core/Text.h"

#include <ranges>
#include <utility>

namespace VORN {

/// Describes an object for the log, as "[Foo (a=1, b=2)]". Members without a value stand out in red.
class ToStringObject {
public:
    ToStringObject(std::string objectTypeName, bool isOneLine)
        : _objectTypeName(std::move(objectTypeName)), _isOneLine(isOneLine) {}

    /// Throws when the name was added before.
    template <class T>
    void AddMember(std::string name, const T& value) {
        AddText(std::move(name), GetValueAsString(value));
    }

    /// The elements of a sequence are joined by ",".
    template <class T>
    static std::string GetValueAsString(const T& value) {
        if constexpr (std::ranges::range<T> && !std::convertible_to<const T&, std::string_view>) {
            return Join(value, ",", [](const auto& element) { return ToText(element); });
        } else {
            return ToText(value);
        }
    }

    std::string ToString() const;

private:
    void AddText(std::string name, std::string text);

    std::string _objectTypeName;
    std::vector<std::pair<std::string, std::string>> _members;
    bool _isOneLine;
};

} // namespace VORN
