/*
 * Describes the sample model, listing its fields for reflection.
 */
#include "json/schema/ExampleDataModel.h"
#include "core/Reflect.h"

namespace VORN {

VORN_REFLECT(ExampleDataModel) {
    FIELDS(Title, Number, CompositeDudeHolder, DudeReference, NamedThings);
}

} // namespace VORN
