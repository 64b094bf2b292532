#pragma once

#include "core/EngineRandom.h"
#include "core/Exception.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <vector>

namespace VORN {

/// Questions about any range. A selector or predicate may also be a pointer to a member.
namespace IListExtensions {

bool All(const auto& lst, auto predicate) {
    return std::ranges::all_of(lst, predicate);
}

bool Contains(const auto& lst, const auto& obj) {
    return std::find(std::begin(lst), std::end(lst), obj) != std::end(lst);
}

int CountElements(const auto& lst, auto predicate) {
    return static_cast<int>(std::ranges::count_if(lst, predicate));
}

/// A copy of the first match, else a default-made element (null for handles).
template <class List>
std::ranges::range_value_t<List> FirstOrDefault(const List& lst, auto predicate) {
    const auto found = std::ranges::find_if(lst, predicate);
    return found != std::ranges::end(lst) ? *found : std::ranges::range_value_t<List>();
}

auto FirstOrDefault(const auto& lst) {
    return FirstOrDefault(lst, [](const auto&) { return true; });
}

/// The first element whose key is `findValue`.
auto FindOrDefault(const auto& lst, const auto& findValue, auto keyOf) {
    return FirstOrDefault(lst, [&](const auto& element) { return std::invoke(keyOf, element) == findValue; });
}

/// In list order. An integer sum wraps around.
auto Sum(const auto& lst, auto selector) {
    using Number = std::remove_cvref_t<decltype(std::invoke(selector, *std::begin(lst)))>;
    std::conditional_t<std::integral<Number>, std::uint64_t, Number> sum = 0;
    for (const auto& element : lst) {
        sum += std::invoke(selector, element);
    }
    return static_cast<Number>(sum);
}

/// `comparison` is negative, zero or positive. Not stable.
void Sort(auto& lst, auto comparison) {
    std::ranges::sort(lst, [&](const auto& a, const auto& b) { return comparison(a, b) < 0; });
}

} // namespace IListExtensions

namespace IEnumerableExtensions {

void ForEach(auto&& enumerable, auto action) {
    std::ranges::for_each(enumerable, action);
}

} // namespace IEnumerableExtensions

namespace ListExtensions {

/// Fills the gap with the last element, so nothing shifts.
void RemoveUnorderedAt(auto& list, std::ptrdiff_t index) {
    if (index < 0 || index >= std::ssize(list)) {
        throw ArgumentException("The index is outside the list.");
    }
    std::iter_swap(list.begin() + index, list.end() - 1);
    list.pop_back();
}

/// Whether the element was there.
bool RemoveUnordered(auto& list, const auto& element) {
    const auto found = std::find(list.begin(), list.end(), element);
    if (found == list.end()) {
        return false;
    }
    RemoveUnorderedAt(list, found - list.begin());
    return true;
}

/// By the engine's shared source; `VornRandom::Shuffle` is the one that a seed repeats.
void Shuffle(auto& list) {
    for (auto count = static_cast<int>(list.size()); count > 1; --count) {
        std::iter_swap(list.begin() + EngineRandom::Range(0, count), list.begin() + (count - 1));
    }
}

bool ContainsElement(const auto& array, const auto& element) {
    return IListExtensions::Contains(array, element);
}

template <class List>
std::ranges::range_value_t<List> ElementAtOrDefault(const List& list, std::ptrdiff_t index,
                                                    std::ranges::range_value_t<List> fallback = {}) {
    return index >= 0 && index < std::ssize(list) ? *(list.begin() + index) : fallback;
}

/// Calls `Dispose()` through each handle, in order, and empties the list.
void Dispose(auto& list) {
    for (auto& element : list) {
        element->Dispose();
    }
    list.clear();
}

} // namespace ListExtensions

/// A list with a shared empty instance, for queries that return a reference.
template <class T>
struct CustomList : std::vector<T> {
    using std::vector<T>::vector;

    static const CustomList& CachedEmpty() {
        static const CustomList empty;
        return empty;
    }
};

} // namespace VORN
