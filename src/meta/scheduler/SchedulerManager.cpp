/*
 * Works out when a time slot runs and keeps the watch list that has game data processed at slot
 * changes. A status query first resolves the slot's start, from the slot or from an event in the
 * profile, then tests the window of its duration and, for a repeating slot, the window of a later
 * occurrence. These queries are static and store no result. The manager's changing state is its
 * event handler, which ProcessEvents replaces whole, so a slot observed earlier must be observed
 * again after it.
 */
#include "meta/scheduler/SchedulerManager.h"

#include "content/gamedata/GameDataManager.h"
#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannels.h"
#include "foundation/utilities/DateTimeUtils.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/PromotionData.h"
#include "records/economy/PromotionDataCollection.h"
#include "records/economy/ShopModel.h"
#include "records/events/LiveEventData.h"
#include "records/events/LiveEventDataCollection.h"
#include "records/run/RunStatus.h"
#include "records/run/TutorialModel.h"
#include "records/time/AppTime.h"

namespace VORN::Tarnox {

namespace {

using Frequency = TimeRepetitionFrequency;

const Log& Logger() {
    static const Log log = LogChannels::Engine("SchedulerManager", LogLevel::Error | LogLevel::Warning);
    return log;
}

DateTime Now() {
    return AppCore::Time().ClientTime();
}

/// 0 unless the slot repeats daily or weekly.
int PeriodInDays(const TimeSlotData& slot) {
    const Frequency frequency = slot.RepetitionData ? slot.RepetitionData->Frequency : Frequency::None;
    return frequency == Frequency::Daily ? 1 : frequency == Frequency::Weekly ? 7 : 0;
}

// Both ends count as happening, so a window from 10:00 to 12:00 still runs at 12:00:00 exactly.
TimeSlotStatus Window(DateTime now, DateTime start, TimeSpan duration, int occurrence) {
    return {SchedulerManager::TimeFrameHappening(now, start, start + duration), occurrence, start, start + duration};
}

// Occurrences are numbered from 0, the slot's own start. Number 3 of a weekly slot begins 21 days
// after it, at the same time of day.
TimeSlotStatus PeriodicWindow(DateTime now, DateTime start, const TimeSlotData& slot, int occurrence) {
    return Window(now, start + TimeSpan(occurrence * PeriodInDays(slot), 0, 0, 0), slot.Duration(), occurrence);
}

TimeSlotStatus IfHappening(const TimeSlotStatus& status) {
    return status.Happening ? status : TimeSlotStatus::NotHappening;
}

/// The day of a monthly occurrence; one that the month lacks when it has none.
int DayInMonth(const TimeRepetitionData& repetition, int year, int month) {
    // A fixed day wins over a weekday rule and is not fitted to the month: 31 stays 31 in a month
    // of 30 days, and the caller then finds no date for it.
    if (repetition.DayInMonth >= 1)
        return repetition.DayInMonth;
    if (repetition.WeekDayInMonth == WeekDayInMonth::None)
        return 0;
    // Adding 7 before the remainder keeps the offset between 0 and 6. If the wanted weekday has
    // number 1 and the month begins on number 3, the difference of -2 becomes 5 and the first
    // match is the 6th. Each step of WeekDayInMonth adds a week.
    const int toWeekDay = static_cast<int>(repetition.WeekDay) - static_cast<int>(DateTime(year, month, 1).DayOfWeek());
    const int day = 1 + (toWeekDay + 7) % 7 + 7 * static_cast<int>(repetition.WeekDayInMonth);
    // Only `Last` steps back a week when the day overshoots, as from 34 to 27 in a month of 30
    // days. Any other choice keeps its impossible day, so that month has no occurrence.
    return repetition.WeekDayInMonth == WeekDayInMonth::Last && day > DateTime::DaysInMonth(year, month) ? day - 7
                                                                                                         : day;
}

/// The occurrence of the period that `now` lies in. A monthly or yearly one is given only while it runs.
TimeSlotStatus CurrentPeriod(DateTime now, DateTime start, const TimeSlotData& slot) {
    // Callers must have made sure that `now` is not before `start`. Sixteen days into a weekly
    // slot, 16 / 7 gives occurrence 2, which is returned even if it is already over.
    if (const int period = PeriodInDays(slot))
        return PeriodicWindow(now, start, slot, (now - start).Days() / period);

    const auto on = [&](int month, int day, int occurrence) {
        const auto date =
            DateTime::TryCreate(now.Year(), month, day, start.Hour(), start.Minute(), start.Second(), start.Kind());
        return date ? IfHappening(Window(now, *date, slot.Duration(), occurrence)) : TimeSlotStatus::NotHappening;
    };
    // Callers return earlier for a slot without repetition data, so the pointer is set here.
    const TimeRepetitionData& repetition = *slot.RepetitionData;
    const int years = now.Year() - start.Year();
    // Months are counted across years: from November 2023 to February 2025 is 2 * 12 + 2 - 11 =
    // 15.
    if (repetition.Frequency == Frequency::Monthly)
        return on(now.Month(), DayInMonth(repetition, now.Year(), now.Month()),
                  years * 12 + now.Month() - start.Month());
    // The starting year is left out because its occurrence is the first one, which callers have
    // dealt with. A slot that starts on 29 February has no occurrence in a year without that day.
    if (repetition.Frequency == Frequency::Yearly && years > 0)
        return on(start.Month(), start.Day(), years);
    return TimeSlotStatus::NotHappening;
}

TimeSlotStatus GetNextOcurrenceFromStartTime(DateTime now, DateTime start, const TimeSlotData& slot,
                                             bool includeHappening) {
    // An event that is not supported has the maximum date as its start. Returning here also avoids
    // adding a duration to that date.
    if (now < start && slot.TimeSlotType == TimeSlotType::EventBasedStartTime)
        return TimeSlotStatus::NotHappening;
    const TimeSlotStatus first = Window(now, start, slot.Duration(), 0);
    const int period = PeriodInDays(slot);
    // A period of 0 covers monthly and yearly slots too, and it must leave here because the code
    // below divides by it and dereferences the repetition data.
    if ((includeHappening && first.Happening) || period == 0 || now < start)
        return first;

    const TimeRepetitionData& repetition = *slot.RepetitionData;
    // Three and a half days into a daily slot this gives 4, the next start, or 3 with
    // `includeHappening`. The slot's last occurrence caps both.
    const int occurrence =
        std::min((now - start).Days() / period + (includeHappening ? 0 : 1), repetition.LastOccurrence());
    const int daysTooLate = (PeriodicWindow(now, start, slot, occurrence).StartTime - repetition.LastInstant()).Days();
    // A start beyond the last instant moves back by whole periods. The clamp turns a negative
    // count, from a limit still ahead, into no move, and keeps the occurrence from falling below
    // 0.
    return PeriodicWindow(now, start, slot, occurrence - std::clamp(daysTooLate / period, 0, occurrence));
}

} // namespace

// The handler is built from the member, as the parameter has been moved from by then. This relies
// on `_dataPass` being declared before `_nextEventHandler`.
SchedulerManager::SchedulerManager(Shared<GameDataPass> dataPass, Shared<const SeasonEnd> season)
    : _dataPass(std::move(dataPass)), _season(std::move(season)), _nextEventHandler(New<NextEventHandler>(_dataPass)) {}

void SchedulerManager::Initialize() {
    AppManagers::Profiles().OnProfileLoaded.Add(this, &SchedulerManager::ProcessEvents);
    AppManagers::Profiles().OnProfileMerged.Add(this, &SchedulerManager::ProcessEvents);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &SchedulerManager::ProcessEvents);
}

void SchedulerManager::ProcessEvents() {
    // Starting with an empty handler keeps slots of the previous data or profile from being
    // watched any longer.
    _nextEventHandler = New<NextEventHandler>(_dataPass);
    const DateTime now = Now();
    const ProfileModel& profile = *AppManagers::Profiles().Current;
    for (const auto& promotion : GameDataManager::Instance().Promotions()->AllPromotions)
        ObserveTimeSlot(now, promotion->TimeSlot(), profile);
    for (const auto& [id, event] : GameDataManager::Instance().LiveEvents()->Events)
        ObserveTimeSlot(now, event->TimeSlot(), profile);
    // At 14:00 on the 5th this is 00:00 on the 6th. The midnight after that is watched only once
    // this method runs again, which the pass at midnight brings about.
    const DateTime midnight = now.Date().AddDays(1);
    ObserveTimeSlot("next_midnight", now, midnight, midnight.AddSeconds(10), profile, false);
}

void SchedulerManager::Update() {
    // Changes that fall within a run are not lost: their entries stay due, and a check after the
    // run finds them.
    if (AppManagers::Run().IsInActiveRun)
        return;
    const auto handler = _nextEventHandler; // The pass that it starts replaces it.
    handler->Update();
}

void SchedulerManager::ObserveTimeSlot(DateTime now, const Shared<TimeSlotData>& data,
                                       const ProfileModel& profileModel) {
    // The flag is fixed to true, as it is when the handler recomputes a due entry. A slot that
    // holds device readings must therefore carry times marked as UTC, as the overload below makes
    // them.
    if (data)
        _nextEventHandler->Register(now, data, profileModel, true);
}

void SchedulerManager::ObserveTimeSlot(std::string id, DateTime now, DateTime startTime, DateTime endTime,
                                       const ProfileModel& profileModel, bool isGameDataTime) {
    const auto slot = New<TimeSlotData>();
    slot->ID = std::move(id);
    // A reading marked as UTC is one that no later conversion moves.
    slot->StartTime = isGameDataTime ? startTime : startTime.WithKind(DateTimeKind::Utc);
    slot->EndTime = isGameDataTime ? endTime : endTime.WithKind(DateTimeKind::Utc);
    ObserveTimeSlot(now, slot, profileModel);
}

TimeSlotStatus SchedulerManager::GetTimeSlotStatus(std::string_view timeSlotId) {
    return GetTimeSlotStatus(GameDataManager::Instance().Scheduler()->GetTimeSlotData(timeSlotId));
}

TimeSlotStatus SchedulerManager::GetTimeSlotStatus(const Shared<TimeSlotData>& timeSlotData) {
    return timeSlotData ? GetDerivedTimeSlotStatus(*timeSlotData, *AppManagers::Profiles().Current)
                        : TimeSlotStatus::NotHappening;
}

TimeSlotStatus SchedulerManager::GetDerivedTimeSlotStatus(const TimeSlotData& timeSlotData,
                                                          const ProfileModel& profile) {
    const DateTime start = GetActualStartTime(timeSlotData, profile, true);
    const DateTime now = Now();
    if (now < start)
        return TimeSlotStatus::NotHappening;
    // The end is left out here, unlike in Window: a slot without repetition that starts at 10:00
    // and lasts two hours is over at 12:00:00 exactly.
    if (now - start < timeSlotData.Duration())
        return Window(now, start, timeSlotData.Duration(), 0);
    const auto& repetition = timeSlotData.RepetitionData;
    // The last instant cuts off a later occurrence even while it runs. The first occurrence was
    // answered above and is not subject to it.
    if (!repetition || now > repetition->LastInstant())
        return TimeSlotStatus::NotHappening;
    // In its first week a weekly slot can run only in its first occurrence, which ended above; the inclusive window
    // would still take its very last instant.
    if (repetition->Frequency == Frequency::Weekly && (now - start).Days() <= 6)
        return TimeSlotStatus::NotHappening;
    const TimeSlotStatus status = CurrentPeriod(now, start, timeSlotData);
    // Numbers start at 0, so a last occurrence of 4 allows five in all.
    return status.Occurrence > repetition->LastOccurrence() ? TimeSlotStatus::NotHappening : IfHappening(status);
}

DateTime SchedulerManager::GetActualStartTime(const TimeSlotData& timeSlotData, const ProfileModel& profile,
                                              bool isGameDataTime) {
    // A start that comes from the profile is returned without conversion, whatever
    // `isGameDataTime` says.
    return timeSlotData.TimeSlotType == TimeSlotType::EventBasedStartTime
               ? GetEventStartTime(timeSlotData, profile)
               : GetActualStartTime(timeSlotData, isGameDataTime);
}

DateTime SchedulerManager::GetActualStartTime(const TimeSlotData& timeSlotData, bool isGameDataTime) {
    return isGameDataTime ? DateTimeExtensions::ToGameDataLocal(timeSlotData.StartTime) : timeSlotData.StartTime;
}

DateTime SchedulerManager::GetEventStartTime(const TimeSlotData& timeSlotData, const ProfileModel& profile) {
    if (timeSlotData.EventId == "TutorialCompleted")
        return profile.Tutorial->GetTutorialCompletionTime();
    // The promotion is looked up by the slot's own ID, so that ID has to match the one the shop
    // recorded.
    if (timeSlotData.EventId == "PromotionOffered")
        return profile.Shop->GetResolvedPromotionTime(timeSlotData.ID);
    Logger().Error("Timeslot event not supported " + timeSlotData.EventId);
    // With this date `now < start` holds, so the slot counts as not begun instead of failing.
    return DateTime::MaxValue();
}

TimeSlotStatus SchedulerManager::GetNextOccurrence(const TimeSlotData& timeSlotData) {
    return GetNextOccurrence(Now(), timeSlotData, false);
}

TimeSlotStatus SchedulerManager::GetNextOccurrence(DateTime now, const TimeSlotData& timeSlotData,
                                                   bool includeHappening) {
    // Without a profile the event cannot be resolved, so an event-based slot is judged by its
    // plain StartTime.
    return GetNextOcurrenceFromStartTime(now, GetActualStartTime(timeSlotData, true), timeSlotData, includeHappening);
}

TimeSlotStatus SchedulerManager::GetNextOccurrence(DateTime now, const TimeSlotData& timeSlotData,
                                                   const ProfileModel& profile, bool includeHappening,
                                                   bool isGameDataTime) {
    return GetNextOcurrenceFromStartTime(now, GetActualStartTime(timeSlotData, profile, isGameDataTime), timeSlotData,
                                         includeHappening);
}

TimeSlotStatus SchedulerManager::GetLatestOccurrence(DateTime now, const TimeSlotData& timeSlotData) {
    const DateTime start = GetActualStartTime(timeSlotData, true);
    if (now < start)
        return TimeSlotStatus::NotHappening;
    const DateTime end = start + timeSlotData.Duration();
    // A slot that does not repeat keeps its real start and end once it is over, with only the flag
    // false.
    if (now < end || !timeSlotData.RepetitionData)
        return {now < end, 0, start, end};
    if (timeSlotData.RepetitionData->Frequency == Frequency::Monthly)
        Logger().Error("Latest occurrence for a monthly slot is not supported");
    else if (timeSlotData.RepetitionData->Frequency == Frequency::Yearly)
        Logger().Error("Latest occurrence for a yearly slot is not supported");
    // For a daily slot begun on the 1st at 10:00, 09:00 on the 4th is 2 whole days later, so this
    // gives occurrence 2, which began on the 3rd.
    return CurrentPeriod(now, start, timeSlotData);
}

bool SchedulerManager::IsHappening(DateTime now, const TimeSlotStatus& status) {
    // The times are tested, not the status's own flag, so a status obtained earlier can be checked
    // against a later `now`.
    return status != TimeSlotStatus::NotHappening && TimeFrameHappening(now, status.StartTime, status.EndTime);
}

bool SchedulerManager::IsHappening(DateTime now, const Shared<TimeSlotData>& timeSlot) {
    return IsHappening(now, GetTimeSlotStatus(timeSlot));
}

bool SchedulerManager::IsHappening(DateTime startTime, DateTime endTime) {
    return TimeFrameHappening(Now(), startTime, endTime);
}

bool SchedulerManager::IsHappening(const TimeSlotStatus& status) {
    return IsHappening(Now(), status);
}

bool SchedulerManager::IsHappening(const Shared<TimeSlotData>& timeSlot) {
    return IsHappening(Now(), timeSlot);
}

int64_t SchedulerManager::GetExpirationFromDuration(int64_t durationMs, ModifierExpirationStrategy strategy) const {
    const int64_t now = AppCore::Time().ClientUnixTime();
    const std::optional<DateTime> seasonEnd = _season ? _season->CurrentSeasonEnd() : std::nullopt;
    // The season's end is a clock reading while the result is Unix time, so only the distance
    // between two readings is carried over. Falling back to the duration makes both season
    // strategies equal to `Time`.
    const int64_t toSeasonEnd = seasonEnd ? (*seasonEnd - Now()).Ticks() / TimeSpan::TicksPerMillisecond : durationMs;
    switch (strategy) {
    case ModifierExpirationStrategy::Time: return now + durationMs;
    case ModifierExpirationStrategy::CurrentSeason: return now + toSeasonEnd;
    // The earlier end wins: with a duration of 3,600,000 ms and a season that ends in half an
    // hour, 1,800,000 ms are added.
    case ModifierExpirationStrategy::CurrentSeasonOrTime: return now + std::min(durationMs, toSeasonEnd);
    default: return now;
    }
}

} // namespace VORN::Tarnox
