#pragma once

#include "core/OrderedMap.h"
#include "core/Type.h"

#include <unordered_map>

namespace VORN {

/// The keyed records of one job, by exact type and key. Failures are JsonReferenceExceptions.
class JsonObjectStore {
public:
    /// Throws when the type already has a record of that key.
    void Set(const Type& type, std::string_view key, std::shared_ptr<void> record);
    /// Throws when there is none.
    const std::shared_ptr<void>& Get(const Type& type, std::string_view key) const;
    bool HasObject(const Type& type, std::string_view key) const;

    template <class T>
    void Set(std::string_view key, Shared<T> record) {
        Set(TypeOf<T>(), key, std::move(record));
    }
    template <class T>
    Shared<T> Get(std::string_view key) const {
        return std::static_pointer_cast<T>(Get(TypeOf<T>(), key));
    }

    /// Another store of the same records.
    JsonObjectStore Duplicate() const { return *this; }

private:
    using JsonObjectStoreTypeEntry = OrderedMap<std::string, std::shared_ptr<void>>;

    std::unordered_map<const Type*, JsonObjectStoreTypeEntry> _types;
};

} // namespace VORN
