#pragma once

#include "engine/scene/Object.h"

#include <unordered_map>

namespace VORN {

/// Copies described fields between objects. A reference to an object that was paired goes to its twin; all other
/// references are shared. Records held by `Shared` are copied too.
class Cloner {
public:
    /// A default-made object of `original`'s type. Throws when that type is not described.
    static std::shared_ptr<Object> CreateLike(Object& original);
    static std::shared_ptr<Object> Create(const Type& type);

    /// `twin` has the same type as `original`.
    void Pair(Object& original, Object& twin);
    void CopyFields(Object& from, Object& to) const;

    /// A deep copy of a described record, of its dynamic type.
    template <class T>
    static Shared<T> CopyOf(Shared<T> record) {
        Shared<T> copy;
        Cloner().Copy(TypeOf<Shared<T>>(), &record, &copy);
        return copy;
    }

private:
    void Copy(const Type& type, void* from, void* to) const;
    void CopyRecord(const Type& type, void* from, void* to) const;
    RefBase Remapped(const Type& target, const RefBase& reference) const;

    std::unordered_map<const void*, Object*> _twins; ///< By the original's most derived address.
};

} // namespace VORN
