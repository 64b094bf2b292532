#pragma once

#include "core/Task.h"
#include "engine/assets/Assets.h"

#include <typeindex>

namespace VORN::Tarnox {

/// What a request loads its asset as.
struct AssetType {
    template <class T>
    static AssetType Of() {
        return {typeid(T), [](std::string_view id) -> Ref<Object> { return Assets::Load<T>(id); },
                [](const Ref<Object>& asset) { return asset.As<T>().Get() != nullptr; }};
    }
    template <class T>
    bool Is() const {
        return Id == typeid(T);
    }

    std::type_index Id;
    Ref<Object> (*LoadFromCatalog)(std::string_view id);
    /// Whether a loaded asset can be had as this kind.
    bool (*Holds)(const Ref<Object>& asset);
};

} // namespace VORN::Tarnox
