#pragma once

#include <cstddef>
#include <utility>

namespace VORN {

/// Walks a DoubleLinkedList. Removing the link that it stands on ends the walk.
template <class T>
struct DoubleLinkedListEnumerator {
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    T* Current = nullptr;

    T& operator*() const { return *Current; }
    DoubleLinkedListEnumerator& operator++() { return *this = {Current->Next}; }
    DoubleLinkedListEnumerator operator++(int) { return std::exchange(*this, {Current->Next}); }
    bool operator==(const DoubleLinkedListEnumerator&) const = default;
};

} // namespace VORN
