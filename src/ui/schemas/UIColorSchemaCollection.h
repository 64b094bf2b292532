#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/schemas/UIColorSchema.h"
#include "ui/schemas/UIColorSchemaGroup.h"

namespace VORN::Tarnox {

/// One group for each type of schema.
class UIColorSchemaCollection : public DataAsset {
public:
    /// Null when there is no such group or id.
    Shared<UIColorSchema> Get(std::string_view id, const Type& schemaType) const;
    /// Null when there is none.
    Ref<UIColorSchemaGroup> GetGroup(const Type& schemaType) const;
    std::vector<std::string> GetGroupSchemas(const Type& schemaType) const;
    /// Group by group.
    std::vector<std::string> GetAllSchemaIDs() const;

    std::vector<Ref<UIColorSchemaGroup>> Groups;
};

} // namespace VORN::Tarnox
