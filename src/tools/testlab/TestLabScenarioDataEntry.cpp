/*
 * Maps an entry to its JSON names, which differ from the C++ ones: Name is written as "key".
 */
#include "tools/testlab/TestLabScenarioDataEntry.h"

#include "core/Reflect.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(TestLabScenarioDataEntry) {
    FIELD(Name, SerializedAs("key"));
    // Markers and analytics events have the value 0, so they appear with a key and a timestamp
    // only.
    FIELD(Value, SerializedAs("value"), IgnoreIfDefault());
    FIELD(Timestamp, SerializedAs("timestamp"));
}

} // namespace VORN::Tarnox
