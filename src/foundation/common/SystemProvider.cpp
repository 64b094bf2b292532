#include "foundation/common/SystemProvider.h"

#include "core/Reflect.h"

namespace VORN {

void SystemProvider::OnCreate() {
    _instance = this;
    for (AssetSystem* system : _systems) {
        if (system) {
            _systemDictionary[typeid(*system)] = system;
        }
    }
}

void SystemProvider::OnDestroy() {
    for (AssetSystem* system : _systems) {
        if (system) {
            system->Cleanup();
        }
    }
}

AssetSystem* SystemProvider::Find(std::type_index type) const {
    const auto found = _systemDictionary.find(type);
    return found != _systemDictionary.end() ? found->second.Get() : nullptr;
}

VORN_REFLECT(SystemProvider, Component) {
    FIELD(_systems);
}

} // namespace VORN
