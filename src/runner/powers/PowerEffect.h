#pragma once

#include "foundation/common/SystemProvider.h"
#include "runner/powers/Power.h"

namespace VORN::Tarnox {

class CharacterInfo;

/// Switches one thing on and off for its power. Authored as a template, of which each power gets a copy.
class PowerEffect : public Component {
public:
    void Initialize(Power& owner) {
        OwnerPower = &owner;
        OnInitialized();
    }

    virtual void OnInitialized() {}
    virtual void OnDestroyed() {}
    virtual void OnUpdated() {}
    virtual void OnActivated() {}
    /// Also when the power was not active.
    virtual void OnDeactivated() {}

protected:
    template <class T>
    static T& System() {
        return *SystemProvider::Instance()->GetSystem<T>();
    }

    static CharacterInfo& Character();

    Ref<Power> OwnerPower;
};

} // namespace VORN::Tarnox
