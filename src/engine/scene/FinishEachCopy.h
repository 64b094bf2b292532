#pragma once

#include "core/Attributed.h"

#include <functional>

namespace VORN {

class Component;

/// Lets a component on a template's root finish each copy of the template, in place and before any callback, from
/// what the template keeps: `type.Attribute(FinishEachCopy(&Plan::Finish));`. What only the copies use then lives in
/// the copies alone, and a template costs no more than its description. The function gets the template's component
/// and the copy's twin of it. Derived types inherit it.
struct FinishEachCopy : Attribute {
    template <class T>
    explicit FinishEachCopy(void (*finish)(const T&, T&))
        : Finish([finish](const Component& original, Component& copy) {
              finish(static_cast<const T&>(original), static_cast<T&>(copy));
          }) {}

    std::function<void(const Component&, Component&)> Finish;
};

} // namespace VORN
