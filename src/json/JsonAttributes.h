#pragma once

#include "core/Reflect.h"

#include <string>
#include <utility>

// What a record's .cpp includes to describe itself for JSON; see "A JSON record" in docs/architecture.md.

namespace VORN {

struct JsonFieldInfo;

/// The field's name in JSON, when it differs from its name in C++. Names are case-sensitive.
struct SerializedAs : Attribute {
    explicit SerializedAs(std::string serializeAsName) : SerializeAsName(std::move(serializeAsName)) {}

    std::string SerializeAsName;
};

/// Base of the attributes that change how a field is read or written.
struct JsonFieldInfoModifierAttribute : Attribute {
    virtual void ModifyFieldInfo(JsonFieldInfo& fieldInfo) const = 0;
};

/// Enumerations in this field, also as list items or map keys, are written by name. Reading always takes both forms.
struct EnumAsString : JsonFieldInfoModifierAttribute {
    void ModifyFieldInfo(JsonFieldInfo& fieldInfo) const override;
};

/// The field identifies its record: two records of one type with the same key fail the job.
struct JsonKey : JsonFieldInfoModifierAttribute {
    void ModifyFieldInfo(JsonFieldInfo& fieldInfo) const override;
};

/// The field's `Shared` records are stored elsewhere in the job; here stands only their JsonKey.
struct JsonSerializeKeyOnly : JsonFieldInfoModifierAttribute {
    void ModifyFieldInfo(JsonFieldInfo& fieldInfo) const override;
};

/// The field is not written while it is null, zero, false, empty text or, with EnumAsString, the member 0.
/// An empty list or map is written; make it a `std::optional` to leave it out.
struct IgnoreIfDefault : JsonFieldInfoModifierAttribute {
    void ModifyFieldInfo(JsonFieldInfo& fieldInfo) const override;
};

/// The field's record is a file of its own; only JsonFileSerializer can read and write its owner.
struct SerializeFile : JsonFieldInfoModifierAttribute {
    explicit SerializeFile(std::string serializedFilename) : SerializedFilename(std::move(serializedFilename)) {}
    void ModifyFieldInfo(JsonFieldInfo& fieldInfo) const override;

    std::string SerializedFilename;
};

/// A text of more than `size` UTF-16 units is cut, with an error logged, or fails the write.
struct SerializedSizeLimit : JsonFieldInfoModifierAttribute {
    explicit SerializedSizeLimit(int size, bool failOnLimit = false) : Size(size), FailOnLimit(failOnLimit) {}
    void ModifyFieldInfo(JsonFieldInfo& fieldInfo) const override;

    int Size;
    bool FailOnLimit;
};

} // namespace VORN
