#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Attributed.h"

namespace VORN {

struct Type;

/// Offer only these texts: a given list, or the one that a static function of a type gives. A function is found by
/// its type and name once the type has offered it:
///
///     static const bool offered = StringInList::AddSource(TypeOf<Themes>(), "Names", &Themes::Names);
///     FIELD(_theme, StringInList(TypeOf<Themes>(), "Names"));
struct StringInList : Attribute {
    using Source = std::vector<std::string> (*)();

    explicit StringInList(std::vector<std::string> list) : List(std::move(list)) {}
    /// Calls the function, without arguments. When the type offers none of that name, an error says so and `List`
    /// stays empty.
    StringInList(const Type& type, std::string_view methodName);

    /// Lets `StringInList` find `source` on `type` by `methodName`; a second offer of the same name replaces the first.
    static bool AddSource(const Type& type, std::string_view methodName, Source source);

    std::vector<std::string> List;
};

} // namespace VORN
