#pragma once

#include <functional>

namespace VORN {

/// Gives a plain value an identity, when held in a `Shared`.
template <class T>
struct ClassWrapper {
    T Value{};

    bool operator==(const ClassWrapper&) const = default;
};

} // namespace VORN

template <class T>
struct std::hash<VORN::ClassWrapper<T>> {
    size_t operator()(const VORN::ClassWrapper<T>& wrapper) const { return std::hash<T>()(wrapper.Value); }
};
