/*
 * Feeds the --server option through the real command line parser and checks the exit status, the
 * message and whether the program body ran. A good value gives status 0 and reaches the options
 * unchanged; a bad one gives status 2 and a single line on standard error, and the body is never
 * called.
 */
#include "app/HostCommandLine.h"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

TEST(HostCommandLine, AServerIsAHostAndAPortFrom1To65535AndAnythingElseIsABadOption) {
    struct Case {
        const char* Server;
        int Status;
        const char* Said; ///< On standard error, for a bad one.
    };
    const Case cases[] = {
        {"127.0.0.1:8443", 0, ""},
        {"localhost:1", 0, ""},
        {"127.0.0.1:65535", 0, ""},
        // Cut to 16 bits, this one was port 20443.
        {"127.0.0.1:85979", 2, "\"127.0.0.1:85979\" has no port from 1 to 65535"},
        {"127.0.0.1:65536", 2, "has no port from 1 to 65535"},
        {"127.0.0.1:0", 2, "has no port from 1 to 65535"},
        {"127.0.0.1:123456", 2, "is not HOST:PORT"},
        {"127.0.0.1", 2, "is not HOST:PORT"},
    };
    for (const Case& c : cases) {
        CLI::App app("The game.", "tarnox");
        GameHost::Options options;
        AddHostOptions(app, options);
        // argv needs writable characters, which these strings own until the call is over.
        std::string program = "tarnox", option = "--server", value = c.Server;
        // The closing null is not part of the count of 3.
        char* argv[] = {program.data(), option.data(), value.data(), nullptr};
        bool ran = false;
        testing::internal::CaptureStderr();
        const int status = RunProgram(app, 3, argv, [&] { ran = true; });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.Status) << c.Server;
        EXPECT_EQ(ran, c.Status == 0) << c.Server;
        if (c.Status == 0) {
            EXPECT_EQ(options.Services.Server, c.Server);
            EXPECT_EQ(said, "");
        } else {
            EXPECT_THAT(said, testing::HasSubstr(c.Said)) << c.Server;
            EXPECT_EQ(std::ranges::count(said, '\n'), 1) << "one line: " << said;
        }
    }
}

} // namespace
} // namespace VORN::Tarnox
