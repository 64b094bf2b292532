#include "abuse/AbuseTest.h"

#include "drive/Autopilot.h"
#include "drive/Script.h"
#include "engine/ui/input/EventSystem.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"

#include <csignal>
#include <sstream>
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif
#include <sys/resource.h>
#include <sys/wait.h>

namespace VORN::Tarnox {
namespace {

constexpr size_t LogTailBytes = 6000;

/// From now on, no write makes any file of this process longer.
void FillDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit nothing{};
    setrlimit(RLIMIT_FSIZE, &nothing);
}

/// A session ends with _exit, which skips the leak check at exit: this is it, and it fails the session.
bool LeakedNothing() {
#if __has_feature(address_sanitizer)
    return __lsan_do_recoverable_leak_check() == 0;
#else
    return true;
#endif
}

std::string ReadToEnd(int descriptor) {
    std::string text;
    std::array<char, 4096> buffer;
    for (ssize_t count; (count = read(descriptor, buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), count);
    return text;
}

} // namespace

void AbuseTest::StartOverAs(const std::filesystem::path& fixture) const {
    std::filesystem::remove_all(Data);
    std::filesystem::copy(std::filesystem::path(__FILE__).parent_path() / "../fixtures" / fixture, Data,
                          std::filesystem::copy_options::recursive);
}

testing::AssertionResult AbuseTest::Session(const std::function<void(Driver&)>& play, int endSignal) const {
    std::array<int, 2> logPipe{};
    std::fflush(nullptr);
    const pid_t child = pipe(logPipe.data()) == 0 ? fork() : -1;
    if (child < 0)
        return testing::AssertionFailure() << "No process could be started.";
    if (child == 0) {
        dup2(logPipe[1], STDERR_FILENO);
        if (DiskIsFull)
            FillDisk();
        try {
            Driver game(
                {.Host = {.DataFolder = Data, .Shown = GameHost::Output::None, .Services = Services}, .Clock = Clock});
            play(game);
            game.Quit();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(1);
        }
        _exit(LeakedNothing() ? 0 : 1);
    }

    close(logPipe[1]);
    const std::string log = ReadToEnd(logPipe[0]);
    close(logPipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (endSignal ? WIFSIGNALED(status) && WTERMSIG(status) == endSignal : status == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "The session ended with status " << status << ":\n"
                                       << log.substr(log.size() - std::min(log.size(), LogTailBytes));
}

void AbuseTest::Require(bool condition, const std::string& problem) {
    if (!condition)
        throw DriveException(problem);
}

void AbuseTest::StartRun(Driver& game) {
    const auto started = std::make_shared<bool>();
    AppManagers::CoreRunner().OnRunStarted.Add([started] { *started = true; });
    // A popup may open over the home screen at any moment, and swallow the tap.
    for (int tries = 0; !*started; ++tries) {
        Require(tries < 20, "No run can be started.");
        GoHome(game);
        game.Frames(30);
        // An ad shown over the home screen is closed as a player closes it.
        const auto shown = EventSystem::VisibleObjects();
        const bool ad =
            std::ranges::any_of(shown, [](const VisibleObject& object) { return object.Name == "CloseAd"; });
        try {
            if (ad)
                game.Tap("CloseAd");
            else if (game.IsViewReady("ui_main_menu_view"))
                game.Tap("PlayButton");
        } catch (const DriveException&) {
            // Covered by a popup that came up in between: the next try closes it.
        }
        game.Frames(180);
    }
}

testing::AssertionResult AbuseTest::SaveSomeProgress() const {
    return Session([](Driver& game) {
        GoHome(game);
        Profile().Wallet->SetCurrency(CurrencyType::Coins, SavedCoins);
        Profile().Wallet->SetCurrency(CurrencyType::Keys, SavedKeys);
        Profile().Stats->SetHighscore(SavedHighscore);
    });
}

void AbuseTest::RequireProgress(bool coins, bool highscore) {
    Require(!coins || Coins() == SavedCoins, fmt::format("There are {} coins.", Coins()));
    Require(!highscore || Profile().Stats->Highscore == SavedHighscore, "The high score is lost.");
}

void Lines(Driver& game, const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream out;
    PlayScript(game, script, out);
}

void AbuseTest::PlayOneRun(Driver& game) {
    StartRun(game);
    Autopilot().Play(game, 2);
    Require(AppManagers::CoreRunner().RunSessionData.Distance > 0, "The runner did not move.");
    GoHome(game);
}

} // namespace VORN::Tarnox
