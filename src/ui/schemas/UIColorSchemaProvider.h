/*
 * Gives UI code one place to look schemas up, and passes each request on to the collection it
 * holds. `Schemas` must be set before any lookup, since the calls dereference it unchecked.
 */
#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"
#include "ui/schemas/UIColorSchema.h"
#include "ui/schemas/UIColorSchemaCollection.h"

namespace VORN::Tarnox {

/// On the UI root, as `UIManager::Schemas`.
class UIColorSchemaProvider : public Component {
public:
    Shared<UIColorSchema> Get(std::string_view id, const Type& schemaType) const {
        return Schemas->Get(id, schemaType);
    }
    // Searches the group registered for `T` itself, then casts the result from the base schema to
    // `T`.
    template <class T>
    Shared<T> Get(std::string_view id) const {
        return Get(id, TypeOf<T>()).template As<T>();
    }
    std::vector<std::string> GetAllSchemaIDs() const { return Schemas->GetAllSchemaIDs(); }
    template <class T>
    std::vector<std::string> GetGroupSchemas() const {
        return Schemas->GetGroupSchemas(TypeOf<T>());
    }
    // Later lookups use the new collection; widgets already painted are not repainted from here.
    void SetSchemas(Ref<UIColorSchemaCollection> schemas) { Schemas = std::move(schemas); }

    Ref<UIColorSchemaCollection> Schemas;
};

} // namespace VORN::Tarnox
