/*
 * Registers both angles as required, under the keys "xCoordinate" and "yCoordinate" instead of the
 * short member names.
 */
#include "records/events/AngleCoordinatesData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(AngleCoordinatesData) {
    FIELD(X, SerializedAs("xCoordinate"), RequiredAttribute());
    FIELD(Y, SerializedAs("yCoordinate"), RequiredAttribute());
}

} // namespace VORN::Tarnox
