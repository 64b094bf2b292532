#pragma once

#include <algorithm>
#include <functional>
#include <ranges>

namespace VORN {

/// Whether `list` holds `value`.
template <std::ranges::range List, class T>
bool Includes(const List& list, const T& value) {
    return std::find(std::ranges::begin(list), std::ranges::end(list), value) != std::ranges::end(list);
}

/// Of a list of `Shared` or `Ref`: the first whose target satisfies `matches`, or null. Null entries are skipped.
template <std::ranges::range List, class Predicate>
std::ranges::range_value_t<List> FindFirst(const List& list, Predicate matches) {
    for (const auto& entry : list) {
        if (entry && std::invoke(matches, *entry))
            return entry;
    }
    return nullptr;
}

/// The same, by the value of one field: `FindBy(cities, &CityData::ID, id)`.
template <std::ranges::range List, class Member, class T>
std::ranges::range_value_t<List> FindBy(const List& list, Member member, const T& value) {
    return FindFirst(list, [&](auto& entry) { return std::invoke(member, entry) == value; });
}

/// Of a list of `Shared` or `Ref`: those whose target satisfies `matches`.
template <class List, class Predicate>
List FindAll(List list, Predicate matches) {
    std::erase_if(list, [&](const auto& entry) { return !entry || !std::invoke(matches, *entry); });
    return list;
}

/// Of a list of `Shared` or `Ref`: the entry at `index`, or null outside the list.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> EntryAt(const List& list, int index) {
    return index >= 0 && index < std::ranges::ssize(list) ? list[index] : nullptr;
}

} // namespace VORN
