/*
 * Tracks how far the player is in a character hunt: a name index, a letter index within that name,
 * and a first-in, first-out queue of rewards still to show. The methods that step or queue call
 * NotifyChanges themselves, while OverrideWith leaves that to its caller.
 */
#include "records/events/CharacterHuntModel.h"

#include "core/Reflect.h"
#include "records/events/WordHuntModel.h"
#include "json/SerializedAs.h"

#include <algorithm>

namespace VORN::Tarnox {

void CharacterHuntModel::IncrementLetterIndex() {
    ++CurrentLetterIndex;
    NotifyChanges();
}

void CharacterHuntModel::IncrementWordIndex(int cap) {
    // With cap 3, index 2 moves to 3 and its letters restart at 0; a further call finds next equal
    // to 3 and keeps the letters. HasCompletedPreviousCharacter is not touched here, so the caller
    // has to set it.
    if (const int next = std::min(cap, CurrentWordIndex + 1); next != CurrentWordIndex) {
        CurrentWordIndex = next;
        CurrentLetterIndex = 0;
    }
    NotifyChanges();
}

void CharacterHuntModel::AddPendingCharacterRewards(int value) {
    PendingCharacterRewards.push_back(value);
    NotifyChanges();
}

void CharacterHuntModel::ClearPendingcharacterRewards() {
    PendingCharacterRewards.clear();
    NotifyChanges();
}

int CharacterHuntModel::PeekNextPendingCharacterReward() const {
    // Position 0 is a valid reward, hence -1 for an empty queue.
    return PendingCharacterRewards.empty() ? -1 : PendingCharacterRewards.front();
}

int CharacterHuntModel::DequeueNextPendingCharacterReward() {
    const int position = PeekNextPendingCharacterReward();
    // Erasing begin() of an empty vector is undefined, so the -1 case must skip it.
    if (!PendingCharacterRewards.empty())
        PendingCharacterRewards.erase(PendingCharacterRewards.begin());
    NotifyChanges();
    return position;
}

Shared<WordHuntModel> CharacterHuntModel::ToWordHuntModel() const {
    const auto model = New<WordHuntModel>();
    // Only the letter index carries over; the new model's other fields keep their defaults.
    model->CurrentLetterIndex = CurrentLetterIndex;
    return model;
}

void CharacterHuntModel::OverrideWith(const CharacterHuntModel& model) {
    // Fields are copied one by one, so a newly added field needs its own line here.
    CurrentEventStart = model.CurrentEventStart;
    CurrentWordIndex = model.CurrentWordIndex;
    CurrentLetterIndex = model.CurrentLetterIndex;
    HasCompletedPreviousCharacter = model.HasCompletedPreviousCharacter;
    PendingCharacterRewards = model.PendingCharacterRewards;
}

VORN_REFLECT(CharacterHuntModel, ModelBase) {
    FIELD(CurrentEventStart, SerializedAs("currentEventStart"));
    FIELD(CurrentWordIndex, SerializedAs("currentWordIndex"));
    FIELD(CurrentLetterIndex, SerializedAs("currentLetterIndex"));
    FIELD(HasCompletedPreviousCharacter, SerializedAs("hasCompletedPrevious"));
    FIELD(PendingCharacterRewards, SerializedAs("pendingCharacterRewards"));
}

} // namespace VORN::Tarnox
