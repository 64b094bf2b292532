#pragma once

#include "core/Attributed.h"
#include "core/Type.h"

#include <optional>
#include <string>

namespace VORN::Tarnox {

class AssetCollectionBase;

/// Marks a text field whose value is the name of an asset in a collection, so that tools offer the collection's names
/// to pick from. For tools only.
struct AssetCollectionPopupAttribute : Attribute {
    /// `parentFolder`: where the tools look for the collection, or anywhere when absent.
    AssetCollectionPopupAttribute(const Type& collectionType, std::string collectionName,
                                  std::optional<std::string> parentFolder = std::nullopt, bool allowNull = false)
        : CollectionType(&collectionType), CollectionName(std::move(collectionName)),
          ParentFolder(std::move(parentFolder)), AllowNull(allowNull) {}

    /// The collection itself, which only the tools find: always null in the game.
    const AssetCollectionBase* GetLoader() const { return nullptr; }

    const Type* CollectionType;
    std::string CollectionName;
    std::optional<std::string> ParentFolder;
    bool AllowNull; ///< Whether "none" is offered beside the names.
};

} // namespace VORN::Tarnox
