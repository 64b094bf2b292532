/*
 * Flags changed models, looks up their dynamic type and stores the fields they share.
 */
#include "records/profile/ModelBase.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

void ModelBase::NotifyChanges() {
    Dirty = true;
    OnChanged.Raise(*this);
}

const Type& ModelBase::GetCachedType() const {
    // Looked up on first use; inside this base's constructor the dynamic type would still be
    // `ModelBase`.
    if (!_cachedType)
        _cachedType = TypeOf<ModelBase>().MostDerived(const_cast<ModelBase*>(this)).ValueType;
    return *_cachedType;
}

VORN_REFLECT(ModelBase) {
    FIELD(LastSaved, SerializedAs("lastSaved"));
    FIELD(Patch, SerializedAs("patchVersion"));
}

} // namespace VORN::Tarnox
