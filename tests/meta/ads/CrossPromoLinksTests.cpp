/*
 * Covers the links that carry a cross-promotion payload from one app to another, from taking a
 * query apart to the callback raised when such a link opens the app. The payload is JSON text
 * stored as a string inside another JSON object, then percent-encoded into the _p parameter.
 * Sample and Payload build that form for the tests, which embed it, read it back and feed it
 * broken variants. The rest checks the analytics events, the clearing of a texture and the
 * manager's callbacks.
 */
#include "core/Text.h"
#include "engine/render/Texture.h"
#include "meta/ads/crosspromo/CrossPromoManager.h"
#include "meta/ads/crosspromo/CrossPromotionDataEvent.h"
#include "meta/ads/crosspromo/Utils.h"
#include "platform/Application.h"
#include "json/JsonApi.h"

#include <gtest/gtest.h>

namespace VORN::CrossPromo {
namespace {

using Utility::Utils;

DeepLinkData Sample() {
    DeepLinkData data;
    data.ImpressionId = "imp-1";
    data.SourceAppId = "vizuzuzivarov";
    data.CampaignId = "xp_kitewake_weekly";
    return data;
}

// Gives the text as a JSON string with its quotes escaped, which is how the inner payload appears
// within the outer object.
std::string JsonQuote(const std::string& text) {
    return JsonApi::SerializeDom(JsonValue(text));
}

// Serializes twice: the data becomes text, and that text becomes a value in the outer map. A
// reader has to parse the outer object first and then the string found in it.
std::string Payload(const DeepLinkData& data) {
    StringMap map;
    map["vorn_xp_popup"] = CrossPromoJson::Serialize(data);
    return CrossPromoJson::Serialize(map);
}

TEST(CrossPromoLinks, QueryKeepsEverythingAfterTheFirstQuestionMarkAndEqualsSign) {
    // Only the first question mark and the first equals sign of each part divide the text, so k is
    // first read as "a=b?c". The second k then replaces that value but keeps the first place. A
    // plus sign stays a plus, while %20 becomes a space.
    const Utility::QueryParts parts = Utils::GetQueryParameters("https://a.example/x?k=a=b?c&flag&e=&p=1+2%20z&k=2");
    EXPECT_EQ(parts.Base, "https://a.example/x");
    ASSERT_TRUE(parts.Parameters);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"k", "2"}, {"flag", ""}, {"e", ""}, {"p", "1+2 z"}};
    EXPECT_EQ(std::vector(parts.Parameters->begin(), parts.Parameters->end()), expected);

    // No question mark means no parameters at all, which is kept apart from an empty set.
    EXPECT_FALSE(Utils::GetQueryParameters("https://a.example/x").Parameters);
    // Writing is not an exact mirror of reading: flag gains an equals sign, and the plus is
    // encoded as %2B.
    EXPECT_EQ(Utils::ConstructUrl("https://a.example/x", parts.Parameters),
              "https://a.example/x?k=2&flag=&e=&p=1%2B2%20z");
    EXPECT_EQ(Utils::ConstructUrl("https://a.example/x", StringMap()), "https://a.example/x");
}

TEST(CrossPromoLinks, EmbeddingAddsOrReplacesThePayloadAndKeepsTheRest) {
    const std::string payload = PercentEncode(Payload(Sample()));
    struct Case {
        std::string url, expected;
    };
    // The parameter keeps its place in the query, and other members of an existing payload survive
    // while a stale entry is replaced. An old value that is plain text, or an empty object, is not
    // discarded: it becomes a name with an empty value beside the new entry.
    const Case cases[] = {
        {"https://s.example/app", "https://s.example/app?_p=" + payload},
        {"https://s.example/app?id=7", "https://s.example/app?id=7&_p=" + payload},
        {"https://s.example/app?_p=old&id=7",
         "https://s.example/app?_p=" +
             PercentEncode(R"({"old":"","vorn_xp_popup":)" + JsonQuote(CrossPromoJson::Serialize(Sample())) + "}") +
             "&id=7"},
        {"https://s.example/app?_p=" + PercentEncode(R"({"other":"x","vorn_xp_popup":"stale"})"),
         "https://s.example/app?_p=" +
             PercentEncode(R"({"other":"x","vorn_xp_popup":)" + JsonQuote(CrossPromoJson::Serialize(Sample())) + "}")},
        {"https://s.example/app?_p=%7B%7D",
         "https://s.example/app?_p=" +
             PercentEncode(R"({"{}":"","vorn_xp_popup":)" + JsonQuote(CrossPromoJson::Serialize(Sample())) + "}")},
    };
    for (const Case& c : cases) {
        const std::string url = Utils::EmbedDeeplinkData(c.url, Sample());
        EXPECT_EQ(url, c.expected) << c.url;
        // Whatever the link held before, the embedded data must come out again unchanged.
        EXPECT_EQ(Utils::TryGetXPDataFromDeepLinkUrl({}, url), Sample()) << c.url;
    }

    // Absent fields are written as null, not left out.
    EXPECT_EQ(CrossPromoJson::Serialize(DeepLinkData(nullptr)),
              R"({"impression_id":null,"source_game":null,"campaign_id":null})");
}

TEST(CrossPromoLinks, OnlyWellFormedPayloadsAreRecognised) {
    const std::string good = "tarnox://open?_p=" + PercentEncode(Payload(Sample()));
    EXPECT_EQ(Utils::TryGetXPDataFromDeepLinkUrl({}, good), Sample());

    // The members come in another order, one is unknown and holds nested values, and source_game
    // is missing. The read must still succeed and leave just that field empty.
    const std::string reordered = R"({"campaign_id":"c","extra":[1,{"a":2}],"impression_id":"i"})";
    StringMap map;
    map["vorn_xp_popup"] = reordered;
    const auto read =
        Utils::TryGetXPDataFromDeepLinkUrl({}, "x://y?_p=" + PercentEncode(CrossPromoJson::Serialize(map)));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ImpressionId, "i");
    EXPECT_EQ(read->CampaignId, "c");
    EXPECT_FALSE(read->SourceAppId);

    // The list goes from no link and no query to a missing parameter, a missing entry, JSON that
    // breaks off, and entries whose text parses to something other than an object. Each must give
    // an empty result instead of an exception.
    for (const std::string& bad :
         {std::string(), std::string("x://y"), std::string("x://y?a=1"),
          "x://y?_p=" + PercentEncode("{\"other\":\"1\"}"), std::string("x://y?_p=%7Bbroken"),
          "x://y?_p=" + PercentEncode(R"({"vorn_xp_popup":"not json"})"),
          "x://y?_p=" + PercentEncode(R"({"vorn_xp_popup":"null"})"),
          "x://y?_p=" + PercentEncode(R"({"vorn_xp_popup":"[1]"})"), std::string("x://y?_p=null")})
        EXPECT_FALSE(Utils::TryGetXPDataFromDeepLinkUrl({}, bad)) << bad;
}

TEST(CrossPromoLinks, ShowingAndFollowEventsCarryTheirValuesInOrderAndLeaveOutAbsentOnes) {
    // Joins the name and the parameters in order, so one comparison covers both content and order.
    // event_id is left out because the test has no expected value for it, and std::get throws if
    // another parameter is not a string.
    const auto text = [](const Tarnox::CrossPromotionDataEvent& event) {
        std::string all = event.Name;
        for (const auto& parameter : event.GetParameters())
            if (parameter.Name != "event_id")
                all += " " + parameter.Name + "=" + std::get<std::string>(parameter.Value);
        return all;
    };
    using Event = Tarnox::CrossPromotionDataEvent;
    EXPECT_EQ(text(Event::AsImpression("xp_kitewake", "kitewake_trailer_1", "kitewake", "u-1")),
              "xp_impression campaign_id=xp_kitewake creative_id=kitewake_trailer_1 target_app_id=kitewake "
              "impression_uuid=u-1");
    // The two absent values must leave no trace, not even an empty parameter.
    EXPECT_EQ(text(Event::AsClick("xp_burrowbells", std::nullopt, std::nullopt, "u-2")),
              "xp_click campaign_id=xp_burrowbells impression_uuid=u-2");
}

TEST(CrossPromoLinks, ClearingADrawnTextureLeavesItTransparentBlack) {
    Texture drawn(2, 2);
    // Four pixels of four bytes each make the 16 bytes. All of them start at 200, so a channel
    // left uncleared would show, alpha included.
    drawn.SetPixels(std::vector<std::uint8_t>(16, 200));
    Utils::ClearOutRenderTexture(drawn);
    EXPECT_EQ(std::vector<std::uint8_t>(drawn.Pixels().begin(), drawn.Pixels().end()),
              std::vector<std::uint8_t>(16, 0));
}

TEST(CrossPromoManager, RaisesTheHostsCallbacksAndRecognisesOpeningLinks) {
    CrossPromoManager& manager = CrossPromoManager::Instance();
    manager.Init({}, nullptr);
    std::vector<std::string> calls;
    // These callbacks capture the local list by reference while the manager outlives the test, so
    // they are set back to null at the end.
    manager.OnXPromoOpen = [&] { calls.push_back("open"); };
    manager.OnXPImpression = [&](const Impression& i) { calls.push_back("impression " + *i.Id); };
    manager.OnXPComplete = [&](const Impression& i) { calls.push_back("complete " + *i.Id + " " + *i.CampaignId); };
    manager.OnXPromoClosed = [&] { calls.push_back("closed"); };

    ImpressionData data;
    data.CampaignId = "a_b";
    const Impression impression(&data);
    // The id is generated, so only its length can be checked; the expected calls below are built
    // from the id itself.
    ASSERT_EQ(impression.Id->size(), 36u);
    EXPECT_EQ(impression.CampaignId, "a_b");
    // This single call must raise two callbacks, first the opening and then the impression.
    manager.OnCrossPromoImpression(impression, "");
    // Set by hand, so that the closing call has something to turn off.
    manager.IsXPromoVisible = true;
    manager.OnCrossPromoClosed();
    EXPECT_FALSE(manager.IsXPromoVisible);

    Application::DeepLinkActivated.Raise("tarnox://open?_p=" + PercentEncode(Payload(Sample())));
    // The broken link must add no call: the expected list ends with the completion from the good
    // link before it.
    Application::DeepLinkActivated.Raise("tarnox://open?_p=broken");
    const std::vector<std::string> expected = {"open", "impression " + *impression.Id, "closed",
                                               "complete imp-1 xp_kitewake_weekly"};
    EXPECT_EQ(calls, expected);
    manager.OnXPromoOpen = nullptr;
    manager.OnXPImpression = nullptr;
    manager.OnXPComplete = nullptr;
    manager.OnXPromoClosed = nullptr;
}

} // namespace
} // namespace VORN::CrossPromo
