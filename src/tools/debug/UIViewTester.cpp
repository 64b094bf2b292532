#include "tools/debug/UIViewTester.h"

#include "core/Reflect.h"
#include "platform/Input.h"
#include "ui/UIManager.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"

namespace VORN::Tarnox {

void UIViewTester::Update() {
    // A key typed into a text field is text, and Input does not report it as pressed.
    if (_view.IsEmpty() || !Input::KeyPressed(Key::Digit0))
        return;
    UIManager::Navigation().QueueNavigation(_view.value);
}

VORN_REFLECT(UIViewTester, Component) {
    FIELD(_view);
}

} // namespace VORN::Tarnox
