#pragma once

#include "core/Math.h"
#include "engine/scene/EngineEvent.h"

namespace VORN {

using BoolEvent = EngineEvent<bool>;
using IntEvent = EngineEvent<int>;
using FloatEvent = EngineEvent<float>;
using StringEvent = EngineEvent<std::string>;

/// An asset that holds one value and announces its changes. It starts with its authored value and keeps what it was
/// last given until the game ends. A kind of asset is made by deriving, as the ones below do.
template <class T>
class EventVariable : public DataAsset {
public:
    using ValueType = T;
    using OnChangedEvent = EngineEvent<T>;

    virtual const T& Value() const { return _value; }
    /// Raises `OnChanged` only when the value differs.
    virtual void SetValue(T value) {
        const bool changed = !(_value == value);
        _value = value;
        if (changed) {
            OnChanged.Raise(value);
        }
    }

    static void Describe(TypeBuilder<EventVariable>& type) {
        // Where tools that make data offer the kinds of variable.
        type.template Base<DataAsset>().Abstract().Constant("AssetMenu", "Common/Variable/");
        FIELDS(_value, OnChanged);
        METHOD(SetValue);
    }

    OnChangedEvent OnChanged;
    /// The last step of an IntVariable; for other kinds, whatever their users put here.
    int Delta = 0;

protected:
    T _value{};
};

} // namespace VORN
