#include "abuse/AbuseTest.h"

#include "core/Text.h"
#include "drive/Autopilot.h"
#include "runner/session/CoreRunnerManager.h"
#include "server/Mail.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

#include <csignal>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace VORN::Tarnox {
namespace {

namespace fs = std::filesystem;

class Abuse : public AbuseTest {
protected:
    /// TARNOX_MONKEY_MOVES and TARNOX_MONKEY_SEED change the number of moves and the first seed, so that several
    /// processes can share a long form (tests/abuse/monkeys).
    void LetTheMonkeyLoose(uint32_t firstSeed) {
        const char* movesWanted = std::getenv("TARNOX_MONKEY_MOVES");
        const char* seedOffset = std::getenv("TARNOX_MONKEY_SEED");
        const int wanted = movesWanted ? std::stoi(movesWanted) : IsLong() ? 50'000 : 1'200;
        MonkeyAbout(firstSeed + (seedOffset ? static_cast<uint32_t>(std::stoul(seedOffset)) : 0), wanted, true);
    }

    /// Sessions of up to 2,000 moves, each a day after the last, with a seed one higher. A session that fails fails
    /// the test, and the next goes on from what it left. A monkey that `roams` takes the routes to the views that need
    /// a path or data, and plays in the days of the seasons, the challenges and the weekends' hunts: from a day that
    /// its first seed picks, so that processes on other seeds meet other days, and with a mail from the game's server
    /// each day, whose gifts it may claim: the season's tokens among them, as many as a few days of runs bring, so that
    /// its later tiers, which the sessions' few runs never reach, can be claimed.
    void MonkeyAbout(uint32_t firstSeed, int wanted, bool roams) {
        if (roams)
            Clock = DateTime(2026, 12, 29, 12, 0, 0, DateTimeKind::Utc).AddDays(firstSeed / 100'000 * 9);
        const auto made = MakeCrossProcess<int>();
        const fs::path seen = Scratch.Path() / "views_seen", left = Scratch.Path() / "views_left";
        const auto started = std::chrono::steady_clock::now();
        int sessions = 0, findings = 0;
        for (int planned = 0; planned < wanted; ++sessions, Clock = Clock.AddDays(1)) {
            const uint32_t seed = firstSeed + static_cast<uint32_t>(sessions);
            const int moves = std::min(wanted - planned, 2'000);
            planned += moves;
            if (roams)
                Server::SendMail(
                    Data, {.To = "all",
                           .Header = "A gift for today",
                           .Body = "Some coins, keys and tokens for the season, with our thanks.",
                           .Attachments = {"Currency:Coins:500", "Currency:Keys:5", "SeasonHuntToken:shell:100"}});
            const testing::AssertionResult passed = Session([&](Driver& game) {
                Monkey monkey(game, seed, roams);
                const auto tally = [&] {
                    *made += monkey.Made();
                    Platform::AppendFile(seen, fmt::format("{}\n", fmt::join(monkey.ViewsSeen(), "\n")));
                    Platform::AppendFile(left, fmt::format("{}\n", fmt::join(monkey.ViewsLeft(), "\n")));
                };
                try {
                    monkey.Play(moves);
                } catch (...) {
                    tally();
                    throw;
                }
                tally();
            });
            findings += passed ? 0 : 1;
            EXPECT_TRUE(passed) << "seed " << seed;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const auto views = [](const fs::path& file) {
            std::set<std::string> ids;
            for (const std::string& id : Split(Platform::TryReadFile(file).value_or(""), '\n'))
                if (!id.empty() && id != "none")
                    ids.insert(id);
            return ids;
        };
        const std::set<std::string> reached = views(seen);
        std::vector<std::string> missed;
        std::ranges::copy_if(ViewConfigIds::ViewIdsArray, std::back_inserter(missed),
                             [&](const char* id) { return !reached.contains(id); });
        fmt::print("The monkey made {} moves in {} sessions from seed {} in {:.0f} s ({:.1f} moves a second), and "
                   "{} sessions failed. It reached {} views, proved the way home or out of {}, and never reached: "
                   "{}\n",
                   *made, sessions, firstSeed, seconds, *made / seconds, findings, reached.size(), views(left).size(),
                   fmt::join(missed, " "));
    }
};

TEST_F(Abuse, AMonkeyCannotBreakANewPlayersGame) {
    fs::remove_all(Data);
    LetTheMonkeyLoose(1'000);
}

TEST_F(Abuse, AMonkeyWithMoneyCannotBreakTheGame) {
    ASSERT_TRUE(SaveSomeProgress());
    LetTheMonkeyLoose(2'000);
}

/// A monkey that broke the game: played again from the start of its test up to the session that broke it.
struct Finding {
    bool Money;
    uint32_t FirstSeed;
    int Moves;
    bool Roams = false; ///< Found by a monkey that took the routes to every view.
};

class MonkeyFindings : public Abuse {
protected:
    void PlayAgain(std::initializer_list<Finding> findings) {
        for (const Finding& finding : findings) {
            StartOverAs("returning_player");
            if (finding.Money)
                ASSERT_TRUE(SaveSomeProgress());
            else
                fs::remove_all(Data);
            MonkeyAbout(finding.FirstSeed, finding.Moves, finding.Roams);
        }
    }
};

TEST_F(MonkeyFindings, TheMendedOnesBreakTheGameNoMore) {
    // 2000: a tooltip that was open when its screen closed was destroyed in its pool, and the next tooltip could not
    // open. 102000: a challenge's tooltip asked for its tier after its widget was destroyed. 501000: at the end of a
    // new player's run, the back key on a coins offer started the way home and closed the offer while the home screen
    // loaded, which dropped the way home and left the pause screen up over the home screen's state (in its third
    // session). (1000, which once left the pause screen up too, is the new player's short form. 2000, the short form
    // with money, once met with routes a mail whose popup the back key on its gift left unclosable:
    // tests/play/mail_gifts keeps that one.)
    PlayAgain({{true, 2'000, 2'000}, {true, 102'000, 2'000}, {false, 501'000, 6'000}});
}

/// Gives every value another type, also inside the JSON text that a profile file wraps.
void ScrambleTypes(nlohmann::json& document) {
    for (const auto& [key, value] : document.items()) {
        if (key == "version")
            continue;
        if (key == "data" && value.is_string()) {
            auto inner = nlohmann::json::parse(value.get<std::string>());
            ScrambleTypes(inner);
            value = inner.dump();
        } else {
            value = value.is_structured() ? nlohmann::json("text") : nlohmann::json::parse(R"([{"a": null}])");
        }
    }
}

class DamagedFiles : public Abuse, public testing::WithParamInterface<std::string> {
protected:
    std::string Damage(std::string bytes) {
        if (GetParam() == "Truncated")
            return bytes.substr(0, bytes.size() / 2);
        if (GetParam() == "Emptied")
            return {};
        if (GetParam() == "Noise") {
            std::ranges::generate(bytes, [this] { return static_cast<char>(_random()); });
            return bytes;
        }
        auto document = nlohmann::json::parse(bytes, nullptr, false);
        if (!document.is_object())
            return "[true]";
        ScrambleTypes(document);
        return document.dump();
    }

private:
    std::mt19937 _random{1};
};

TEST_P(DamagedFiles, TheGameStartsAndKeepsTheRest) {
    ASSERT_TRUE(SaveSomeProgress());
    const fs::path sound = Scratch.Path() / "sound";
    fs::rename(Data, sound);
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sound)) {
        if (entry.is_regular_file())
            files.insert(fs::relative(entry, sound));
    }

    // Every file is damaged once: alone in the long form, else together with a fifth of the others.
    std::vector<std::set<std::string>> groups(IsLong() ? files.size() : 5);
    for (size_t index = 0; const fs::path& file : files)
        groups[index++ % groups.size()].insert(file);
    for (const std::set<std::string>& group : groups) {
        StartOverAs(sound);
        for (const std::string& file : group)
            Platform::WriteFile(Data / file, Damage(Platform::ReadFile(Data / file)));
        EXPECT_TRUE(Session([&](Driver& game) {
            GoHome(game);
            RequireProgress(!group.contains("profile/wallet.json"), !group.contains("profile/user_stats.json"));
            if (!group.contains("profile/tutorial.json"))
                PlayOneRun(game);
        })) << fmt::format("damaged: {}", fmt::join(group, " "));
    }
}

INSTANTIATE_TEST_SUITE_P(Abuse, DamagedFiles, testing::Values("Truncated", "Emptied", "Noise", "WrongTypes"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace VORN::Tarnox
