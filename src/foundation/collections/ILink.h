#pragma once

#include <cstddef>

namespace VORN {

/// The base of an element of a DoubleLinkedList. It can be in one list at a time.
template <class T>
struct ILink {
    T* Next = nullptr;
    T* Previous = nullptr;
};

} // namespace VORN
