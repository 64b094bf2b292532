#pragma once

#include "core/OrderedMap.h"
#include "core/Ref.h"

#include <functional>
#include <optional>

namespace VORN::Tarnox {

/// A record that knows its own key.
template <class T>
concept IJsonKey = requires(const T& record) { std::string_view(record.JsonKey()); };

/// The sources of one record type, asked in the order registered. Each is read at the first question that it gets.
template <class T>
class TypeEntry {
public:
    using Map = OrderedMap<std::string, Shared<T>>;

    /// Later changes to the map are seen.
    TypeEntry& Register(std::function<const Map&()> dicFunc) {
        _providers.push_back([dicFunc](std::string_view id) { return dicFunc().ValueOr(id); });
        return *this;
    }

    /// The list is indexed once; of two records with one key the later wins.
    TypeEntry& Register(std::function<std::vector<Shared<T>>()> listFunc)
        requires IJsonKey<T>
    {
        _providers.push_back([listFunc, cache = std::optional<Map>()](std::string_view id) mutable {
            if (!cache) {
                cache.emplace();
                for (const Shared<T>& item : listFunc()) {
                    if (item)
                        (*cache)[item->JsonKey()] = item;
                }
            }
            return cache->ValueOr(id);
        });
        return *this;
    }

    Shared<T> GetFrom(std::string_view id) {
        for (auto& provider : _providers) {
            if (Shared<T> found = provider(id))
                return found;
        }
        return nullptr;
    }

private:
    std::vector<std::function<Shared<T>(std::string_view)>> _providers;
};

} // namespace VORN::Tarnox
