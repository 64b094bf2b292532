#pragma once

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferences.h"
#include "records/economy/ProductData.h"

namespace VORN::Tarnox {

/// A named list of products.
struct ProductGroupData {
    const std::string& JsonKey() const { return Id; }
    /// Null for a key that names nothing. A data pass adds promoted and event products to this list.
    std::vector<Shared<ProductData>>& Products() const {
        return KeyReference<ProductData>::GetList(_cacheKey, ProductIds);
    }
    bool ContainsProduct(const Shared<ProductData>& product) const;
    /// Without what a data pass has added.
    Shared<ProductGroupData> Clone() const { return New<ProductGroupData>(*this); }

    std::string Id;                      ///< Unique among the groups; two alike fail the data pass.
    std::string Name;                    ///< A text key.
    std::string Subtitle;                ///< A text key.
    std::vector<std::string> ProductIds; ///< Required; product ids, in order. An unknown one leaves a null in the list.

private:
    ReferenceCacheKey _cacheKey;
};

} // namespace VORN::Tarnox
