#pragma once

#include "core/OrderedMap.h"
#include "core/Reflect.h"

#include <fmt/format.h>

namespace VORN {

/// A view of a map that its holder cannot change. The map must outlive it.
template <class Key, class Value>
using ReadOnlyDictionary = const OrderedMap<Key, Value>&;

/// A map that data stores as two parallel lists, for keys that have no text form.
template <class Key, class Value>
class SerializableDictionary {
public:
    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : Entries) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    /// Throws when the lists differ in length or a key repeats.
    void OnAfterDeserialize() {
        Entries.clear();
        if (_keys.size() != _values.size()) {
            throw Exception(fmt::format(ErrorMsgFormat, _keys.size(), _values.size()));
        }
        for (std::size_t i = 0; i < _keys.size(); ++i) {
            if (!Entries.try_emplace(_keys[i], _values[i]).second) {
                throw ArgumentException("An item with the same key has already been added.");
            }
        }
    }

    static void Describe(TypeBuilder<SerializableDictionary>& type) { FIELDS(_keys, _values); }

    OrderedMap<Key, Value> Entries;

private:
    static constexpr std::string_view ErrorMsgFormat = "There are {0} keys and {1} values after deserialization. Make "
                                                       "surethat both key and value types are serializable.";

    std::deque<Key> _keys;
    std::deque<Value> _values;
};

} // namespace VORN
