#pragma once

#include "profile/versioning/ModelPatcher.h"
#include "records/profile/ModelBase.h"

#include <unordered_map>

namespace VORN::Tarnox {

class IProfileAccount;

template <class TOutput>
class TypedModelPatcher : public ModelPatcher {
public:
    using Model = TOutput;

    void ApplyPatches(ModelBase& baseModel) const final { ApplyPatchesInner(dynamic_cast<TOutput&>(baseModel)); }

protected:
    virtual void ApplyPatchesInner(TOutput& model) const = 0;
};

/// Every model's patches. A model stores how many of its own it has had, so a new patch goes to the end of its group.
class ModelPatchers {
public:
    /// Some patches ask the account.
    explicit ModelPatchers(const IProfileAccount& account);

    /// The number of patches of that type, which is what a new model starts with.
    int GetLatest(const Type& type) const;
    /// Applies the patches that the model has not had yet.
    void Patch(ModelBase& source) const;

private:
    using ModelPatchGroup = std::vector<std::unique_ptr<ModelPatcher>>;

    template <class... Patchers>
    void Add(std::unique_ptr<Patchers>... patchers) {
        (_patchers[&TypeOf<typename Patchers::Model>()].push_back(std::move(patchers)), ...);
    }

    std::unordered_map<const Type*, ModelPatchGroup> _patchers;
};

} // namespace VORN::Tarnox
