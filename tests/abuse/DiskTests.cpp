#include "abuse/AbuseTest.h"

#include "drive/Autopilot.h"
#include "drive/Script.h"
#include "meta/crew/CharactersManager.h"
#include "meta/events/calendars/CalendarManager.h"
#include "profile/storage/ProfileLocalProvider.h"
#include "records/events/CalendarModel.h"
#include "records/events/CalendarRewardStateData.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"

#include <csignal>
#include <fcntl.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/resource.h>

namespace VORN::Tarnox {
namespace {

namespace fs = std::filesystem;

class FullDisk : public AbuseTest {};

TEST_F(FullDisk, AFullDiskStopsNoPlayAndSpoilsNoSave) {
    ASSERT_TRUE(SaveSomeProgress());
    DiskIsFull = true;
    EXPECT_TRUE(Session(PlayOneRun));
    DiskIsFull = false;
    EXPECT_TRUE(Session([](Driver& game) { GoHome(game), RequireProgress(); }));

    DiskIsFull = true;
    fs::remove_all(Data);
    EXPECT_TRUE(Session(GoHome)) << "on the very first start";
}

/// The data folder on a small filesystem of its own, which the game's process fills at the moment the test chooses, and
/// the test frees again. Where no filesystem can be mounted (no root, no user namespaces), filling bars the game's
/// process from making any file longer than the room left instead, and the end of that process frees it.
class SmallDisk {
public:
    static constexpr int64_t Size = 64 << 20;

    /// Keeps what the folder holds. The test's process gets a mount namespace of its own, so nothing outside it sees
    /// the filesystem, which goes with the process.
    explicit SmallDisk(fs::path folder) : _folder(std::move(folder)), _ballast(_folder / "ballast") {
        const fs::path kept = _folder.parent_path() / "kept";
        fs::rename(_folder, kept);
        fs::create_directories(_folder);
        _mounted = MountOwnFilesystem();
        fs::copy(kept, _folder, fs::copy_options::recursive);
        fs::remove_all(kept);
    }

    ~SmallDisk() {
        if (_mounted)
            umount2(_folder.c_str(), MNT_DETACH);
    }

    bool IsReal() const { return _mounted; }

    /// In the game's process: from now on no more than `room` bytes fit.
    void Fill(int64_t room) const {
        if (!_mounted) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(room), static_cast<rlim_t>(room)};
            setrlimit(RLIMIT_FSIZE, &limit);
            return;
        }
        const int file = open(_ballast.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        std::vector<char> block(1 << 16);
        for (size_t size = block.size(); size >= 512; size /= 2) {
            while (write(file, block.data(), size) == static_cast<ssize_t>(size)) {
            }
        }
        close(file);
        // Then gives back what is to be left.
        truncate(_ballast.c_str(), std::max<off_t>(0, static_cast<off_t>(fs::file_size(_ballast) - room)));
    }

    void Free() const {
        std::error_code ignored;
        fs::remove(_ballast, ignored);
    }

private:
    bool MountOwnFilesystem() const {
        const uid_t user = getuid();
        const gid_t group = getgid();
        if (unshare(user == 0 ? CLONE_NEWNS : CLONE_NEWNS | CLONE_NEWUSER) != 0)
            return false;
        if (user != 0) {
            Platform::WriteFile("/proc/self/setgroups", "deny");
            Platform::WriteFile("/proc/self/uid_map", fmt::format("{0} {0} 1", user));
            Platform::WriteFile("/proc/self/gid_map", fmt::format("{0} {0} 1", group));
        }
        return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("tarnox-small-disk", _folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                     fmt::format("size={},mode=0700", Size).c_str()) == 0;
    }

    fs::path _folder;
    fs::path _ballast;
    bool _mounted = false;
};

/// What a player holds that one purchase or claim changes, across several files of the profile.
struct Holdings {
    std::array<int, 5> Currencies{};
    bool OwnsBoltbot = false;
    int ClaimedDays = 0;
    int Highscore = 0;

    static Holdings Now() {
        Holdings held;
        for (size_t index = 0;
             const CurrencyType type : {CurrencyType::Coins, CurrencyType::Keys, CurrencyType::Hoverboards,
                                        CurrencyType::HeadStarts, CurrencyType::ScoreBoosters})
            held.Currencies[index++] = Profile().Wallet->GetCurrency(type);
        held.OwnsBoltbot = AppManagers::Characters().IsOwned("boltbot");
        if (const auto calendar = AppManagers::Calendars().GetActiveCalendar())
            held.ClaimedDays = static_cast<int>(std::ranges::count_if(calendar->DailyRewardStates, [](const auto& day) {
                return day && day->Status == CalendarRewardStatus::Claimed;
            }));
        held.Highscore = static_cast<int>(Profile().Stats->Highscore);
        return held;
    }
    static ProfileModel& Profile() { return *AppManagers::Profiles().Current; }

    bool operator==(const Holdings&) const = default;
    std::string ToString() const {
        return fmt::format("currencies {}, Boltbot {}, {} days claimed, high score {}", fmt::join(Currencies, " "),
                           OwnsBoltbot, ClaimedDays, Highscore);
    }
};

/// What the game did on a full disk, for the test to judge once its process has ended.
struct Witness {
    /// What the player held before the act, after it, after a change of the high score, and at the end.
    std::array<Holdings, 4> Held;
    int Warnings = 0; ///< Times the warning came on screen.
    bool SaveFailed = false;
    bool Done = false;

    bool HasHeld(const Holdings& found) const { return std::ranges::find(Held, found) != Held.end(); }
    std::string ToString() const {
        std::string text;
        for (const Holdings& held : Held)
            text += "\n  " + held.ToString();
        return text;
    }
};

struct Act {
    const char* Name;
    std::string SetUp; ///< Lines for the driver, on a free disk.
    std::string Do;    ///< The same, with the disk filling.
    const char* Language;
    const char* Warning; ///< The warning's header in that language.

    friend void PrintTo(const Act& act, std::ostream* out) { *out << act.Name; }
};

const Act Acts[] = {
    {"Purchase", "set-currency Keys 30\nframes 10",
     "tap StoreButton\nwait-view ui_store_view\nframes 30\ntap StoreTab\nframes 5\ndrag List 0 120\nframes 90\n"
     "drag List 0 120\nframes 90\ntap CharacterBuy\nwait-view ui_get_character_view\nframes 60",
     "en", "Device full"},
    {"Claim", "frames 10",
     "tap CalendarButton\nwait-view ui_calendar_popup_view\nframes 20\ntap Day2\nwait-view ui_get_single_reward_view\n"
     "wait 1.5\ntap OkButton\nwait-view ui_calendar_popup_view\nframes 20\nback",
     "de", "Gerät voll"},
    {"CloudSave", "sign-in facebook Ann anns-password\nframes 60", "", "ja", "空き容量がありません"},
};

class FullDiskDuringAnAct : public AbuseTest, public testing::WithParamInterface<Act> {
protected:
    static constexpr int SavedHighscore = 987654;

    /// The room left when the disk fills, in bytes: none, and some, so that it fills in the middle of a save.
    static std::vector<int64_t> Rooms() {
        if (!IsLong())
            return {0, 6'000};
        std::vector<int64_t> rooms;
        for (int64_t room = 0; room <= 40'000; room += 2'000)
            rooms.push_back(room);
        return rooms;
    }

    static void PlayOneRun(Driver& game) {
        StartRun(game);
        Autopilot().Play(game, 2);
        Require(AppManagers::CoreRunner().RunSessionData.Distance > 0, "The runner did not move.");
        GoHome(game);
    }

    /// Counts the warning's coming on screen, frame by frame.
    static void WatchForWarning(Driver& game, Witness& seen, std::string header) {
        game.OnFrameEnded.Add([&seen, header, shown = false]() mutable {
            const bool now = std::ranges::any_of(EventSystem::VisibleObjects(), [&](const VisibleObject& object) {
                return object.Text.find(header) != std::string::npos;
            });
            seen.Warnings += now && !shown;
            shown = now;
        });
    }

    /// Files of the profile that the game could not read and set aside, and those that are not whole JSON.
    std::vector<std::string> DamagedFiles() const {
        std::vector<std::string> damaged;
        for (const auto& entry : fs::directory_iterator(Data / "profile")) {
            const std::string name = entry.path().filename();
            if (name.find(".unreadable") != std::string::npos)
                damaged.push_back(name);
            else if (name.ends_with(".json") && name != ProfileLocalProvider::ProfileExistenceFlagFile &&
                     !nlohmann::json::accept(Platform::TryReadFile(entry.path()).value_or("")))
                damaged.push_back(name);
        }
        return damaged;
    }
};

TEST_P(FullDiskDuringAnAct, TheGameSaysSoOnceKeepsPlayingAndKeepsTheLastWholeProfile) {
    const Act& act = GetParam();
    Clock = DateTime(2026, 6, 16, 10, 0, 0, DateTimeKind::Utc); // A Tuesday, whose calendar gift is waiting.
    ASSERT_TRUE(Session([&](Driver& game) {
        GoHome(game);
        Lines(game, act.SetUp);
        Lines(game, fmt::format("language {}\nframes 30", act.Language));
    }));
    const fs::path setUp = Scratch.Path() / "set_up";
    fs::copy(Data, setUp, fs::copy_options::recursive);
    const SmallDisk disk(Data);
    if (!disk.IsReal())
        std::cerr << "No filesystem can be mounted here: a limit on the size of files stands in for a full disk.\n";

    for (const int64_t room : Rooms()) {
        SCOPED_TRACE(fmt::format("room left: {} bytes", room));
        for (const auto& entry : fs::directory_iterator(Data))
            fs::remove_all(entry);
        fs::copy(setUp, Data, fs::copy_options::recursive);
        const auto seen = MakeCrossProcess<Witness>();

        ASSERT_TRUE(Session([&](Driver& game) {
            GoHome(game);
            WatchForWarning(game, *seen, act.Warning);
            AppManagers::Profiles().OnModelSaved.Add([&](ModelBase&, bool written) { seen->SaveFailed |= !written; });
            seen->Held[0] = Holdings::Now();
            disk.Fill(room);
            if (!act.Do.empty())
                Lines(game, act.Do);
            seen->Held[1] = Holdings::Now();
            // A cloud save is asked for after every change; this one comes with a change of its own.
            Profile().Stats->SetHighscore(SavedHighscore);
            AppManagers::Profiles().ExecuteRemoteSavePoint();
            game.Frames(120);
            seen->Held[2] = Holdings::Now();
            GoHome(game);
            PlayOneRun(game);
            game.Frames(300);
            seen->Held[3] = Holdings::Now();
            seen->Done = true;
        }));
        ASSERT_TRUE(seen->Done);
        EXPECT_TRUE(seen->SaveFailed || room > 0) << "Nothing failed to save on a full disk, so nothing was proved.";
        EXPECT_EQ(seen->Warnings, seen->SaveFailed ? 1 : 0) << "The player is told once that he cannot save.";
        EXPECT_NE(seen->Held[0], seen->Held[2]) << "The act changed nothing.";

        disk.Free();
        const auto found = MakeCrossProcess<Holdings>();
        EXPECT_TRUE(Session([&](Driver& game) {
            GoHome(game);
            *found = Holdings::Now();
        }));
        EXPECT_TRUE(seen->HasHeld(*found))
            << "Found " << found->ToString() << ", which the game never held. It held:" << seen->ToString();
        EXPECT_THAT(DamagedFiles(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Abuse, FullDiskDuringAnAct, testing::ValuesIn(Acts),
                         [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace VORN::Tarnox
