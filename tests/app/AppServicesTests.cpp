#include "app/services/AppEmail.h"
#include "content/device/AppLanguage.h"
#include "content/device/AppStorageSpace.h"
#include "platform/Device.h"
#include "platform/UrlOpener.h"
#include "records/AppCore.h"
#include "records/time/AppClientTime.h"
#include "records/time/AppServerTime.h"
#include "records/time/AppTime.h"

#include <gtest/gtest.h>

namespace VORN::Tarnox {

using Platform::Device;

TEST(AppLanguage, PicksTheNearestAvailableLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"en_GB", "en"},    {"es_MX", "es-MX"}, {"es_AR", "es"}, {"pt_PT", "pt-PT"}, {"de_AT", "de"},
        {"zh_HK", "zh-HK"}, {"zh", "zh-CN"},    {"in", "id"},    {"he_IL", "en"},    {"xx_YY", "en"}};
    for (const auto& [locale, language] : cases) {
        Device::Override.Locale = Platform::DeviceLocale::Parse(locale);
        EXPECT_EQ(AppLanguage().DeviceCultureInfo.Name(), language) << locale;
    }
    Device::Override.Locale = {"de", ""};
    EXPECT_EQ(AppLanguage().DeviceRegion, "us");
}

TEST(AppStorageSpace, NeedsNinetySixMegabytes) {
    const AppStorageSpace space;
    Device::Override.FreeMegabytes = 95;
    EXPECT_FALSE(space.HasMinimumSpace());
    Device::Override.FreeMegabytes = 96;
    EXPECT_TRUE(space.HasMinimumSpace());
    EXPECT_EQ(space.GetWarningHeader(Culture("pt")), "Low disk space!");
    EXPECT_EQ(space.GetWarningHeader(Culture("de")), "Geringer Speicherplatz!");
    EXPECT_EQ(space.GetConfirmLabel(Culture("zh-HK")), "確定");
    EXPECT_EQ(AppStorageSpace::GetFormattedBytes(5'000'000), "4.77 MB");
    EXPECT_EQ(AppStorageSpace::GetFormattedBytes(500), "500.00 B");
}

TEST(AppTime, ServerTimeRunsOnFromItsSampleOnceASecond) {
    DateTime now(2026, 6, 1, 14, 0, 0, DateTimeKind::Utc);
    DateTime::SetClock([&] { return now; });
    const AppClientTime client;
    AppServerTime server;
    server.Initialize(client);
    const DateTime noon(2026, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    server.SetServerTime(noon);

    now = now.AddMinutes(10);
    EXPECT_EQ(server.ServerTime(), noon.AddMinutes(10));
    now = now.AddMilliseconds(500);
    EXPECT_EQ(server.ServerTime(), noon.AddMinutes(10));
    DateTime::SetClock({});
}

TEST(AppEmail, BodyTextCannotAddFields) {
    AppEmail().SetAddress("help@tarnox.example").SetSubject("Hi").AddToBody("Name", "x&bcc=y").Send();
    EXPECT_EQ(Platform::UrlOpener::LastOpened(),
              "mailto:help%40tarnox.example?subject=Hi&body=Name%3A%20x%26bcc%3Dy%0A");
}

} // namespace VORN::Tarnox
