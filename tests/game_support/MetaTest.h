#pragma once

#include "profile/ProfileModel.h"
#include "records/time/IDateTimeClock.h"
#include "support/EngineTest.h"
#include "json/JsonDict.h"
#include "json/JsonValue.h"

namespace VORN::Tarnox {

/// A test of the meta managers on the shipped game data, with a profile in memory and a clock that it sets.
class MetaTest : public EngineTest {
protected:
    MetaTest();

    /// A shipped section, as authored.
    static JsonDict Section(const std::string& name);
    /// Before `Start`: sets members of a section from a JSON object. Objects are merged, and all else is replaced.
    void Change(const std::string& section, std::string_view json);
    /// Starts a new profile in the order of the game's own start-up.
    void Start();
    /// After `Start`: the player is an adult who gave consent, and the ad library starts for them as the game's
    /// start-up starts it, so that rewarded placements are offered instead of reading as capped.
    void StartAds();
    /// Moves the device's clock to a local time such as "2025-01-06T12:00", and lets the scheduler see it.
    void SetTime(std::string_view localTime);

    Shared<ProfileModel> Profile = New<ProfileModel>();

private:
    struct SetClock;

    Shared<SetClock> _clock;
    JsonDict _data;
};

} // namespace VORN::Tarnox
