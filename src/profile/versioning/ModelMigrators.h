#pragma once

#include "profile/versioning/ModelMigrator.h"
#include "records/profile/ModelBase.h"

#include <unordered_map>

namespace VORN::Tarnox {

template <class TBase, class TOutput>
class TypedModelMigrator : public ModelMigrator {
public:
    using Stored = TBase;

    Shared<ModelBase> Migrate(const ModelBase& baseModel) const final {
        return MigrateInner(dynamic_cast<const TBase&>(baseModel));
    }

protected:
    virtual Shared<TOutput> MigrateInner(const TBase& other) const = 0;
};

/// The migrators by old model type. Filled once, then read from any thread.
class ModelMigrators {
public:
    ModelMigrators();

    /// A model of an old type comes back converted, dirty and with its patch count; any other as it is.
    Shared<ModelBase> Migrate(const Shared<ModelBase>& baseModel) const {
        const auto found = baseModel ? _migrators.find(&baseModel->GetCachedType()) : _migrators.end();
        if (found == _migrators.end())
            return baseModel;
        Shared<ModelBase> migrated = found->second->Migrate(*baseModel);
        migrated->Dirty = true;
        migrated->Patch = baseModel->Patch;
        return migrated;
    }

private:
    template <class... Migrators>
    void Add() {
        (_migrators.emplace(&TypeOf<typename Migrators::Stored>(), std::make_unique<Migrators>()), ...);
    }

    std::unordered_map<const Type*, std::unique_ptr<ModelMigrator>> _migrators;
};

} // namespace VORN::Tarnox
