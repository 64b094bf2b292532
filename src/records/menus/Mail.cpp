#include "records/menus/Mail.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "json/SerializedAs.h"

#include <charconv>

namespace VORN::Tarnox {

namespace {

/// Removes every occurrence of `tag` followed by `closing`; a tag that is not closed stays.
void RemoveClosed(std::string& body, const std::string& tag, std::string_view closing) {
    body = Replace(body, tag + std::string(closing), "");
}

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// The first `opening` of `body` that a ">" closes, with what it holds up to that ">" and the text after it up to
/// the next "<". Scanned by hand: a pattern matcher recurses once for each character, and a long body from the server
/// would overflow the stack.
struct Tag {
    std::string Whole;
    std::string Inside;
    std::string Text;
};

std::optional<Tag> FindTag(const std::string& body, std::string_view opening) {
    const size_t start = body.find(opening);
    if (start == std::string::npos)
        return std::nullopt;
    const size_t inside = start + opening.size();
    const size_t close = body.find('>', inside);
    if (close == std::string::npos)
        return std::nullopt;
    const size_t end = std::min(body.find('<', close + 1), body.size());
    return Tag{body.substr(start, end - start), body.substr(inside, close - inside),
               body.substr(close + 1, end - close - 1)};
}

/// The value of "name=value": all after the first "=".
std::string_view ValueOf(std::string_view attribute) {
    const size_t equals = attribute.find('=');
    return equals == std::string_view::npos ? std::string_view() : attribute.substr(equals + 1);
}
} // namespace

void Mail::MarkAsRead() {
    IsRead = true;
    OnChanged.Raise();
}

void Mail::Process(std::string_view defaultLinkLabel) {
    if (Body.empty())
        return;
    if (Link.empty() && LinkLabel.empty()) {
        if (const std::optional<Tag> link = FindTag(Body, "<link=")) {
            Link = link->Inside;
            LinkLabel = !link->Text.empty() ? link->Text : std::string(defaultLinkLabel);
            RemoveClosed(Body, link->Whole, "</link>");
        }
    }
    if (!HasImageReferences()) {
        if (const std::optional<Tag> picture = FindTag(Body, "<img ")) {
            const std::vector<std::string> attributes = Split(picture->Inside, ' ');
            if (attributes.size() >= 3) {
                const auto width = WholeNumber(ValueOf(attributes[1]));
                const auto height = WholeNumber(ValueOf(attributes[2]));
                if (width && height)
                    BodyImageReference = New<ImageReference>(
                        ImageReference{.URL = std::string(ValueOf(attributes[0])), .Width = *width, .Height = *height});
            }
            RemoveClosed(Body, picture->Whole, "</img>");
        }
    }
}

VORN_ENUM(MailSourceType, Local, Remote);
VORN_ENUM(MailReadStrategy, DeleteAfterRead, KeepUntilExpired, KeepAfterRead);
VORN_REFLECT(Mail) {
    FIELD(ID, SerializedAs("id"));
    FIELD(Sent, SerializedAs("sent"));
    FIELD(Expires, SerializedAs("expires"));
    FIELD(Sender, SerializedAs("sender"));
    FIELD(Receiver, SerializedAs("receiver"));
    FIELD(Header, SerializedAs("header"));
    FIELD(Body, SerializedAs("body"));
    FIELD(Link, SerializedAs("link"));
    FIELD(LinkLabel, SerializedAs("linkLabel"));
    FIELD(Attachments, SerializedAs("attachments"));
    FIELD(HeaderImageReference, SerializedAs("headerImage"));
    FIELD(BodyImageReference, SerializedAs("bodyImage"));
    FIELD(MailSourceType, SerializedAs("mailSourceType"));
    FIELD(InboxIcon, SerializedAs("inboxIcon"));
    FIELD(ReadStrategy, SerializedAs("mailReadStrategy"));
    FIELD(IsRead);
}

} // namespace VORN::Tarnox
