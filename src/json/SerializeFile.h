#pragma once

#include "json/JsonFieldInfoModifierAttribute.h"

#include <string>
#include <utility>

namespace VORN {

struct JsonFieldInfo;

/// The field's record is a file of its own; only JsonFileSerializer can read and write its owner.
struct SerializeFile : JsonFieldInfoModifierAttribute {
    explicit SerializeFile(std::string serializedFilename) : SerializedFilename(std::move(serializedFilename)) {}
    void ModifyFieldInfo(JsonFieldInfo& fieldInfo) const override;

    std::string SerializedFilename;
};

} // namespace VORN
