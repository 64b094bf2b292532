#pragma once

#include "json/mapping/JsonFieldInfo.h"

namespace VORN {

/// A field whose value is a file of its own, waiting for the JsonFileSerializer.
struct SubtreeFileReference {
    std::string Filename;
    /// The record that has the field.
    std::shared_ptr<void> SubObject;
    const JsonFieldInfo* Field = nullptr;
};

} // namespace VORN
