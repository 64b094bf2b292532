#pragma once

#include "drive/Driver.h"
#include "engine/assets/Assets.h"
#include "engine/ui/input/EventSystem.h"
#include "records/AppManagers.h"
#include "support/EngineTest.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

/// The UI root without the game, in English, played through the driver. "home" and "other" are full-screen views.
class ScreenTest : public EngineTest {
protected:
    ScreenTest() {
        Author("test_screens.assets.yaml", "{home: {base: ui_screen_view_base, sliceConfigList: home_slice},"
                                           " other: {base: ui_screen_view_base, sliceConfigList: other_slice}}");
        Author("test_slices.templates.yaml", "{home_slice: {template: ui_screen, Slice: },"
                                             " other_slice: {template: ui_screen, Slice: }}");
        const Task<bool> load = AppManagers::Localization().Load(Culture("en"));
        game.WaitUntil("English", [&] { return load.IsCompleted(); });
    }

    static NavigationManager& Navigator() { return UIManager::Navigation(); }

    void Open(const std::string& view, Shared<StateInfo> payload = nullptr) {
        Navigator().QueueNavigation(view, std::move(payload));
        game.WaitForView(view);
    }

    /// Waits out the buttons' debounce first.
    void Tap(std::string_view name) {
        game.Frames(15);
        game.Tap(name);
    }

    /// Puts authored objects into the middle of a new slice, and gives the first component of that type.
    template <class T>
    static Ref<T> Show(const std::string& yaml) {
        return Spawn("{template: ui_slice, children: {$Safe: {children: " + yaml + "}}}")
            ->GetComponentInChildren<T>(true);
    }

    static bool Shows(std::string_view text) {
        const std::vector<VisibleObject> objects = EventSystem::VisibleObjects();
        return std::ranges::find(objects, text, &VisibleObject::Text) != objects.end();
    }

    Driver game{{.Host = {.Shown = GameHost::Output::None, .Services = {.Offline = true}, .FirstScene = "Views"}}};
};

} // namespace VORN::Tarnox
