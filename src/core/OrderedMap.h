#pragma once

#include "core/Exception.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace VORN {

/// A map that iterates in insertion order; replacing a value keeps its place. Entries sit in one vector, so adding
/// or erasing invalidates pointers into it. Small maps are searched in line, larger ones through a hash index;
/// erasing is linear. Text keys are looked up by `std::string_view`.
template <class K, class V>
class OrderedMap {
    using Lookup = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>; ///< Never change `first` through an iterator.
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            (*this)[key] = value;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void reserve(size_t count) { _entries.reserve(count); }
    void clear() {
        _entries.clear();
        _index.clear();
    }

    iterator find(const Lookup& key) { return begin() + Position(key); }
    const_iterator find(const Lookup& key) const { return begin() + Position(key); }
    bool contains(const Lookup& key) const { return Position(key) < size(); }

    /// The value under `key`, or null.
    V* Find(const Lookup& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    const V* Find(const Lookup& key) const {
        const size_t position = Position(key);
        return position < size() ? &_entries[position].second : nullptr;
    }
    /// A copy of the value under `key`, or `fallback`.
    V ValueOr(const Lookup& key, V fallback = {}) const {
        const V* value = Find(key);
        return value ? *value : std::move(fallback);
    }
    /// Throws `KeyNotFoundException` for an absent key.
    V& at(const Lookup& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
    const V& at(const Lookup& key) const {
        if (const V* value = Find(key))
            return *value;
        throw KeyNotFoundException("The given key was not present in the map.");
    }

    V& operator[](const Lookup& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Lookup& key, Args&&... args) {
        if (const auto found = find(key); found != end())
            return {found, false};
        _entries.emplace_back(K(key), V(std::forward<Args>(args)...));
        if (size() * 2 > _index.size())
            Reindex();
        else
            IndexEntry(size() - 1);
        return {end() - 1, true};
    }

    iterator erase(const_iterator entry) {
        const auto next = _entries.erase(entry);
        Reindex();
        return next;
    }
    /// Whether the key was there.
    bool erase(const Lookup& key) {
        const auto found = find(key);
        if (found == end())
            return false;
        erase(const_iterator(found));
        return true;
    }
    template <class Predicate>
    size_t EraseIf(Predicate predicate) {
        const size_t erased = std::erase_if(_entries, predicate);
        Reindex();
        return erased;
    }

    /// Equal entries in the same order.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    static constexpr size_t LinearLimit = 8;

    size_t Bucket(const Lookup& key) const {
        // Mixed, because the standard hash of a number or a pointer is the value itself.
        return (std::hash<Lookup>()(key) * 0x9E3779B97F4A7C15ull >> 32) & (_index.size() - 1);
    }

    /// `size()` when absent.
    size_t Position(const Lookup& key) const {
        if (_index.empty()) {
            size_t position = 0;
            while (position < size() && !(_entries[position].first == key))
                ++position;
            return position;
        }
        for (size_t bucket = Bucket(key); _index[bucket]; bucket = (bucket + 1) & (_index.size() - 1)) {
            if (_entries[_index[bucket] - 1].first == key)
                return _index[bucket] - 1;
        }
        return size();
    }

    void IndexEntry(size_t position) {
        size_t bucket = Bucket(_entries[position].first);
        while (_index[bucket])
            bucket = (bucket + 1) & (_index.size() - 1);
        _index[bucket] = static_cast<uint32_t>(position + 1);
    }

    void Reindex() {
        _index.clear();
        if (size() <= LinearLimit)
            return;
        _index.resize(std::bit_ceil(size() * 3));
        for (size_t position = 0; position < size(); ++position)
            IndexEntry(position);
    }

    std::vector<value_type> _entries;
    std::vector<uint32_t> _index; ///< Open addressing; holds position + 1, and 0 for a free bucket.
};

} // namespace VORN
