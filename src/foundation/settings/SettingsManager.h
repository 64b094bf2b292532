#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "core/Type.h"
#include "foundation/reflection/ReflectionWrapper.h"
#include "foundation/settings/ISettingsMergable.h"

namespace VORN {

class ISettingsReadWriter;
class ISettingsReader;

/// Builds settings records from their defaults and their files, and keeps one of each type. Any thread may fetch.
class SettingsManager {
public:
    /// The readers are applied from the last to the first, so the first one wins.
    SettingsManager(std::shared_ptr<ISettingsReadWriter> writer, std::vector<std::shared_ptr<ISettingsReader>> readers);

    /// Throws when T has no SettingsAttribute. A file that cannot be used is skipped.
    template <class T>
    Shared<T> Fetch(bool fresh = false) {
        Merge merge = nullptr;
        if constexpr (std::is_base_of_v<ISettingsMergable<T>, T>) {
            merge = [](void* target, const void* source) {
                static_cast<T*>(target)->MergeSettings(*static_cast<const T*>(source));
            };
        }
        return std::static_pointer_cast<T>(Fetch(TypeOf<T>(), merge, fresh));
    }

private:
    using Merge = void (*)(void* target, const void* source);

    std::shared_ptr<void> Fetch(const Type& type, Merge merge, bool fresh);
    std::shared_ptr<void> Build(const Type& type, Merge merge) const;

    std::shared_ptr<ISettingsReadWriter> _writer;
    std::vector<std::shared_ptr<ISettingsReader>> _readers;
    std::mutex _cacheMutex;
    std::map<const Type*, std::shared_ptr<void>> _cache;
};

} // namespace VORN
