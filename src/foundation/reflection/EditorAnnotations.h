#pragma once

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

struct SectionHeaderAttribute : Attribute {
    static constexpr int SizeH1 = 18;
    static constexpr int SizeH2 = 16;
    static constexpr int SizeH3 = 12;
    static constexpr int SizeDefault = SizeH3;

    explicit SectionHeaderAttribute(std::string text, int size = SizeDefault) : Text(std::move(text)), Size(size) {}

    std::string Text;
    int Size;
};

struct InspectorReadOnlyAttribute : Attribute {};

/// Edit the field as a range within these bounds.
struct MinMaxSliderAttribute : Attribute {
    MinMaxSliderAttribute(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

/// Offer only the types that derive from a base, or that carry an attribute.
struct LimitTypeSelectionAttribute : Attribute {
    explicit LimitTypeSelectionAttribute(const Type& baseType)
        : _applies([&baseType](const Type& type) { return type.IsA(baseType); }) {}
    template <std::derived_from<Attribute> A>
    explicit LimitTypeSelectionAttribute(std::type_identity<A>)
        : _applies([](const Type& type) { return type.FindInherited<A>() != nullptr; }) {}

    std::vector<const Type*> GetApplicableTypes() const;

private:
    std::function<bool(const Type&)> _applies;
};

/// Offer the assets that pass these filters.
struct AssetPopupAttribute : Attribute {
    std::string Type;
    std::string Namespace;
    std::string PathContains;
    bool HasNoneOption = true;
};

struct AssetSafeDeleteAttribute : Attribute {
    bool IsEnabled = true;
};

struct AssetUniqueNameAttribute : Attribute {
    bool IsEnabled = true;
};

/// Offer only these texts.
struct StringInList : Attribute {
    explicit StringInList(std::vector<std::string> list) : List(std::move(list)) {}
    explicit StringInList(std::vector<std::string> (*provide)()) : List(provide()) {}

    std::vector<std::string> List;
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
