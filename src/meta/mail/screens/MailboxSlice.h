#pragma once

#include "meta/mail/screens/MailBoxEntryWidget.h"
#include "ui/navigation/Slice.h"
#include "ui/scrolling/UIRecycleScrolling.h"
#include <vector>

namespace VORN {

class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class ImageLoader;
struct Mail;

/// The mail list, rebuilt whenever the mail box changes; a legend says when it is empty.
class MailboxSlice final : public Slice {
public:
    void PrepareShow() override;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void FillList();
    void HandleOnSelect(const Shared<Mail>& mail);

    Ref<MailBoxEntryWidget> _entryTemplate;
    Ref<Transform> _entriesRoot;
    Ref<SceneObject> _noMessagesLegend;
    std::vector<Ref<MailBoxEntryWidget>> _entries;
};

} // namespace VORN::Tarnox
