#pragma once

#include "core/Ref.h"

#include <concepts>
#include <typeindex>
#include <unordered_map>

namespace VORN {

/// Holds at most one object for each type derived from `T`, found by that exact type.
template <class T>
class Context {
public:
    template <std::derived_from<T> U>
    void Set(Shared<U> value) {
        _storage[typeid(U)] = std::move(value);
    }

    /// Whether there is an entry; it may be null.
    template <std::derived_from<T> U>
    bool TryGet(Shared<U>& value) const {
        const auto found = _storage.find(typeid(U));
        value = found != _storage.end() ? std::static_pointer_cast<U>(found->second) : nullptr;
        return found != _storage.end();
    }

    template <std::derived_from<T> U>
    Shared<U> Get() const {
        Shared<U> value;
        TryGet(value);
        return value;
    }

    template <std::derived_from<T> U>
    Shared<U> GetOrCreate(auto createFunc) {
        Shared<U> value;
        if (!TryGet(value)) {
            value = createFunc();
            Set(value);
        }
        return value;
    }

    /// Makes a null entry when there is none.
    template <std::derived_from<T> U>
    Shared<U> GetOrDefault() {
        return GetOrCreate<U>([] { return nullptr; });
    }

    void Clear() { _storage.clear(); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<T>> _storage;
};

} // namespace VORN
