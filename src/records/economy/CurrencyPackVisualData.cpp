/*
 * Maps a currency pack's icon id, model id and range of amounts to JSON.
 */
#include "records/economy/CurrencyPackVisualData.h"
#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(CurrencyPackVisualData) {
    FIELD(IconId, SerializedAs("iconId"));
    FIELD(ModelId, SerializedAs("modelId"));
    FIELD(Min, SerializedAs("min"));
    FIELD(Max, SerializedAs("max"));
}

} // namespace VORN::Tarnox
