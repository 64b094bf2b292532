/*
 * Reads the command line, then plays a script of commands against a game that runs without a
 * window. The options are gathered first in variables that the callback given to RunProgram uses
 * by reference; it opens the script, sets up the screen, starts the Driver, plays the lines and
 * quits the game.
 */
#include "app/HostCommandLine.h"
#include "drive/Script.h"
#include "platform/Screen.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    using namespace VORN;
    using namespace VORN::Tarnox;

    Driver::Options options;
    options.HoldPostPopups = false;
    std::string scriptFile;
    bool noDraw = false;
    std::optional<std::pair<int, int>> insets;
    // A time that cannot be parsed is reported as an error of the option, as CLI11 does for its
    // own checks.
    const auto setClock = [&](const std::string& text) {
        options.Clock = DateTime::TryParse(text);
        if (!options.Clock) {
            throw CLI::ValidationError("--clock", "\"" + text + "\" is not a time like 2024-01-02T03:04:05Z");
        }
    };

    CLI::App app("Plays Tarnox Ploders from a script, without a window. The data folder is temporary unless given.",
                 "tarnox-drive");
    AddHostOptions(app, options.Host);
    app.add_flag("--no-draw", noDraw, "Run without drawing");
    app.add_option_function<std::string>("--clock", setClock, "The time at the start")->type_name("ISO8601");
    app.add_flag("--hold-post-popups", options.HoldPostPopups,
                 "The home screen opens none of its Post popups (those after the interstitial), such as a promotion "
                 "of our other games; see the command post-popups");
    app.add_option("--seed", options.Seed, "The seed of the game's generators; from the clock unless given");
    app.add_option("--clock-file", options.ClockFile,
                   "Go on from the time in this file when it holds one, and leave the time there at the end, so that "
                   "a game started again on the same data finds its clock later than everything it saved");
    app.add_option("--insets", insets,
                   "Pixels at the top and the bottom that a notch or rounded corners hide, as a phone reports them")
        ->type_name("TOP BOTTOM");
    // capture_default_str puts the value held at this moment into the help text, so a default has
    // to be set before this line.
    app.add_option("--scene", options.Host.FirstScene, "The first scene")->capture_default_str();
    app.add_option("script", scriptFile, "A file, or - for standard input")->required();
    app.footer("Commands:\n" + DescribeScriptCommands());

    return RunProgram(app, argc, argv, [&] {
        std::ifstream file(scriptFile);
        // The name "-" stands for standard input, so it does not matter that no such file opens.
        if (scriptFile != "-" && !file) {
            throw IOException("The script " + scriptFile + " cannot be read.");
        }
        options.Host.Shown = noDraw ? GameHost::Output::None : GameHost::Output::Offscreen;
        if (insets) {
            // The rectangle starts at the bottom inset. On a 1000 by 2000 screen, insets of 100
            // and 50 give y 50 and height 1850; insets larger than the screen still leave a height
            // of 1.
            const glm::ivec2 size = options.Host.Size.value_or(glm::ivec2(Screen::DefaultWidth, Screen::DefaultHeight));
            const auto [top, bottom] = *insets;
            Screen::SetSafeArea(PixelRect{0, bottom, size.x, std::max(size.y - top - bottom, 1)});
        }
        Driver game(options);
        PlayScript(game, scriptFile == "-" ? std::cin : file, std::cout);
        game.Quit();
    });
}
