#pragma once

#include "core/OrderedMap.h"
#include "core/Ref.h"
#include "records/content/TypedKeyReferences.h"

#include <unordered_map>

namespace VORN::Tarnox {

// Game-data records name each other by text keys. A section registers its records when it is installed, and
// `KeyReference<T>` resolves keys to them. Main thread only.

/// Names one record's resolved lists in `KeyReference`. Each one made, or copied, is a new key.
class ReferenceCacheKey {
public:
    ReferenceCacheKey();
    ReferenceCacheKey(const ReferenceCacheKey&) : ReferenceCacheKey() {}
    ReferenceCacheKey& operator=(const ReferenceCacheKey&) { return *this = ReferenceCacheKey(); }
    ReferenceCacheKey& operator=(ReferenceCacheKey&&) = default;

    uint64_t Value() const { return _value; }

private:
    uint64_t _value;
};

/// Resolves keys and remembers every answer, null too, until `T` registers again; returned references last as long.
/// A key that names nothing gives null, also inside a list. `T` may be only forward-declared.
template <class T>
class KeyReference {
public:
    static Shared<T> Get(std::string_view id) {
        if (id.empty())
            return nullptr;
        if (const Shared<T>* known = Cache.Find(id))
            return *known;
        return Cache[id] = TypedKeyReferences::Get<T>(id);
    }

    static const std::vector<Shared<T>>& GetArray(const ReferenceCacheKey& key, const std::vector<std::string>& ids) {
        const auto [entry, isNew] = ArrayCache.try_emplace(key.Value());
        if (isNew)
            std::ranges::transform(ids, std::back_inserter(entry->second), TypedKeyReferences::Get<T>);
        return entry->second;
    }

    /// Like `GetArray`, but the caller may add to it.
    static std::vector<Shared<T>>& GetList(const ReferenceCacheKey& key, const std::vector<std::string>& ids) {
        return ListCache.try_emplace(key.Value(), GetArray(key, ids)).first->second;
    }

    static const OrderedMap<std::string, Shared<T>>& GetDictionary(const ReferenceCacheKey& key,
                                                                   const OrderedMap<std::string, std::string>& ids) {
        const auto [entry, isNew] = DictionaryCache.try_emplace(key.Value());
        if (isNew) {
            for (const auto& [name, id] : ids)
                entry->second[name] = TypedKeyReferences::Get<T>(id);
        }
        return entry->second;
    }

    static void ClearReferences() {
        Cache.clear();
        ArrayCache.clear();
        ListCache.clear();
        DictionaryCache.clear();
    }

private:
    static inline OrderedMap<std::string, Shared<T>> Cache;
    static inline std::unordered_map<uint64_t, std::vector<Shared<T>>> ArrayCache;
    static inline std::unordered_map<uint64_t, std::vector<Shared<T>>> ListCache;
    static inline std::unordered_map<uint64_t, OrderedMap<std::string, Shared<T>>> DictionaryCache;
};

} // namespace VORN::Tarnox
