#pragma once

#include "drive/Monkey.h"
#include "platform/Files.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "records/profile/UserStatsModel.h"

#include <gmock/gmock.h>

#include <sys/mman.h>

namespace VORN::Tarnox {

/// A value that a test and its sessions all see, and that outlives a killed session.
template <class T>
std::shared_ptr<T> MakeCrossProcess() {
    void* const memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return {new (memory) T{}, [](T* value) { munmap(value, sizeof(T)); }};
}

/// Inside a session: the driver's lines, one command to a line, as a play script gives them.
void Lines(Driver& game, const std::string& lines);

/// A test that starts the game many times on one data folder, each time in a process of its own. With the environment
/// variable TARNOX_LONG_TESTS set, these tests take their long forms.
class AbuseTest : public testing::Test {
protected:
    AbuseTest() { StartOverAs("returning_player"); }

    static bool IsLong() { return std::getenv("TARNOX_LONG_TESTS") != nullptr; }

    /// Makes the data folder a copy of a fixture, or of any folder given by its full path.
    void StartOverAs(const std::filesystem::path& fixture) const;
    /// Starts the game, undrawn, hands it to `play` and quits it. Fails, with the end of the game's log, when that
    /// throws or crashes. `endSignal` is the signal that is meant to end it instead.
    testing::AssertionResult Session(const std::function<void(Driver&)>& play, int endSignal = 0) const;

    /// For use inside a session, where GoogleTest's assertions would not be heard.
    static void Require(bool condition, const std::string& problem);
    static ProfileModel& Profile() { return *AppManagers::Profiles().Current; }
    static int Coins() { return Profile().Wallet->GetCurrency(CurrencyType::Coins); }
    static int Keys() { return Profile().Wallet->GetCurrency(CurrencyType::Keys); }
    static void GoHome(Driver& game) { Monkey(game, 1).GoHome(); }
    /// From wherever the game is.
    static void StartRun(Driver& game);

    static constexpr int SavedCoins = 54321;
    static constexpr int SavedKeys = 50;
    static constexpr int SavedHighscore = 987654;
    /// Gives the player of the data folder SavedCoins, SavedKeys and SavedHighscore, and saves them.
    testing::AssertionResult SaveSomeProgress() const;
    /// Inside a session: the coins and the high score that SaveSomeProgress left, unless told not to look.
    static void RequireProgress(bool coins = true, bool highscore = true);
    /// Inside a session: two seconds of a run on the autopilot, from wherever the game is, then home.
    static void PlayOneRun(Driver& game);

    Platform::TemporaryFolder Scratch;
    const std::filesystem::path Data = Scratch.Path() / "data";
    DateTime Clock{2025, 3, 4, 12, 0, 0, DateTimeKind::Utc};
    Network::LocalServices::Options Services;
    bool DiskIsFull = false;
};

} // namespace VORN::Tarnox
