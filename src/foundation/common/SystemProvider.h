#pragma once

#include "foundation/common/AssetSystem.h"

#include <typeindex>
#include <unordered_map>

namespace VORN {

/// Lists the systems of a scene: `SystemProvider::Instance()->GetSystem<PowerSystem>()`.
class SystemProvider final : public Component {
public:
    /// The provider created last; null once that is destroyed.
    static Ref<SystemProvider> Instance() { return _instance; }

    /// By exact type; null when there is none. Of two, the later one counts.
    template <class T>
    Ref<T> GetSystem() const {
        return static_cast<T*>(Find(typeid(T)));
    }
    /// The last listed system that is a `T` or derives from it, for a caller that knows it only by a base of its own;
    /// null when there is none. A walk over the list: for look-ups that are not made every frame.
    template <class T>
    Ref<T> GetSystemOf() const {
        for (auto system = _systems.rbegin(); system != _systems.rend(); ++system) {
            if (T* found = dynamic_cast<T*>(system->Get())) {
                return found;
            }
        }
        return nullptr;
    }

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    AssetSystem* Find(std::type_index type) const;

    static inline Ref<SystemProvider> _instance;
    /// Cleaned up in this order.
    std::vector<Ref<AssetSystem>> _systems;
    std::unordered_map<std::type_index, Ref<AssetSystem>> _systemDictionary;
};

} // namespace VORN
