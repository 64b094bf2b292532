#include "records/app/RateAppModel.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

void RateAppModel::SetHasRated() {
    HasRated = true;
    NotifyChanges();
}

void RateAppModel::SetNeverAskAgain() {
    NeverAskForRating = true;
    NotifyChanges();
}

void RateAppModel::SetAskAfterRunNumber(int value) {
    AskAfterRunNumber = value;
    NotifyChanges();
}

VORN_REFLECT(RateAppModel, ModelBase) {
    FIELD(AskAfterRunNumber, SerializedAs("askAfterRunNumber"));
    FIELD(HasRated, SerializedAs("hasRated"));
    FIELD(NeverAskForRating, SerializedAs("neverAskForRating"));
}

} // namespace VORN::Tarnox
