#pragma once

#include "core/Ref.h"
#include "core/Reflect.h"

namespace VORN::Tarnox {

/// What one object of type `T` looked like when it was captured, to be put back later. Nothing is put back before the
/// first capture.
template <class T>
class ObjectState {
public:
    static void Describe(TypeBuilder<ObjectState>& type) { FIELDS(_target, _saved); }

    virtual ~ObjectState() = default;

    /// An override captures first, then calls this one.
    virtual void Save() { _saved = true; }
    virtual void Apply() {}

    const Ref<T>& Target() const { return _target; }
    void SetTarget(Ref<T> target) { _target = std::move(target); }
    bool Saved() const { return _saved; }

protected:
    Ref<T> _target;
    bool _saved = false;
};

} // namespace VORN::Tarnox
