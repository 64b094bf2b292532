#pragma once

#include "records/profile/ModelBase.h"

#include <unordered_map>

namespace VORN::Tarnox {

/// The state of the game when a merge starts.
struct MergeGameSnapshot {
    VORN::DateTime DateTime;
    std::string CurrentSeasonHuntId; ///< Empty when no hunt is on.
};

/// Folds the cloud's copy of a model into the device's, in place and without announcing it. Entries that are taken
/// from the cloud's copy are shared with it, not copied.
class ModelMerger {
public:
    virtual ~ModelMerger() = default;
    virtual void Merge(ModelBase& source, const ModelBase& otherModel, const MergeGameSnapshot& gameSnapshot) const = 0;
};

template <class TBase>
class TypedModelMerger : public ModelMerger {
public:
    using Model = TBase;

    void Merge(ModelBase& source, const ModelBase& otherModel, const MergeGameSnapshot& gameSnapshot) const final {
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
