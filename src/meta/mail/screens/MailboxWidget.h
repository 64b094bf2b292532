#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

class ImageLoader;
class NotificationIndicatorWidget;
class VORNButton;

/// The home screen's inbox button: the number of unread mails on its badge, and the icon of the first unread mail
/// that has one. It opens the mail list.
class MailboxWidget final : public Component {
public:
    static constexpr const char* DefaultIcon = "default_inbox_icon";

    void UpdateState();

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void OpenMailbox();

    Ref<NotificationIndicatorWidget> _notification;
    Ref<ImageLoader> _iconLoader;
    Ref<VORNButton> _button;
};

} // namespace VORN::Tarnox
