#pragma once

#include "core/Attributed.h"
#include "core/Type.h"

// Hints in descriptions for tools that edit data, and such tools' helpers. The game does not read them.

namespace VORN {

/// On an asset type: how to offer it in a menu.
struct EasyAsset : Attribute {
    explicit EasyAsset(std::string displayName = {}) : DisplayName(std::move(displayName)) {}

    std::string DisplayName;
    std::string FileName;
    int Priority = 0;
};

namespace AssetVerificationHelper {

/// Logs an error for each described public static `Ref` or `Shared` of the type that is null.
void VerifyAssetFields(const Type& type);
template <class T>
void VerifyAssetFields() {
    VerifyAssetFields(TypeOf<T>());
}

} // namespace AssetVerificationHelper

namespace EditorMenuItemUtility {

/// "Tools/Pools" gives "Tools->Pools".
std::string ConvertToMenuPathWithArrows(std::string_view path);

} // namespace EditorMenuItemUtility

} // namespace VORN
