#pragma once

#include "engine/scene/Object.h"

namespace VORN {

/// An asset that is known by its name: two of one name are equal. Asset ids are unique, so comparing the `Ref`s of
/// loaded assets gives the same answer.
class NamedAsset : public DataAsset {
public:
    /// The name that it had when first asked.
    const std::string& CachedName() const;

    bool operator==(const NamedAsset& other) const { return CachedName() == other.CachedName(); }
    /// Two absent assets are equal too.
    static bool Equals(const NamedAsset* a, const NamedAsset* b) { return a && b ? *a == *b : a == b; }

private:
    mutable std::string _cacheName;
};

} // namespace VORN

template <>
struct std::hash<VORN::NamedAsset> {
    size_t operator()(const VORN::NamedAsset& asset) const { return std::hash<std::string>()(asset.CachedName()); }
};
