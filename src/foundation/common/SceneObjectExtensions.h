#pragma once

#include "engine/scene/Component.h"

namespace VORN {

/// The mark in `Object::HideFlags` that keeps a component out of property panels.
inline constexpr int HideInInspector = 2;

/// Only a component that had to be added gets the mark.
template <class T>
Ref<T> GetOrAddComponent(SceneObject& target, bool willForceHideInInspector = false) {
    if (const Ref<T> existing = target.GetComponent<T>()) {
        return existing;
    }
    return target.AddComponent<T>([=](T& added) { added.HideFlags |= willForceHideInInspector ? HideInInspector : 0; });
}

/// The same by a described type; null when either is missing.
inline Ref<Component> GetOrAddComponent(const Type* type, SceneObject* target, bool willForceHideInInspector = false) {
    if (!type || !target) {
        return nullptr;
    }
    for (const auto& component : target->Components()) {
        if (component->Reflected().ValueType->IsA(*type)) {
            return component;
        }
    }
    const Ref<Component> added = target->AddComponent(*type);
    added->HideFlags |= willForceHideInInspector ? HideInInspector : 0;
    return added;
}

/// Looks for the sibling of `behaviour` only while `cacheVariable` is empty.
template <class T>
Ref<T> CacheComponent(const Component& behaviour, Ref<T>& cacheVariable) {
    if (!cacheVariable) {
        cacheVariable = behaviour.GetComponent<T>();
    }
    return cacheVariable;
}

} // namespace VORN
