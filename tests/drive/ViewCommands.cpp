/*
 * Defines script commands that open a screen or dialog, check what is visible, and tap parts that
 * a name alone cannot single out. A handler gets the parsed line: Words holds its arguments,
 * Rest(n) the text from argument n on, and Game the running game. The open and dialog commands
 * wait for their view, so that the next line can look at it, while the expect commands about text
 * and visibility read the list of visible objects once and do not wait. A check that fails throws
 * a DriveException that says what was missing or seen.
 */
#include "drive/Script.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/input/EventSystem.h"
#include "platform/Input.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"
#include "ui/dialogs/UIDialogWindowStateInfo.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LocalizationPrefs.h"
#include "ui/navigation/ViewConfigLibrary.h"

// Short cuts for looking at screens.

namespace VORN::Tarnox {

namespace {

using Line = const ScriptLine&;

const ScriptCommand commands[] = {
    {"open VIEW",
     [](Line line) {
         // The navigation is only queued here, so the command has to wait for the view before the
         // next line may rely on it.
         UIManager::Navigation().QueueNavigation(line.Words[0]);
         line.Game.WaitForView(line.Words[0]);
     }},
    {"dialog TITLE MESSAGE...",
     [](Line line) {
         ViewConfigLibrary::ShowDialog(UIDialogWindowStateInfo::AsChoice(
             line.Words[0], line.Rest(1), UIDialogWindowHelper::DefaultOKText(),
             UIDialogWindowHelper::DefaultCancelText(), true, UIDialogWindowResult::Negative, {}));
         line.Game.WaitForView(ViewConfigIds::UiDialogWindowPopupView);
     }},
    {"expect-text TEXT...",
     [](Line line) {
         // A part of an object's text is enough, with case and spaces as written: "Play" is found
         // in "Play again" but not in "play".
         const std::string text = line.Rest(0);
         for (const VisibleObject& object : EventSystem::VisibleObjects()) {
             if (object.Text.find(text) != std::string::npos)
                 return;
         }
         throw DriveException("No text on the screen holds \"" + text + "\".");
     }},
    // The whole text of a label, where expect-text would also pass on a longer one that holds it.
    {"expect-label NAME TEXT...",
     [](Line line) {
         // Several objects may share the name, and one with the right text is enough. On failure
         // the message quotes the last one looked at; an absent name and an empty text both give
         // "shows no text".
         std::string seen;
         for (const VisibleObject& object : EventSystem::VisibleObjects()) {
             if (object.Name != line.Words[0])
                 continue;
             if (object.Text == line.Rest(1))
                 return;
             seen = object.Text;
         }
         throw DriveException(seen.empty() ? line.Words[0] + " shows no text."
                                           : line.Words[0] + " shows \"" + seen + "\".");
     }},
    // The rows of a list share their parts' names: this taps the NAME beside the visible text TEXT (which may hold
    // spaces), as the player finds a pack's button by its amount.
    {"tap-row NAME TEXT...",
     [](Line line) {
         const std::vector<VisibleObject> objects = EventSystem::VisibleObjects();
         const std::string& name = line.Words[0];
         const std::string wanted = line.Rest(1);
         const auto text =
             std::ranges::find_if(objects, [&](const VisibleObject& each) { return each.Text == wanted; });
         if (text == objects.end())
             throw DriveException("No text on the screen is \"" + wanted + "\".");
         // Only the height decides what is beside the text. With the text's centre at y 300, a
         // button from 280 to 340 is in its row and one from 400 to 460 is not.
         const float row = text->ScreenRect.Center().y;
         // Searches from the back of the list, so that of several matches the last one listed is
         // tapped.
         for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
             if (object->Name != name || row < object->ScreenRect.y ||
                 row > object->ScreenRect.y + object->ScreenRect.height)
                 continue;
             Input::QueuePointerDown(object->ScreenRect.Center());
             Input::QueuePointerUp(object->ScreenRect.Center());
             return line.Game.DeliverInput();
         }
         throw DriveException("No " + name + " is beside \"" + wanted + "\".");
     }},
    // A tile of a list whose parts share their names with those of the other tiles: this taps its NAME.
    {"tap-in TILE NAME",
     [](Line line) {
         const std::vector<VisibleObject> objects = EventSystem::VisibleObjects();
         // The first visible object of that name is the tile. The iterator points into the local
         // list, which therefore has to outlive the search below.
         const auto tile =
             std::ranges::find_if(objects, [&](const VisibleObject& each) { return each.Name == line.Words[0]; });
         if (tile == objects.end())
             throw DriveException(line.Words[0] + " is not on the screen.");
         for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
             if (object->Name != line.Words[1] ||
                 !object->Object->GetTransform().IsChildOf(&tile->Object->GetTransform()))
                 continue;
             const Vec2 centre = object->ScreenRect.Center();
             // The tap goes to a point, not to an object, so whatever the raycast finds there must
             // belong to the wanted part. Otherwise the script would press something else and go
             // on as if it had worked.
             const Ref<Graphic> hit = EventSystem::Raycast(centre);
             if (!hit || !hit->GetTransform().IsChildOf(&object->Object->GetTransform()))
                 throw DriveException(line.Words[1] + " of " + line.Words[0] + " is covered.");
             Input::QueuePointerDown(centre);
             Input::QueuePointerUp(centre);
             return line.Game.DeliverInput();
         }
         throw DriveException("No " + line.Words[1] + " is on " + line.Words[0] + ".");
     }},
    {"expect-hidden NAME",
     [](Line line) {
         // Passes also for a name that no object has, so a misspelt NAME goes unnoticed.
         for (const VisibleObject& object : EventSystem::VisibleObjects()) {
             if (object.Name == line.Words[0])
                 throw DriveException(line.Words[0] + " is on the screen.");
         }
     }},
    {"expect-focus [NAME]",
     [](Line line) {
         const Ref<SceneObject> focused = EventSystem::Focused();
         const std::string name = focused ? focused->Name() : "";
         // Without NAME the command expects that nothing has the focus: both sides are then the
         // empty string.
         if (name != (line.Words.empty() ? "" : line.Words[0]))
             throw DriveException(name.empty() ? "Nothing has the focus." : name + " has the focus.");
     }},
    {"language NAME",
     [](Line line) {
         LocalizationPrefs::SetLanguage(Culture(line.Words[0]));
         // The task is kept in a local because the condition below refers to it until the load has
         // completed.
         const Task<bool> load = AppManagers::Localization().Load(Culture(line.Words[0]));
         line.Game.WaitUntil("the language", [&] { return load.IsCompleted(); });
     }},
};

} // namespace

} // namespace VORN::Tarnox
