/*
 * Changes and reads the tutorial's saved progress. The mutators store their values first and call
 * NotifyChanges last, so whoever it tells finds the flags and the time in step.
 */
#include "records/run/TutorialModel.h"

#include "core/Reflect.h"
#include "records/AppCore.h"
#include "records/time/AppTime.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

DateTime TutorialModel::GetTutorialCompletionTime() const {
    // Before completion the stored time may be the start of a replay, so it cannot be returned as
    // a completion time.
    return RunTutorialCompleted ? TutorialCompletionTime : AppCore::Time().ClientTime();
}

void TutorialModel::MarkTutorialAsCompleted(DateTime time) {
    TutorialCompletionTime = time;
    RunTutorialCompleted = true;
    NotifyChanges();
}

void TutorialModel::SetHoverboardAllowed(bool value) {
    HoverboardAllowed = value;
    NotifyChanges();
}

void TutorialModel::SetFinalHoverboardNudgeShown(bool value) {
    FinalHoverboardNudgeShown = value;
    NotifyChanges();
}

void TutorialModel::Override(DateTime time, bool done) {
    TutorialCompletionTime = time;
    // One value drives all three flags: true skips to the end, false starts over with the board
    // disallowed and the reminder unseen.
    RunTutorialCompleted = HoverboardAllowed = FinalHoverboardNudgeShown = done;
    NotifyChanges();
}

VORN_REFLECT(TutorialModel, ModelBase) {
    // These names are the saved keys; renaming one would orphan progress already stored under it.
    FIELD(RunTutorialCompleted, SerializedAs("runTutorialCompleted"));
    FIELD(TutorialCompletionTime, SerializedAs("tutorialCompletionTime"));
    FIELD(HoverboardAllowed, SerializedAs("hoverboardAllowed"));
    FIELD(FinalHoverboardNudgeShown, SerializedAs("finalHoverboardNudgeShown"));
}

} // namespace VORN::Tarnox
