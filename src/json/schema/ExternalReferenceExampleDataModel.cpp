/*
 * Describes the sample model, listing both fields for reflection.
 */
#include "json/schema/ExternalReferenceExampleDataModel.h"
#include "core/Reflect.h"

namespace VORN {

VORN_REFLECT(ExternalReferenceExampleDataModel) {
    FIELDS(DudeReference, ManyStrings);
}

} // namespace VORN
