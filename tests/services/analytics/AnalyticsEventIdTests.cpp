#include "core/Text.h"
#include "services/analytics/AnalyticsDataEvent.h"

#include <gtest/gtest.h>

#include <set>

namespace VORN::Tarnox {
namespace {

// The id is a version-4 GUID in its native byte order: the version sits in the high half of byte 7 and the variant
// in the top bits of byte 8.
TEST(AnalyticsEventId, IsARandomGuidOfTwentyTwoCharacters) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string id = AnalyticsDataEvent::GenerateEventId();
        ASSERT_EQ(id.size(), 22u) << id;
        ASSERT_EQ(id.find('='), std::string::npos) << id;
        const std::optional<std::string> bytes = FromBase64(id + "==");
        ASSERT_TRUE(bytes && bytes->size() == 16) << id;
        EXPECT_EQ(static_cast<uint8_t>((*bytes)[7]) >> 4, 4) << id;
        EXPECT_EQ(static_cast<uint8_t>((*bytes)[8]) & 0xC0, 0x80) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200u);
}

} // namespace
} // namespace VORN::Tarnox
