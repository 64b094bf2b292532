#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"
#include "ui/transitions/RootPropagator.h"

namespace VORN::Tarnox {

/// Copies a value that a clip or a tween animates to a list of members, whenever it has changed.
template <class T>
class BasePropagator : public RootPropagator {
public:
    static void Describe(TypeBuilder<BasePropagator>& type) {
        type.template Base<RootPropagator>();
        FIELD(_members);
    }

protected:
    virtual bool HasPropertiesChanged() const = 0;
    virtual void Sync() = 0;

    std::vector<Ref<T>> _members;

private:
    // Without members there is nothing to push to, and nothing is remembered.
    void Start() override {
        if (!_members.empty())
            Sync();
    }
    void LateUpdate() override {
        if (!_members.empty() && HasPropertiesChanged())
            Sync();
    }
};

} // namespace VORN::Tarnox
