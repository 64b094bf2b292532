/*
 * Checks the customer support texts for a returning player: the report's sections in order, and
 * the query string's parameters.
 */
#include "core/Text.h"
#include "game_support/GameTest.h"
#include "meta/menus/settings/CustomerSupportUserInfo.h"
#include "platform/Device.h"
#include "profile/ProfileManager.h"

namespace VORN::Tarnox {
namespace {

using namespace testing;

class Support : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view");
    }
};

TEST_F(Support, GetsEverySectionAndSafeParameters) {
    const std::string report = CustomerSupportUserInfo::Build();
    EXPECT_THAT(report, ContainsRegex("^System Information\n\t.*\n\nGame Information.*\n\nDevice Information.*"
                                      "\n\nTime Information.*\n\nAuth Information.*\n\nUser Information.*"
                                      "\tConsent: Given\n.*\n\n\nContent Hash\n\t"));
    // The report ends with the profile's remote data in Base64.
    EXPECT_THAT(report, EndsWith(ToBase64(AppManagers::Profiles().GenerateRemoteData(Profile())) + "\n"));

    // Characters with a meaning in a query string. The space becomes an underscore and the others
    // are percent-encoded, so the model's name cannot end its value early or add a parameter.
    Platform::Device::Override.Model = "Big Box&a=1#";
    EXPECT_THAT(CustomerSupportUserInfo::GetQueryParametersString(),
                AllOf(StartsWith("c=true&p=google&v="), HasSubstr("&m=Big_Box%26a%3D1%23&"), EndsWith("&a=")));
}

} // namespace
} // namespace VORN::Tarnox
