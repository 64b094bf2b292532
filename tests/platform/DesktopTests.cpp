/*
 * Exercises the desktop side of the platform layer: queued input, the quit signal, the data
 * folder's lock, files, preferences, locale names, links and notifications. Input is queued first
 * and becomes visible frame by frame through Input::BeginFrame, so those tests count frames as
 * much as events. Input, Application and Folders are used through static calls, so what a test
 * leaves there can reach the next one. That is why several tests end, or start, with a reset.
 */
#include "core/Text.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Input.h"
#include "platform/Journal.h"
#include "platform/LocalNotifications.h"
#include "platform/Preferences.h"
#include "platform/UrlOpener.h"

#include <algorithm>
#include <csignal>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace VORN::Platform {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

// Runs one frame after another until the queue is empty. Each of these frames must have a touch,
// as its phase is read without a check.
std::vector<TouchPhase> PhasesOfQueuedInput() {
    std::vector<TouchPhase> phases;
    while (Input::HasQueuedEvents()) {
        Input::BeginFrame();
        phases.push_back(Input::CurrentTouch()->Phase);
    }
    return phases;
}

TEST(Input, AClickWithinOneFrameShowsEveryPhase) {
    Input::QueuePointerDown({10, 10});
    Input::QueuePointerMove({11, 10});
    Input::QueuePointerMove({15, 10});
    Input::QueuePointerUp({15, 10});
    // Four events take three frames: the two moves are merged, while the press and the release
    // each get a frame of their own.
    EXPECT_THAT(PhasesOfQueuedInput(), ElementsAre(Began, Moved, Ended));
    // The ended touch stays for the frame that shows its end, and is gone in the next.
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, AKeyCancelsTheFingerAndSwipesInTwoFrames) {
    Input::QueuePointerDown({10, 10});
    Input::BeginFrame();
    // A second frame without events turns the touch from Began to Stationary.
    Input::BeginFrame();
    EXPECT_EQ(Input::CurrentTouch()->Phase, Stationary);

    Input::QueueSwipe(SwipeDirection::Up);
    Input::QueuePointerUp({10, 10});
    // The swipe first cancels the finger that is down, then begins and ends as a touch of its own.
    // The release of the cancelled finger adds no phase.
    EXPECT_THAT(PhasesOfQueuedInput(), ElementsAre(Canceled, Began, Ended));
    EXPECT_TRUE(Input::CurrentTouch()->IsFromKey);
    EXPECT_EQ(Input::CurrentTouch()->DeltaPosition.x, 0);
    // Up is positive y, and the whole swipe arrives in the frame that ends it.
    EXPECT_GT(Input::CurrentTouch()->DeltaPosition.y, 100);
}

TEST(Input, AKeyIsAGestureAndAMenuKeyInTheSameFrame) {
    // What one press should give: the key itself, the menu key it becomes, if there is one, and
    // whether it also makes a swipe or tap.
    struct Case {
        Key Pressed;
        std::optional<NavigationKey> ToMenus;
        bool Gesture;
    };
    const Case cases[] = {
        {Key::Enter, NavigationKey::Submit, false}, {Key::Space, NavigationKey::Submit, true},
        {Key::Tab, NavigationKey::Next, false},     {Key::BackTab, NavigationKey::Previous, false},
        {Key::Up, NavigationKey::Up, true},         {Key::W, NavigationKey::Other, true},
        {Key::Other, NavigationKey::Other, false},  {Key::Escape, std::nullopt, false},
        {Key::Digit0, NavigationKey::Other, false}, {Key::F12, NavigationKey::Other, false},
    };
    for (const Case& each : cases) {
        // Clears the touch and keys of the case before, which would otherwise mix with this one.
        Input::Reset();
        Input::QueueKey(each.Pressed);
        Input::BeginFrame();
        const std::span<const NavigationKey> keys = Input::NavigationKeys();
        // Escape is the one key here that gives menus nothing; it is seen through BackPressed
        // instead.
        EXPECT_EQ(keys.empty() ? std::nullopt : std::optional(keys.front()), each.ToMenus)
            << static_cast<int>(each.Pressed);
        // There may be no touch at all, so the pointer is tested before it is read.
        EXPECT_EQ(Input::CurrentTouch() && Input::CurrentTouch()->IsFromKey, each.Gesture)
            << static_cast<int>(each.Pressed);
        EXPECT_EQ(Input::BackPressed(), each.Pressed == Key::Escape);
        EXPECT_TRUE(Input::KeyPressed(each.Pressed)) << static_cast<int>(each.Pressed);
    }
    // Two presses in one frame are seen in two frames, and a repeat is no press.
    Input::Reset();
    Input::QueueKey(Key::F12);
    Input::QueueKey(Key::F12);
    Input::QueueKeyRepeat(Key::Digit0);
    // The second press waits for the second frame, and by the third there is none left.
    for (const bool pressed : {true, true, false}) {
        Input::BeginFrame();
        EXPECT_EQ(Input::KeyPressed(Key::F12), pressed);
        EXPECT_FALSE(Input::KeyPressed(Key::Digit0));
    }
    // A held arrow moves the focus on, but makes no second swipe.
    Input::Reset();
    Input::QueueKeyRepeat(Key::Right);
    Input::QueueKeyRepeat(Key::Space);
    Input::BeginFrame();
    // Of the two repeats the arrow reaches the menus and Space is dropped, so holding it does not
    // submit again.
    EXPECT_THAT(Input::NavigationKeys(), ElementsAre(NavigationKey::Right));
    EXPECT_EQ(Input::CurrentTouch(), nullptr);
    EXPECT_FALSE(Input::HasQueuedEvents());
    // A menu key carries the number of its press, and a repeat that of its key's last press: none for a key held
    // since before the game heard it.
    Input::Reset();
    Input::QueueKey(Key::Left);
    Input::QueueKey(Key::Enter);
    Input::QueueKeyRepeat(Key::Left);
    Input::QueueKeyRepeat(Key::Up);
    // Presses are counted as they are queued, before a frame has run, and the two repeats add
    // nothing.
    EXPECT_EQ(Input::KeyPressCount(), 2u);
    // Left is press 1 and Enter press 2. The repeat of Left gives 1 again, and Up, which had no
    // press since the reset, gives 0. Each comes in its own frame.
    for (const uint64_t press : {1u, 2u, 1u, 0u}) {
        Input::BeginFrame();
        EXPECT_THAT(Input::NavigationKeyPresses(), ElementsAre(press));
    }
    Input::Reset();
}

TEST(Application, ATerminationSignalAsksToQuit) {
    // The handler has to be in place before the signal is raised, since SIGTERM ends the process
    // by default.
    Application::QuitOnSignals();
    std::raise(SIGTERM);
    EXPECT_TRUE(Application::IsQuitRequested());
    // Takes the request back, so that later tests do not find the application quitting.
    Application::Reset();
}

TEST(DataFolder, HasOneOwnerAndMustBeWritable) {
    const TemporaryFolder folder;
    {
        const DataFolderLock first(folder.Path());
        // The lock holds even against a second owner in the same process. It is let go at the end
        // of this block, which lets the next one succeed.
        EXPECT_THROW(DataFolderLock second(folder.Path()), std::runtime_error);
    }
    EXPECT_NO_THROW(DataFolderLock again(folder.Path()));
    // The lock is a file in the folder, and no folder can be made below a file.
    EXPECT_THROW(DataFolderLock belowAFile(folder.Path() / "lock" / "data"), std::runtime_error);
}

TEST(Files, AreReadWholeWhateverLengthTheyGive) {
    const TemporaryFolder folder;
    std::string large(200'000, '\0');
    // As 7 is odd, the bytes run through all 256 values before they repeat, zeros and line ends
    // among them.
    std::ranges::generate(large, [n = 0]() mutable { return static_cast<char>(n++ * 7); });
    WriteFile(folder.Path() / "large", large);
    WriteFile(folder.Path() / "empty", "");
    EXPECT_EQ(ReadFile(folder.Path() / "large"), large);
    EXPECT_EQ(ReadFile(folder.Path() / "empty"), "");
    // The system's own files give their length as nothing, and are read to their end all the same.
    EXPECT_THAT(ReadFile("/proc/self/status"), testing::HasSubstr("VmRSS"));
    // A missing file is an error and does not read as an empty one.
    EXPECT_THROW(ReadFile(folder.Path() / "missing"), std::filesystem::filesystem_error);
}

TEST(Preferences, KeepOnlyWhatWasSaved) {
    const TemporaryFolder first, second;
    Folders::SetPersistent(first.Path());
    // An equals sign in the key and a line break in the value would break a plain form of one
    // key=value to a line.
    Preferences::SetString("a=b", "two\nlines");
    Preferences::SetFloat("volume", 0.1f);
    Preferences::Save();
    Preferences::SetInt("unsaved", 1);

    // Changing the folder changes the set of preferences, so coming back shows what was saved and
    // not what was still in memory.
    Folders::SetPersistent(second.Path());
    EXPECT_FALSE(Preferences::HasKey("volume"));
    Folders::SetPersistent(first.Path());
    EXPECT_EQ(Preferences::GetString("a=b"), "two\nlines");
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    // A text that is no number gives the default passed in.
    EXPECT_EQ(Preferences::GetInt("a=b", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
    // Lets go of the folder before it is deleted at the end of the test.
    Folders::SetPersistent({});
}

TEST(Device, ReadsLocaleNames) {
    // The encoding after the dot and the variant after the at sign are dropped. C and an empty
    // name become en_US, while a language without a region stays as it is.
    for (const auto& [name, id] : {std::pair("pt_BR.UTF-8", "pt_BR"),
                                   {"de_DE@euro", "de_DE"},
                                   {"C.UTF-8", "en_US"},
                                   {"", "en_US"},
                                   {"ja", "ja"}})
        EXPECT_EQ(DeviceLocale::Parse(name).LanguageId(), id);
}

TEST(UrlOpener, TakesOnlyWebAndMailAddresses) {
    EXPECT_TRUE(UrlOpener::Open("HTTPS://tarnox.example/help?a=1"));
    for (const char* url : {"file:///etc/passwd", "javascript:x", "--help", "/bin/sh", "https://a\nb", ""})
        EXPECT_FALSE(UrlOpener::Open(url)) << url;
    // The refused addresses leave the last opened one as it was.
    EXPECT_EQ(UrlOpener::LastOpened(), "HTTPS://tarnox.example/help?a=1");
}

TEST(LocalNotifications, DeliverWhatIsDueInTimeOrderOnceAndJournalIt) {
    const auto service = LocalNotifications::CreateDefault();
    std::vector<int> received;
    service->OnNotificationReceived = [&](const ReceivedNotification& notification) {
        received.push_back(notification.Id);
    };
    const DateTime noon = *DateTime::TryParse("2025-03-04T12:00:00Z");
    service->RegisterChannel({.Id = "Default", .Name = "Reminders"});
    service->RegisterChannel({.Id = "Default", .Name = "Reminders"});
    service->SendWithExplicitId({.Title = "Old", .FireTime = noon.AddHours(1)}, "Default", 7);
    // The same id again replaces the notification that was waiting under it.
    service->SendWithExplicitId({.Title = "New", .FireTime = noon.AddHours(3)}, "Default", 7);
    const int first = service->Send({.Title = "Soon", .FireTime = noon.AddHours(2)}, "Default");
    const int cancelled = service->Send({.Title = "Never", .FireTime = noon.AddHours(1)}, "Default");
    EXPECT_NE(first, cancelled);
    service->Cancel(cancelled);

    // Both that were set for this hour are out of the way: one was replaced, the other cancelled.
    service->Update(noon.AddHours(1));
    EXPECT_THAT(received, ElementsAre()) << "The replaced one is gone";
    service->Update(noon.AddHours(4));
    // Order follows the fire time and not the sending: the one due at two hours comes before id 7,
    // due at three, though 7 was sent earlier.
    EXPECT_THAT(received, ElementsAre(first, 7));
    service->Update(noon.AddHours(5));
    EXPECT_THAT(received, ElementsAre(first, 7));
    const Task<bool> permission = service->RequestPermission();
    // Stops the test here if the task is still open, before its result is read.
    ASSERT_TRUE(permission.IsCompleted());
    EXPECT_TRUE(permission.Result());

    std::vector<std::string> events;
    for (const std::string& line : Split(ReadFile(Journal("notifications").Path()), '\n', SplitOptions::RemoveEmpty))
        events.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
    // The second registration of the channel leaves no line, and the replacement counts as another
    // schedule, not as a cancel. The whole journal is compared, so it must have been empty when
    // the test began.
    EXPECT_THAT(events, ElementsAre("channel", "schedule", "schedule", "schedule", "schedule", "cancel", "delivered",
                                    "delivered"));
}

} // namespace
} // namespace VORN::Platform
