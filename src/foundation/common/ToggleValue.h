#pragma once

#include "core/Reflect.h"

namespace VORN {

/// An override that data can switch on. Test `On` first: the value is there either way.
template <class T>
struct ToggleValue {
    bool On = false;
    T Value{};

    explicit operator T() const { return Value; }

    static void Describe(TypeBuilder<ToggleValue>& type) { FIELDS(On, Value); }
};

using ToggleBool = ToggleValue<bool>;
using ToggleInt = ToggleValue<int>;
using ToggleFloat = ToggleValue<float>;

} // namespace VORN
