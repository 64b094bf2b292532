/*
 * Fills the revive_offered event with what the player was offered, what was chosen, and the hint
 * shown beside the offer. Its values come entirely from the arguments, so no profile or manager
 * has to be ready.
 */
#include "runner/analytics/ReviveOfferedEvent.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "records/powers/ReviveChoiceInfo.h"
#include "runner/analytics/RunEventParameters.h"

namespace VORN::Tarnox {

// Repeats the enumerators declared in the header; a hint type added there must be added here too.
VORN_ENUM(ReviveHintType, None, HighScore, DailyChallenge, CoinMeter, CityChallege);

using namespace RunEventParameters;

AnalyticsDataEvent& ReviveOfferedEvent::Configure(const ReviveChoiceInfo& choiceInfo, int currentGameNumber,
                                                  int runNumber, bool hasReviveHint, ReviveHintType reviveHintType,
                                                  int64_t reviveHintValue) {
    // The offer flags are sent as text, but communication_offered goes as a bool. Bonus items
    // appear twice, as a count and as one joined id: items x and y give 2 and "x_y".
    return Clear()
        .AddParameter(Keys::GameNumber, currentGameNumber)
        .AddParameter(Keys::RunNumber, runNumber)
        .AddParameter("revived", ToText(choiceInfo.Revived))
        .AddParameter("revive_choice", choiceInfo.Choice)
        .AddParameter("key_revive_offered", ToText(choiceInfo.KeyReviveOffered))
        .AddParameter("ad_revive_offered", ToText(choiceInfo.AdReviveOffered))
        .AddParameter("bonus_revive_offered", ToText(choiceInfo.BonusReviveOffered))
        .AddParameter("communication_offered", hasReviveHint)
        .AddParameter("communication_type", reviveHintType)
        .AddParameter("communication_value", reviveHintValue)
        .AddParameter("revival_bonus", choiceInfo.BonusReviveId)
        .AddParameter("bonus_number", choiceInfo.ChoiceNumber)
        .AddParameter("bonus_item_count", choiceInfo.AllBonusItems.size())
        .AddParameter("bundle_id", Join(choiceInfo.AllBonusItems, "_"));
}

} // namespace VORN::Tarnox
