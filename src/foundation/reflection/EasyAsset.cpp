/*
 * Supports data-editing tools with a check for null handles in a type's static fields and a
 * formatter for menu paths.
 */
#include "foundation/reflection/EasyAsset.h"

#include "core/Text.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/reflection/ReflectionWrapper.h"

namespace VORN {

void AssetVerificationHelper::VerifyAssetFields(const Type& type) {
    for (const Field* field : ReflectionWrapper::GetFields(type, BindingFlags::Public | BindingFlags::Static)) {
        const Type& held = *field->ValueType;
        // A Ref is tested by its address and a Shared through its type's operations; fields of
        // other kinds pass unreported.
        if ((held.Kind == TypeKind::Ref && !static_cast<const RefBase*>(field->StaticAddress)->Address()) ||
            (held.Kind == TypeKind::Shared && !held.Ops->GetShared(field->StaticAddress))) {
            AppLegacyLoggers::Instance().Utilities.ErrorFormat("Field {0} was found to be null", field->Name);
        }
    }
}

std::string EditorMenuItemUtility::ConvertToMenuPathWithArrows(std::string_view path) {
    // Either slash separates, so "A/B\C" gives "A->B->C".
    return Join(SplitAny(path, "/\\"), "->");
}

} // namespace VORN
