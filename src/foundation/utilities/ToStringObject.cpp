/*
 * Collects named texts and prints them in the order they were added, on one line or one below the
 * other. Names must be unique, and AddText throws on a repeat.
 */
#include "foundation/utilities/ToStringObject.h"

#include "core/Exception.h"

#include <algorithm>

namespace VORN {

void ToStringObject::AddText(std::string name, std::string text) {
    if (std::ranges::any_of(_members, [&](const auto& member) { return member.first == name; })) {
        throw ArgumentException("A member with the same name has already been added: " + name);
    }
    _members.emplace_back(std::move(name), std::move(text));
}

std::string ToStringObject::ToString() const {
    const std::string members = Join(_members, _isOneLine ? ", " : ", \n", [](const auto& member) {
        // A member with an empty text is wrapped in red color markup, so a missing value stands
        // out.
        return Format(member.second.empty() ? "<color=red>{0}={1}</color>" : "{0}={1}", member.first, member.second);
    });
    return Format(_isOneLine ? "[{0} ({1})]" : "[{0}...\n(\n{1}\n)]\n", _objectTypeName, members);
}

} // namespace VORN
