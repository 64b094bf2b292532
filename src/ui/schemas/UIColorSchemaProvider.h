#pragma once

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/scene/Component.h"
#include "ui/schemas/ColorSchemas.h"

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

template <class T>
class TypedColorSchemaGroup : public UIColorSchemaGroup {
public:
    static void Describe(TypeBuilder<TypedColorSchemaGroup>& type) {
        type.template Base<UIColorSchemaGroup>().Abstract();
        FIELDS(_schemas, _defaultSchemas);
    }

    const Type& GetSchemaType() const override { return TypeOf<T>(); }
    void AddSchema(Shared<UIColorSchema> schema, bool asDefault) override {
        if (Shared<T> typed = schema.As<T>())
            return (asDefault ? _defaultSchemas : _schemas).push_back(std::move(typed));
        const UIColorSchema& other = *schema;
        EngineLog::Error("Trying to add a schema of the wrong type. Should be T instead of " +
                         Demangle(typeid(other).name()));
    }

private:
    std::vector<Shared<UIColorSchema>> List(bool defaults) const override {
        const std::vector<Shared<T>>& list = defaults ? _defaultSchemas : _schemas;
        return {list.begin(), list.end()};
    }

    std::vector<Shared<T>> _schemas;
    std::vector<Shared<T>> _defaultSchemas;
};

class ChallengeWidgetColorSchemaGroup : public TypedColorSchemaGroup<ChallengeWidgetColorSchema> {};
class CalendarWidgetColorSchemaGroup : public TypedColorSchemaGroup<CalendarWidgetColorSchema> {};
class CurrencySaleWidgetColorSchemaGroup : public TypedColorSchemaGroup<CurrencySaleWidgetColorSchema> {};
class PromotionWidgetColorSchemaGroup : public TypedColorSchemaGroup<PromotionMixedContentWidgetColorSchema> {};
class PromotionWidgetSingleItemColorSchemaGroup : public TypedColorSchemaGroup<PromotionSingleItemWidgetColorSchema> {};
class ModularBackgroundColorSchemaGroup : public TypedColorSchemaGroup<ModularBackgroundColorSchema> {};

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

/// On the UI root, as `UIManager::Schemas`.
class UIColorSchemaProvider : public Component {
public:
    Shared<UIColorSchema> Get(std::string_view id, const Type& schemaType) const {
        return Schemas->Get(id, schemaType);
    }
    template <class T>
    Shared<T> Get(std::string_view id) const {
        return Get(id, TypeOf<T>()).template As<T>();
    }
    std::vector<std::string> GetAllSchemaIDs() const { return Schemas->GetAllSchemaIDs(); }
    template <class T>
    std::vector<std::string> GetGroupSchemas() const {
        return Schemas->GetGroupSchemas(TypeOf<T>());
    }
    void SetSchemas(Ref<UIColorSchemaCollection> schemas) { Schemas = std::move(schemas); }

    Ref<UIColorSchemaCollection> Schemas;
};

} // namespace VORN::Tarnox
