/*
 * Makes the label on the same object receive pointer hits and turns a click on one of its links
 * into an event; the object must have a TextLabel.
 */
#include "ui/text/RichTextClickLink.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"

namespace VORN::Tarnox {

void RichTextClickLink::OnCreate() {
    GetComponent<TextLabel>()->RaycastTarget = true;
}

void RichTextClickLink::OnPointerClick(const PointerEventData& pointer) {
    TextLabel& label = *GetComponent<TextLabel>();
    // A negative index means that no link was hit, so nothing is raised.
    if (const int link = label.FindLinkAt(pointer.Position); link >= 0)
        OnLinkClicked.Raise(std::string(label.LinkId(link)), link);
}
VORN_REFLECT(RichTextClickLink, Component) {}

} // namespace VORN::Tarnox
