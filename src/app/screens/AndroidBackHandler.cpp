/*
 * Polls the back key every frame and looks the current view up in a table of overrides; a view
 * without an entry goes back. An override can pause the run, ask to quit, raise the back event or
 * do nothing. The raised event returns through this component's own listener, which passes it to
 * the top view.
 */
#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "records/channels/LegacyEventLibrary.h"
#include "services/ads/AdManager.h"
#include "ui/InteractionBlocker.h"
#include "ui/ThinkingOverlay.h"
#include "ui/UIManager.h"
#include "ui/dialogs/UIDialogWindowStateInfo.h"
#include "ui/navigation/ViewConfigLibrary.h"

#include <ranges>

namespace VORN::Tarnox {

// None differs from having no entry: it swallows the press, while a view without an entry goes
// back.
enum class BackHandling { None, FirePauseEvent, QuitApplication, FireAndroidBackEvent };

/// The back key closes the current view, unless that view is listed with something else to do.
class AndroidBackHandler : public Component {
public:
    struct ViewHandling {
        std::string ViewId;
        BackHandling Handling = BackHandling::None;
    };

private:
    VORN_REFLECTED;

    // The view on top answers the back event as one of the channel's listeners, the first to be added.
    void OnEnable() override {
        if (_eventLibrary && _eventLibrary->BackHandling)
            _eventLibrary->BackHandling->AddListener(this, &AndroidBackHandler::PassToTopView);
    }

    // Makes the same checks as OnEnable and removes the same listener, so enabling again doesn't
    // add it twice.
    void OnDisable() override {
        if (_eventLibrary && _eventLibrary->BackHandling)
            _eventLibrary->BackHandling->RemoveListener(this, &AndroidBackHandler::PassToTopView);
    }

    void PassToTopView() { UIManager::Navigation().HandleBackKey(); }

    void Update() override {
        if (!Input::BackPressed() || IsBusy())
            return;
        EngineLog::Info("AndroidBackHandler - Pressed");
        // Read once, so a handler that changes the view doesn't alter which entries match this
        // press.
        const std::string viewId = UIManager::Navigation().CurrentViewId();
        bool handled = false;
        // With entries for A to pause, B to do nothing and A to quit, a press on A asks to quit
        // first and then pauses.
        for (const ViewHandling& entry : std::views::reverse(_backHandlingOverrides)) {
            if (entry.ViewId == viewId) {
                handled = true;
                Handle(entry.Handling);
            }
        }
        if (!handled)
            UIManager::Navigation().GoBack();
    }

    // A press made while this holds is dropped, not kept for later.
    static bool IsBusy() {
        return !UIManager::Navigation().IsReadyForNavigation() || ThinkingOverlay::IsShowing() ||
               InteractionBlocker::IsBlocking() || Ads::AdManager::Instance().IsAdPlaying;
    }

    void Handle(BackHandling handling) const {
        switch (handling) {
        case BackHandling::None: return;
        case BackHandling::FirePauseEvent: return _eventLibrary->PlayerPausedRun->Raise();
        case BackHandling::QuitApplication: return AskToQuit();
        case BackHandling::FireAndroidBackEvent:
            if (_eventLibrary && _eventLibrary->BackHandling)
                _eventLibrary->BackHandling->Raise();
            return;
        }
    }

    static void AskToQuit() {
        using namespace LocalizationHelper;
        ViewConfigLibrary::ShowDialog(UIDialogWindowStateInfo::AsChoice(
            GetCommonText("quit"), GetShortText("quit"), GetCommonText("stay"), GetCommonText("quit"), true,
            UIDialogWindowResult::Positive, [](UIDialogWindowResult result) {
                // Quitting is tied to the Negative result; with any other the game goes on.
                if (result == UIDialogWindowResult::Negative)
                    Application::Quit();
            }));
    }

    std::vector<ViewHandling> _backHandlingOverrides; ///< Every entry for the view acts, the last one first.
    // When unset, no listener is added and FireAndroidBackEvent does nothing, though the press
    // still counts as handled.
    Ref<LegacyEventLibrary> _eventLibrary;
};

VORN_ENUM(BackHandling, None, FirePauseEvent, QuitApplication, FireAndroidBackEvent);
VORN_REFLECT(AndroidBackHandler::ViewHandling) {
    FIELDS(ViewId, Handling);
}
VORN_REFLECT(AndroidBackHandler, Component) {
    FIELDS(_backHandlingOverrides, _eventLibrary);
}

} // namespace VORN::Tarnox
