#pragma once

namespace VORN {

struct Type;

/// A value's address together with its type.
struct Instance {
    const Type* ValueType = nullptr;
    void* Address = nullptr;
};

} // namespace VORN
