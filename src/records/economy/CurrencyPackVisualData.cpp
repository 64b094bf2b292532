#include "records/economy/CurrencyPackVisualData.h"
#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(CurrencyPackVisualData) {
    FIELD(IconId, SerializedAs("iconId"));
    FIELD(ModelId, SerializedAs("modelId"));
    FIELD(Min, SerializedAs("min"));
    FIELD(Max, SerializedAs("max"));
}

} // namespace VORN::Tarnox
