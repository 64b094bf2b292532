#pragma once

#include <vector>

#include "ui/navigation/Slice.h"
#include "ui/scrolling/UIRecycleScrolling.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"

namespace VORN {

class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class ImageLoader;
struct Mail;

/// One row of the mail list: icon, title, the time since it came or the time left, and a dot while unread.
class MailBoxEntryWidget final : public UIRecycleScrollingElement {
public:
    void InitializeButton(Shared<Mail> mail);
    /// The mail's own icon, else one by whether it holds a gift and is read.
    std::string GetIcon() const;

    Event<Shared<Mail>> OnClicked;
    Shared<Mail> Data;

private:
    VORN_REFLECTED;

    void OnDestroy() override;
    void HandleOnClicked();
    void ApplyState();

    Ref<TextLabel> _titleText;
    Ref<TextLabel> _sentDate;
    Ref<TextLabel> _expiresIn;
    Ref<SceneObject> _expiresInContainer;
    std::vector<Ref<SceneObject>> _unreadObjects; ///< Shown only while the mail is unread.
    Ref<ImageLoader> _iconLoader;
};

} // namespace VORN::Tarnox
