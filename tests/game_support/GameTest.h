#pragma once

#include "app/bootstrap/BootstrapItemAsync.h"
#include "drive/Script.h"
#include "platform/Folders.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"

#include <gmock/gmock.h>

#include <sstream>

namespace VORN::Tarnox {

/// A test that starts the whole game, undrawn and offline, in the test's own data folder, new and empty. A game that
/// ends takes along all that it made, so the tests of a program may run one after another in one process.
class GameTest : public testing::Test, public Trackable {
protected:
    /// When `Launch` starts the game: a fixed weekday, so that no weekend offer depends on today's date.
    static inline const DateTime Weekday{2026, 6, 16, 10, 0, 0, DateTimeKind::Utc};

    /// As a new player. No frame has run yet.
    void Launch(std::string link = {}) {
        BootstrapItemAsync::OnEndRefresh.Add(this, [this](const std::string& name) { Steps.push_back(name); });
        Game.emplace(Driver::Options{
            .Host = {.Shown = GameHost::Output::None, .Services = {.Offline = true}, .LaunchUrl = std::move(link)},
            .Clock = StartClock});
    }

    /// As the player of tests/fixtures/returning_player.
    void LaunchReturning(std::string link = {}) { LaunchFrom("returning_player", std::move(link)); }

    /// With a copy of that folder of tests/fixtures.
    void LaunchFrom(const std::string& fixture, std::string link = {}) {
        std::filesystem::copy(std::filesystem::path(__FILE__).parent_path() / "../fixtures" / fixture,
                              Platform::Folders::Persistent(), std::filesystem::copy_options::recursive);
        Launch(std::move(link));
    }

    /// Until the last step of start-up has run.
    void FinishStartUp() {
        Game->WaitUntil("start-up", [this] { return std::ranges::count(Steps, "bootstrap_first_route") > 0; });
    }

    /// Lines of the driver's script language.
    void Play(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream out;
        PlayScript(*Game, script, out);
    }

    static ProfileModel& Profile() { return *AppManagers::Profiles().Current; }

    DateTime StartClock = Weekday;  ///< When `Launch` starts the game.
    std::vector<std::string> Steps; ///< The start-up items that have ended.
    std::optional<Driver> Game;
};

} // namespace VORN::Tarnox
