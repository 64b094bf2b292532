#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/schemas/UIColorSchema.h"

namespace VORN::Tarnox {

/// All schemas of one type.
class UIColorSchemaGroup : public DataAsset {
public:
    virtual const Type& GetSchemaType() const = 0;
    /// The group's own type.
    const Type& GetGroupType() const;
    /// Null for an unknown id. Of two with one id, the default one.
    Shared<UIColorSchema> GetSchema(std::string_view id) const;
    Shared<UIColorSchema> GetDefaultSchema(std::string_view id) const;
    /// The defaults first, and each id once.
    std::vector<std::string> GetAllSchemaIDs() const;
    virtual void AddSchema(Shared<UIColorSchema> schema, bool asDefault) = 0;

protected:
    virtual std::vector<Shared<UIColorSchema>> List(bool defaults) const = 0;
};

} // namespace VORN::Tarnox
