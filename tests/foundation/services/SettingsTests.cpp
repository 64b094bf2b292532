/*
 * Checks how settings are put together from values in code, a built-in file and a device file, and
 * how log levels and build environments use them. FetchWith writes both files to a temporary
 * folder and reads them back through a new SettingsManager, so nothing cached by an earlier call
 * gets in the way. The hook collects log lines, because some failures show only as a warning and
 * others must stay silent. The last tests use the program's own settings and its shipped
 * environment files.
 */
#include "core/Reflect.h"
#include "foundation/environments/Details.h"
#include "foundation/environments/EnvironmentHandler.h"
#include "foundation/logging/LogChannelSettings.h"
#include "foundation/logging/LogChannels.h"
#include "foundation/settings/RecordReader.h"
#include "foundation/settings/Settings.h"
#include "foundation/settings/SettingsAttribute.h"
#include "foundation/settings/SettingsManager.h"
#include "foundation/settings/SettingsReader.h"
#include "foundation/settings/SettingsReaderFiles.h"
#include "foundation/settings/SettingsReaderStreamingAssets.h"
#include "foundation/settings/SettingsSerializerJson.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "support/EngineTest.h"

namespace VORN {

struct SampleSettings {
    int Count = 1;
    float Volume = 1;
    std::string Label = "coded";
    std::vector<std::string> Tags;
};

VORN_REFLECT(SampleSettings) {
    type.Attribute(SettingsAttribute("a/b"));
    // Differs from the 1 in the struct on purpose, so a test can tell which default was applied.
    FIELD(Volume, DefaultValue(0.5));
    FIELDS(Count, Label, Tags);
}

// Has no default constructor, so the reader has to start from zero-filled memory. The constructor
// would set Height to the width, which reveals whether it ran.
struct SizedSettings {
    explicit SizedSettings(int width) : Width(width), Height(width) {}
    int Width;
    int Height;
    bool Shown;
};

VORN_REFLECT(SizedSettings) {
    type.Attribute(SettingsAttribute(""));
    FIELDS(Width, Height, Shown);
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Configuration : public EngineTest {
protected:
    template <class T>
    Shared<T> FetchWith(std::string_view builtIn, std::string_view device) {
        // The path comes from the same helper that knows the file naming of the readers, so the
        // tests do not repeat those rules.
        Platform::WriteFile(SettingsReaderHelper::GetFilePath(TypeOf<T>(), folder.Path() / "builtin"), builtIn);
        Platform::WriteFile(SettingsReaderHelper::GetFilePath(TypeOf<T>(), folder.Path() / "device"), device);
        const auto json = std::make_shared<SettingsSerializerJson>();
        return SettingsManager(nullptr,
                               {std::make_shared<SettingsReaderFiles>(json, folder.Path() / "device"),
                                std::make_shared<SettingsReaderStreamingAssets>(json, folder.Path() / "builtin")})
            .Fetch<T>();
    }

    Platform::TemporaryFolder folder;
    std::vector<std::string> logged;
    // Writes into logged, so it must be declared after it: it is then created later and removed
    // first.
    EngineLog::Hook hook{[this](LogType, std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(Configuration, TheDeviceFileWinsAndZeroesTheNumbersThatItOmits) {
    const auto settings =
        FetchWith<SampleSettings>(R"({"Count": 5, "Label": "x", "Tags": ["t"]})", R"({"Label": "y"})");
    // The device file omits Count, which resets it to 0 and not to the built-in 5 or the coded 1.
    // Volume returns to its DefaultValue, while the omitted Tags keep the built-in list.
    EXPECT_EQ(settings->Count, 0);
    EXPECT_EQ(settings->Volume, 0.5f);
    EXPECT_EQ(settings->Label, "y");
    EXPECT_THAT(settings->Tags, ElementsAre("t"));
    // The slash in the attribute's name becomes an underscore, so the file does not land in a
    // subfolder.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "device/a_b.json"));
}

TEST_F(Configuration, ABrokenFileIsSkippedInSilenceAndAMisfitWithAWarning) {
    EXPECT_EQ(FetchWith<SampleSettings>(R"({"Count": 5})", "{")->Count, 5);
    EXPECT_THAT(logged, IsEmpty());

    const auto settings = FetchWith<SampleSettings>(R"({"Count": 5})", R"({"Count": 6, "Tags": 3})");
    // Tags is a number where a list belongs, and that rejects the whole device file: Count stays
    // at 5, although its own value 6 was valid.
    EXPECT_EQ(settings->Count, 5);
    EXPECT_EQ(settings->Label, "coded");
    EXPECT_THAT(logged, ElementsAre(HasSubstr("SettingsReader: The value of Tags")));
}

TEST_F(Configuration, ARecordWithoutADefaultConstructorStartsZeroFilled) {
    const auto settings = FetchWith<SizedSettings>(R"({"Width": 4, "Shown": true})", R"({"Width": 6})");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "device/SizedSettings.json"));
    EXPECT_EQ(settings->Width, 6);
    // Neither file sets Height, and it did not take the width, so no constructor ran.
    EXPECT_EQ(settings->Height, 0);
    // The built-in file says true, but the device file omits Shown, which resets a bool just as it
    // resets a number.
    EXPECT_FALSE(settings->Shown);
}

TEST_F(Configuration, LevelsMergeNameByName) {
    const auto levels = FetchWith<LogChannelSettings>(R"({"Levels": {"A": 1, "B": 1}})", R"({"Levels": {"B": 7}})");
    // Unlike plain numbers, an entry missing from the device file keeps its built-in level. B is
    // replaced by 7, which is 1 + 2 + 4, or Error, Warning and Info.
    EXPECT_EQ(levels->TryGetLevel("A"), LogLevel::Error);
    EXPECT_EQ(levels->TryGetLevel("B"), LogLevel::Error | LogLevel::Warning | LogLevel::Info);
}

TEST_F(Configuration, AChannelTakesTheFilesLevelElseItsFirstOpeners) {
    // Changes the shared settings object before the channel is opened, so the level None overrides
    // the All asked for in code.
    Settings::Fetch<LogChannelSettings>()->Levels["Silenced"] = LogLevel::None;
    Log(LogChannels::Engine("Silenced", LogLevel::All)).Error("dropped");

    LogChannels::Engine("Twice", LogLevel::Info);
    // The channel already exists with Info, so asking for All changes nothing. Levels are separate
    // flags, not a threshold: Info alone lets neither errors nor exceptions through.
    const Log log = LogChannels::Engine("Twice", LogLevel::All);
    log.Error("dropped");
    log.Exception(std::make_exception_ptr(Exception("dropped")));
    log.InfoFormat("kept {0}", 1);
    EXPECT_THAT(logged, ElementsAre("Twice: kept 1"));
}

TEST_F(Configuration, TheShippedEnvironmentsLoadOnceAndArriveOnTheMainThread) {
    using namespace Build;
    EnvironmentHandler handler(LogChannels::Engine("Environments", LogLevel::All), Platform::Folders::BuiltIn());
    handler.LoadEnvironments();
    handler.LoadEnvironments();
    // The second load does nothing except log this one line.
    EXPECT_THAT(logged, ElementsAre(HasSubstr("already loaded")));
    EXPECT_THROW(handler.UnloadBuildEnvironment(), InvalidOperationException);

    // Filled in by the callback through a reference, so it must stay alive until the callback has
    // run.
    Shared<ClientEnvironment> client;
    EnvironmentHandler::RequestClientEnvironment([&](const Shared<ClientEnvironment>& loaded) {
        EXPECT_TRUE(MainThread::IsCurrent());
        client = loaded;
    });
    // The answer may come in a later frame, so the engine has to keep running while the test
    // waits.
    ASSERT_TRUE(RunUntil([&] { return client != nullptr; }));
    const BuildEnvironment& build = *EnvironmentHandler::CachedBuildEnvironment;
    EXPECT_EQ(build.ScriptingDefineString(), "BUILD_STORE,CLIENT_RELEASE");
    EXPECT_EQ(build.AndroidSigning, AndroidSigning::FromText("UPLOAD"));
    EXPECT_THAT(client->ToString(), HasSubstr("iOS Architecture: Universal\n"));
    EXPECT_EQ(Details::Instance()->BuildIdentifier, "local");

    // Unloading threw earlier in this test; with the listeners cleared and the loading finished,
    // it is expected to go through.
    EnvironmentHandler::OnBuildEnvironmentLoaded.Clear();
    handler.UnloadBuildEnvironment();
}

} // namespace
} // namespace VORN
