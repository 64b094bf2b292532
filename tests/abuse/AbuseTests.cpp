#include "abuse/AbuseTest.h"

#include "drive/Autopilot.h"
#include "runner/flow/CoreRunnerManager.h"
#include "ui/UIManager.h"

#include <csignal>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace VORN::Tarnox {
namespace {

namespace fs = std::filesystem;

class Abuse : public AbuseTest {
protected:
    static constexpr int SavedCoins = 54321;
    static constexpr int SavedHighscore = 987654;

    testing::AssertionResult SaveSomeProgress() const {
        return Session([](Driver& game) {
            GoHome(game);
            Profile().Wallet->SetCurrency(CurrencyType::Coins, SavedCoins);
            Profile().Wallet->SetCurrency(CurrencyType::Keys, 50);
            Profile().Stats->SetHighscore(SavedHighscore);
        });
    }

    static void RequireProgress(bool coins = true, bool highscore = true) {
        Require(!coins || Coins() == SavedCoins, fmt::format("There are {} coins.", Coins()));
        Require(!highscore || Profile().Stats->Highscore == SavedHighscore, "The high score is lost.");
    }

    static void PlayOneRun(Driver& game) {
        StartRun(game);
        Autopilot().Play(game, 2);
        Require(AppManagers::CoreRunner().RunSessionData.Distance > 0, "The runner did not move.");
        GoHome(game);
    }

    void LetTheMonkeyLoose(uint32_t firstSeed) {
        const int wanted = IsLong() ? 50'000 : 1'200;
        const auto made = MakeCrossProcess<int>();
        for (uint32_t seed = firstSeed; *made < wanted; ++seed, Clock = Clock.AddDays(1)) {
            const int moves = std::min(wanted - *made, 2'000);
            ASSERT_TRUE(Session([&](Driver& game) { *made += Monkey(game, seed).Play(moves); })) << "seed " << seed;
        }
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
