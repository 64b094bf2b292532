#pragma once

#include "core/Attributed.h"

#include <functional>

namespace VORN {

class Component;

/// Lets a component on a template's root finish the template just before it is copied, so that what only the copies
/// use is not made for a template that nothing copies: `type.Attribute(FinishBeforeCopy(&Plan::Finish));`. It runs
/// before every copy of the template, and does nothing once the template is finished. Derived types inherit it.
struct FinishBeforeCopy : Attribute {
    template <class T>
    explicit FinishBeforeCopy(void (*finish)(T&))
        : Finish([finish](Component& component) { finish(static_cast<T&>(component)); }) {}

    std::function<void(Component&)> Finish;
};

} // namespace VORN
