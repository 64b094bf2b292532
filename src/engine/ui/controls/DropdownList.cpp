/*
 * Opens a list of options as a temporary overlay on the canvas and takes the chosen index from it.
 * Show builds the overlay from a click area and a filled copy of the authored list; picking an
 * item or clicking elsewhere ends in Hide, which destroys it. Whether the list is open is read
 * from _overlay alone.
 */
#include "engine/ui/controls/DropdownList.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/TextLabel.h"

namespace VORN {
namespace {

class DismissArea : public HitArea, public IPressHandler {
public:
    void OnPointerClick(const PointerEventData&) override { OnDismissed.Raise(); }

    Event<> OnDismissed;
};

} // namespace

void DropdownList::SetOptions(std::vector<std::string> options) {
    // An open list would go on offering the old texts and indices.
    Hide();
    _options = std::move(options);
    SetValueWithoutNotify(_value);
}

void DropdownList::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    // Compared after clamping: asking for 9 while the last of three options is chosen raises
    // nothing.
    if (_value != before)
        OnValueChanged.Raise(_value);
}

void DropdownList::SetValueWithoutNotify(int index) {
    // Without options the upper bound is -1, and the outer max makes the value 0, which is then no
    // valid index.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    if (_caption)
        _caption->SetText(_options.empty() ? "" : _options[_value]);
}

void DropdownList::Show() {
    const Ref<Canvas> canvas = Canvas::Of(GetTransform());
    if (IsOpen() || !canvas || !_list)
        return;

    _overlay = SceneObject::CreateRect("DropdownOverlay", &canvas->GetTransform());
    RectTransform& overlay = _overlay->GetRectTransform();
    overlay.SetSizeDelta(canvas->GetRectTransform().Size());
    _overlay->AddComponent<DismissArea>()->OnDismissed.Add(this, &DropdownList::Hide);

    const Ref<SceneObject> list = Instantiate(_list, &overlay);
    AddItems(*list);
    // Where it was authored, as far as that is on the canvas.
    const RectTransform& original = _list->GetRectTransform();
    // A list 300 wide on a canvas 1000 wide may have its centre up to 350 from the middle; one
    // wider than the canvas is centred.
    const Vec2 reach = glm::max((overlay.Size() - original.Size()) / 2.0f, 0.0f);
    RectTransform& rect = list->GetRectTransform();
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    rect.SetSizeDelta(original.Size());
    rect.SetAnchoredPosition(glm::clamp(canvas->ScreenToCanvas(ScreenRectOf(original).Center()), -reach, reach));
    list->SetActive(true);
}

void DropdownList::AddItems(SceneObject& list) {
    const Ref<Button> pattern = list.GetComponentInChildren<Button>(true);
    for (int i = 0; i < std::ssize(_options); ++i) {
        const Ref<Button> item = Instantiate(pattern, pattern->GetTransform().Parent());
        item->SetName(fmt::format("Option{}", i));
        item->GetComponentInChildren<TextLabel>(true)->SetText(_options[i]);
        item->OnClick.Add(this, [this, i] {
            // Closed first, so listeners of OnValueChanged find the list shut.
            Hide();
            SetValue(i);
        });
    }
    pattern->Owner().SetActive(false);
}

void DropdownList::Hide() {
    Destroy(std::exchange(_overlay, nullptr));
}

void DropdownList::OnPointerClick(const PointerEventData&) {
    if (IsInteractable())
        Show();
}

void DropdownList::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(_value);
}

void DropdownList::OnDisable() {
    Selectable::OnDisable();
    // The overlay hangs under the canvas, not under this object, so it has to be closed
    // separately.
    Hide();
}

VORN_REFLECT(DropdownList, Selectable) {
    FIELDS(_options, _value, _caption, _list, OnValueChanged);
}

} // namespace VORN
