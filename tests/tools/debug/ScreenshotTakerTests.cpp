/*
 * Checks how screenshot names are built from the scale, the time text and a callback that tells
 * whether a name is taken.
 */
#include "tools/debug/ScreenshotTaker.h"

#include <gtest/gtest.h>

#include <set>

namespace VORN::Tarnox {
namespace {

TEST(ScreenshotNames, ATakenNameGetsTheNextFreeNumber) {
    std::set<std::string> taken;
    const auto isTaken = [&](const std::string& name) { return taken.contains(name); };
    for (const char* expected : {"Screenshot - @2x - 10.15.42.png", "Screenshot - @2x - 10.15.42 (2).png",
                                 "Screenshot - @2x - 10.15.42 (3).png"}) {
        const std::string name = ScreenshotTaker::NameFor(2, "10.15.42", isTaken);
        EXPECT_EQ(name, expected);
        // Each name is marked as taken before the next round, which drives the number from none to
        // (2) and then (3).
        taken.insert(name);
    }
    EXPECT_EQ(ScreenshotTaker::NameFor(4, "10.15.43", isTaken), "Screenshot - @4x - 10.15.43.png");
}

} // namespace
} // namespace VORN::Tarnox
