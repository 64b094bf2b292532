#pragma once

#include "core/DateTime.h"
#include "core/OrderedMap.h"
#include "records/profile/ExpirableValue.h"

#include <algorithm>

/// What the mergers are built from. `current` is the device's and changes; `other` is the cloud's.
namespace VORN::Tarnox::MergeRules {

/// The larger number, or the later time; `other` when they are equal.
template <class T>
T GetHighest(const T& current, const T& other) {
    return other < current ? current : other;
}

inline DateTime GetNewest(DateTime current, DateTime other) {
    return GetHighest(current, other);
}

/// The earlier time; `other` when they are equal.
inline DateTime GetOldest(DateTime current, DateTime other) {
    return current < other ? current : other;
}

/// Of numbers, or the newest of times.
template <class T>
void KeepHighest(T& current, const T& other) {
    current = GetHighest(current, other);
}

/// Copies the named fields.
template <class T, class... Fields>
void Take(T& current, const T& other, Fields... fields) {
    ((current.*fields = other.*fields), ...);
}

template <class T, class... Fields>
void KeepHighestOf(T& current, const T& other, Fields... fields) {
    (KeepHighest(current.*fields, other.*fields), ...);
}

template <class T>
void MergeUnion(std::vector<T>& current, const std::vector<T>& other) {
    for (const T& element : other) {
        if (std::ranges::find(current, element) == current.end())
            current.push_back(element);
    }
}

/// Adds the entries that `current` lacks, and calls `combine(ours, theirs)` for the keys that both have.
template <class K, class V, class Combine>
void MergeOrKeepCustom(OrderedMap<K, V>& current, const OrderedMap<K, V>& other, Combine combine) {
    for (const auto& [key, theirs] : other) {
        if constexpr (requires { theirs.get(); }) {
            if (!theirs)
                continue;
            if (!current.ValueOr(key))
                current.erase(key);
        }
        if (const auto [entry, isNew] = current.try_emplace(key, theirs); !isNew)
            combine(entry->second, theirs);
    }
}

template <class K, class V>
void MergeOrKeepHighest(OrderedMap<K, V>& current, const OrderedMap<K, V>& other) {
    MergeOrKeepCustom(current, other, KeepHighest<V>);
}

template <class K>
void MergeOrKeepNewest(OrderedMap<K, DateTime>& current, const OrderedMap<K, DateTime>& other) {
    MergeOrKeepHighest(current, other);
}

template <class K>
void MergeOrKeepTrue(OrderedMap<K, bool>& current, const OrderedMap<K, bool>& other) {
    for (const auto& [key, value] : other) {
        if (value)
            current[key] = true;
    }
}

/// Balances that may expire: of two events' coins, the later event's count.
template <class K>
void MergeOrKeepHighest(OrderedMap<K, ExpirableValue<int>>& current, const OrderedMap<K, ExpirableValue<int>>& other) {
    MergeOrKeepCustom(current, other, [](ExpirableValue<int>& ours, const ExpirableValue<int>& theirs) {
        const bool isTimed = ours.ExpirationType == ExpirationType::Time;
        if (ours.IsPermanent() || (isTimed && ours.ExpirationValue == theirs.ExpirationValue))
            KeepHighest(ours.Value, theirs.Value);
        else if (isTimed && ours.ExpirationValue < theirs.ExpirationValue)
            ours = theirs;
    });
}

/// Items that may expire: what either side owns for good stays so, else the later expiry holds.
template <class K, class T, class Combine>
void MergeOrKeepLongest(OrderedMap<K, ExpirableValue<T>>& current, const OrderedMap<K, ExpirableValue<T>>& other,
                        Combine combine) {
    MergeOrKeepCustom(current, other, [&](ExpirableValue<T>& ours, const ExpirableValue<T>& theirs) {
        if (theirs.IsPermanent() || (!ours.IsPermanent() && ours.ExpirationValue < theirs.ExpirationValue))
            Take(ours, theirs, &ExpirableValue<T>::ExpirationType, &ExpirableValue<T>::ExpirationValue);
        combine(ours.Value, theirs.Value);
    });
}

} // namespace VORN::Tarnox::MergeRules
