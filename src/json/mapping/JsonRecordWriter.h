#pragma once

#include "json/mapping/JsonRecordWalker.h"

namespace VORN {

/// The rules by which typed values become a tree.
class JsonRecordWriter : public JsonRecordWalker {
public:
    using JsonRecordWalker::JsonRecordWalker;

    /// The options of `field` apply to the value and to all items in it, down to the next record.
    JsonValue RecursiveWriteValue(Instance value, const JsonFieldInfo& field = {}) const;
    /// Writes the fields of exactly the given type.
    JsonDict WriteFields(Instance record) const;

private:
    JsonValue RecursiveWriteObject(Instance record) const;
    JsonValue WriteCustom(Instance value) const;
    JsonValue WriteReference(Instance record, const JsonFieldInfo& field) const;
    JsonList WriteList(Instance list, const JsonFieldInfo& field) const;
    JsonDict WriteMap(Instance map, const JsonFieldInfo& field) const;
};

} // namespace VORN
