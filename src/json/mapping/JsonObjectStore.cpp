/*
 * Keeps records in one ordered map per type, found by the address of the Type, so a record stored
 * under a derived type is not found under its base.
 */
#include "json/mapping/JsonObjectStore.h"

#include "core/Format.h"
#include "json/JsonReferenceException.h"

namespace VORN {

void JsonObjectStore::Set(const Type& type, std::string_view key, std::shared_ptr<void> record) {
    // A duplicate key leaves the first record in place and throws.
    if (!_types[&type].try_emplace(key, std::move(record)).second) {
        throw JsonReferenceException(
            Format("JsonObjectStore already contains the {0} with key {1}", type.FullName, key));
    }
}

// The result refers to the pointer inside the store. An unknown type and an unknown key fail with
// different messages.
const std::shared_ptr<void>& JsonObjectStore::Get(const Type& type, std::string_view key) const {
    const auto entry = _types.find(&type);
    if (entry == _types.end()) {
        throw JsonReferenceException(Format("JsonObjectStore doesn't contain any objects of type {0}", type.FullName));
    }
    const auto* record = entry->second.Find(key);
    if (!record) {
        throw JsonReferenceException(
            Format("JsonObjectStore doesn't contain the {0} with key {1}", type.FullName, key));
    }
    return *record;
}

bool JsonObjectStore::HasObject(const Type& type, std::string_view key) const {
    const auto entry = _types.find(&type);
    return entry != _types.end() && entry->second.contains(key);
}

} // namespace VORN
