/*
 * Binds the command line to GameHost::Options, then parses it and runs the program under one set
 * of exit statuses. The callbacks throw CLI validation errors during the parse, so a bad value is
 * reported before `run` is called.
 */
#include "app/HostCommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <regex>

namespace VORN::Tarnox {

// The options and their callbacks hold references into `options`, so it must outlive the parse.
void AddHostOptions(CLI::App& app, GameHost::Options& options) {
    const auto parse = [](const std::string& option, const std::string& text, const char* pattern, const char* form) {
        std::smatch parts;
        if (!std::regex_match(text, parts, std::regex(pattern))) {
            throw CLI::ValidationError(option, fmt::format("\"{}\" is not {}", text, form));
        }
        return std::pair(parts.str(1), parts.str(2));
    };
    const auto setSize = [&options, parse](const std::string& text) {
        // Each side has two to four digits, 10 to 9999, so std::stoi cannot overflow; 9x16 is
        // refused.
        const auto [width, height] =
            parse("--size", text, "([1-9][0-9]{1,3})x([1-9][0-9]{1,3})", "a size like 540x960");
        options.Size = {std::stoi(width), std::stoi(height)};
    };
    const auto setServer = [&options, parse](const std::string& text) {
        // The greedy host takes everything up to the last colon: ::1:8080 gives ::1 and 8080. Five
        // digits still admit 99999, hence the range check.
        const auto [host, port] = parse("--server", text, "(.+):([0-9]{1,5})", "HOST:PORT");
        if (const int number = std::stoi(port); number < 1 || number > 65535) {
            throw CLI::ValidationError("--server", fmt::format("\"{}\" has no port from 1 to 65535", text));
        }
        options.Services.Server = host + ":" + port;
    };

    app.add_option("--data-dir", options.DataFolder, "Where the profile is kept")->type_name("DIR");
    app.add_option_function<std::string>("--size", setSize, "The size of the picture")->type_name("WxH");
    CLI::Option* const offline = app.add_flag("--offline", options.Services.Offline, "Play without the services");
    app.add_option_function<std::string>("--server", setServer, "Use a running tarnox-server")
        ->type_name("HOST:PORT")
        ->excludes(offline);
    app.add_option("--open", options.LaunchUrl, "Start with a deep link")->type_name("URL");
    app.add_flag("--debug", options.Debug, "With the developers' tools: 0 opens their panel, F12 takes a picture");
}

int RunProgram(CLI::App& app, int argc, char** argv, const std::function<void()>& run) {
    try {
        app.parse(argc, argv);
        run();
        return 0;
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception too. It has to be caught ahead of
        // std::exception, its base, to print its text and exit with 0.
        return app.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return dynamic_cast<const CLI::ParseError*>(&error) ? 2 : 1;
    }
}

} // namespace VORN::Tarnox
