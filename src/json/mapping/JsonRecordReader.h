#pragma once

#include "json/mapping/JsonRecordWalker.h"

namespace VORN {

/// The rules by which a tree becomes typed values. Every value is read straight into its final place, because the
/// context holds on to records until the batch ends.
class JsonRecordReader : public JsonRecordWalker {
public:
    using JsonRecordWalker::JsonRecordWalker;

    /// A list may be written as the text "a, b, c", or as its only item.
    static JsonList SplitAtCommas(const JsonValue& json);

    /// Null leaves `target` as it is.
    void RecursiveReadValue(Instance target, const JsonValue& json) const;
    /// A new value of `type`; null for null.
    std::shared_ptr<void> ReadShared(const Type& type, const JsonValue& json) const;
    /// Fills the fields that `json` names and leaves the others.
    void ReadFields(Instance record, const JsonDict& json) const;
    /// Like RecursiveReadValue, but records are named by their keys and come from the object store.
    void ReadReference(Instance target, const JsonValue& json) const;

private:
    using ItemReader = void (JsonRecordReader::*)(Instance, const JsonValue&) const;

    void RecursiveReadObject(Instance record, const JsonValue& json) const;
    /// False when `target` is no optional, list or map.
    bool ReadContainer(Instance target, const JsonValue& json, ItemReader readItem) const;
    void ReadList(Instance list, const JsonList& items, ItemReader readItem) const;
    void ReadMap(Instance map, const JsonDict& members, ItemReader readItem) const;
    bool DictionaryResolveKey(Instance key, const std::string& name) const;
};

} // namespace VORN
