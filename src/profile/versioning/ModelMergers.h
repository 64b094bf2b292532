/*
 * Picks a merger by the exact type of the cloud's copy and lets it change the device's model in
 * place; a model whose type has no entry stays as it was. The table is keyed by the address of the
 * Type object, so a merger registered for a base class is not found for a derived one.
 */
#pragma once

#include "profile/versioning/MergeGameSnapshot.h"
#include "profile/versioning/ModelMerger.h"
#include "records/profile/ModelBase.h"

#include <unordered_map>

namespace VORN::Tarnox {

template <class TBase>
class TypedModelMerger : public ModelMerger {
public:
    using Model = TBase;

    void Merge(ModelBase& source, const ModelBase& otherModel, const MergeGameSnapshot& gameSnapshot) const final {
        // Both casts are to references, so a model of another type throws std::bad_cast here.
        MergeInner(dynamic_cast<TBase&>(source), dynamic_cast<const TBase&>(otherModel), gameSnapshot);
    }

protected:
    virtual void MergeInner(TBase& source, const TBase& other, const MergeGameSnapshot& gameSnapshot) const = 0;
};

/// The merger of every model but the run's wallet, which belongs to this device alone.
class ModelMergers {
public:
    ModelMergers();

    void Merge(ModelBase& source, const ModelBase& otherModel, const MergeGameSnapshot& gameSnapshot) const {
        if (const auto found = _mergers.find(&otherModel.GetCachedType()); found != _mergers.end())
            found->second->Merge(source, otherModel, gameSnapshot);
    }

private:
    template <class... Mergers>
    void Add() {
        (_mergers.emplace(&TypeOf<typename Mergers::Model>(), std::make_unique<Mergers>()), ...);
    }
    void AddPlayerMergers();
    void AddEventMergers();

    std::unordered_map<const Type*, std::unique_ptr<ModelMerger>> _mergers;
};

} // namespace VORN::Tarnox
