#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/input/EventSystem.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/screens/WorldTourEventWidget.h"
#include "platform/Input.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/time/AppTime.h"
#include "json/JsonApi.h"

#include <algorithm>

// The commands that put a held challenge in the state a world tour card shows.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

ChallengeInstanceData& Held(Line line) {
    const Shared<ChallengeInstanceData> instance = AppManagers::Challenges().GetChallenge(line.Words[0]);
    if (!instance)
        throw DriveException("no challenge " + line.Words[0] + " is held");
    return *instance;
}

/// The tiers' states in order, as numbers (0 locked, 1 unclaimed, 10 claimed); the tiers not named stay.
void Tiers(Line line) {
    ChallengeInstanceData& challenge = Held(line);
    for (size_t index = 1; index < line.Words.size() && index - 1 < challenge.RewardTiers.size(); ++index)
        challenge.RewardTiers[index - 1]->State = static_cast<RewardState>(line.Int(index));
    AppManagers::Challenges().OnUpdateChallengeNotifications.Raise();
}

/// Moves its start that many hours before now, so that its stages open by their hours.
void Started(Line line) {
    Held(line).StartDate = AppCore::Time().ClientLocalTime().AddHours(-line.Number(1));
}

/// Asks for that base score multiplier before the player may enter.
void Lock(Line line) {
    ChallengeInstanceData& challenge = Held(line);
    if (!challenge.Requirements)
        challenge.Requirements = New<ChallengeRequirements>();
    challenge.Requirements->Access = JsonApi::Deserialize<RequirementsCollection>(
        R"({"data": [{"type": "BaseMultiplier", "operator": "GreaterEqual", "value": ")" + std::to_string(line.Int(1)) +
        R"("}]})");
}

/// Taps the named button of that challenge's world tour card, as a finger would; the other cards share its names.
void TapCard(Line line) {
    const std::vector<Ref<WorldTourEventWidget>> cards = Scene::FindComponents<WorldTourEventWidget>();
    const auto shows = [&](const Transform& transform) {
        return std::ranges::any_of(cards, [&](const Ref<WorldTourEventWidget>& card) {
            return card->Challenge() && card->Challenge()->ChallengeID == line.Words[0] &&
                   transform.IsChildOf(&card->GetTransform());
        });
    };
    for (const VisibleObject& object : EventSystem::VisibleObjects()) {
        if (object.Name != line.Words[1] || !shows(object.Object->GetTransform()))
            continue;
        const Vec2 centre = object.ScreenRect.Center();
        const Ref<Graphic> hit = EventSystem::Raycast(centre);
        if (!hit || !hit->GetTransform().IsChildOf(&object.Object->GetTransform()))
            throw DriveException(line.Words[1] + " of " + line.Words[0] + " is covered");
        Input::QueuePointerDown(centre);
        Input::QueuePointerUp(centre);
        line.Game.DeliverInput();
        return;
    }
    throw DriveException(line.Words[1] + " of " + line.Words[0] + " is not on the screen");
}

const ScriptCommand commands[] = {
    {"tap-card ID NAME", &TapCard},
    {"challenge-tiers ID STATE...", &Tiers},
    {"challenge-started ID HOURS", &Started},
    {"challenge-lock ID MULTIPLIER", &Lock},
};

} // namespace
} // namespace VORN::Tarnox
