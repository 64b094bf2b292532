#pragma once

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Type.h"

namespace VORN::Tarnox {

/// Base of the profile's models, each of which is saved as a file of its own. A model changes only through its own
/// operations, which end with `NotifyChanges` or `MarkAsDirty`. Its profile owns it. Main thread only.
class ModelBase : public std::enable_shared_from_this<ModelBase> {
public:
    virtual ~ModelBase() = default;

    /// The model's key in the cloud document.
    virtual std::string_view Identifier() const = 0;
    /// Its file in the profile folder; empty for an older shape that is only read.
    virtual std::string_view FileName() const = 0;

    /// Has the model saved soon.
    void NotifyChanges();
    /// Has the model saved at the next save point.
    void MarkAsDirty() { Dirty = true; }
    /// The dynamic type, by which streamers, migrators, patchers and mergers find the model.
    const Type& GetCachedType() const;

    Event<ModelBase&> OnChanged;
    /// When the file was last written; set on every save. Every model file carries it, as its stored form says; the
    /// game decides nothing by it.
    DateTime LastSaved;
    /// How many of this model's patches have been applied; a lower one has the rest applied at load, a higher none.
    int Patch = 0;
    bool Dirty = false; ///< It holds changes that are not yet on disk.

private:
    mutable const Type* _cachedType = nullptr;
};

} // namespace VORN::Tarnox
