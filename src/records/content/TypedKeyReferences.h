#pragma once

#include "core/Ref.h"
#include "records/content/TypeEntry.h"

#include <string_view>

namespace VORN::Tarnox {

template <class T>
class KeyReference;

class TypedKeyReferences {
public:
    /// Forgets all that was known of `T`. Sources must keep what they read alive, so capture a `Shared` or a copy.
    template <class T>
    static TypeEntry<T>& CreateEntry() {
        KeyReference<T>::ClearReferences();
        return Entry<T> = {};
    }

    template <class T>
    static Shared<T> Get(std::string_view id) {
        return id.empty() ? nullptr : Entry<T>.GetFrom(id);
    }

private:
    template <class T>
    static inline TypeEntry<T> Entry;
};

} // namespace VORN::Tarnox
