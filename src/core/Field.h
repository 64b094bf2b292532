#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Attributed.h"

namespace VORN {

struct Type;

struct Field : Attributed {
    std::string_view Name;
    const Type* ValueType = nullptr;
    const Type* DeclaringType = nullptr;
    int32_t Offset = 0;            ///< Within the type whose list holds this field.
    bool Serialized = true;        ///< False when marked `NotSerialized`.
    void* StaticAddress = nullptr; ///< Set for a static field.

    bool IsStatic() const { return StaticAddress != nullptr; }
    bool IsPublic() const { return !Name.starts_with('_'); }
    void* Address(void* instance) const {
        return StaticAddress ? StaticAddress : static_cast<char*>(instance) + Offset;
    }
    const void* Address(const void* instance) const { return Address(const_cast<void*>(instance)); }
};

} // namespace VORN
