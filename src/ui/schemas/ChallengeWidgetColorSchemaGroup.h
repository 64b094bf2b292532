/*
 * Stores schemas of one type T in two lists, normal and default, behind the untyped
 * UIColorSchemaGroup interface. AddSchema narrows a schema to T on the way in, and List widens the
 * stored ones again on the way out.
 */
#pragma once

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/scene/Component.h"
#include "ui/schemas/ChallengeWidgetColorSchema.h"
#include "ui/schemas/UIColorSchema.h"
#include "ui/schemas/UIColorSchemaGroup.h"

namespace VORN::Tarnox {

template <class T>
class TypedColorSchemaGroup : public UIColorSchemaGroup {
public:
    // Reflection of both lists is described here once for any T, which is why the concrete groups
    // can have an empty reflect body.
    static void Describe(TypeBuilder<TypedColorSchemaGroup>& type) {
        type.template Base<UIColorSchemaGroup>().Abstract();
        FIELDS(_schemas, _defaultSchemas);
    }

    const Type& GetSchemaType() const override { return TypeOf<T>(); }
    void AddSchema(Shared<UIColorSchema> schema, bool asDefault) override {
        if (Shared<T> typed = schema.As<T>())
            return (asDefault ? _defaultSchemas : _schemas).push_back(std::move(typed));
        // typeid on a reference to a polymorphic object gives its real type, so the log names what
        // was passed in. The schema is not stored.
        const UIColorSchema& other = *schema;
        EngineLog::Error("Trying to add a schema of the wrong type. Should be T instead of " +
                         Demangle(typeid(other).name()));
    }

private:
    std::vector<Shared<UIColorSchema>> List(bool defaults) const override {
        const std::vector<Shared<T>>& list = defaults ? _defaultSchemas : _schemas;
        // The range constructor converts each Shared<T> to the base type. The caller gets a new
        // vector, so adding to it does not change the group.
        return {list.begin(), list.end()};
    }

    std::vector<Shared<T>> _schemas;
    std::vector<Shared<T>> _defaultSchemas;
};

class ChallengeWidgetColorSchemaGroup : public TypedColorSchemaGroup<ChallengeWidgetColorSchema> {};

} // namespace VORN::Tarnox
