#include "content/gamedata/GameDataManager.h"
#include "core/Format.h"
#include "drive/Script.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/draw/Placement.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "platform/Screen.h"
#include "records/economy/BasePromotionDisplayData.h"
#include "records/economy/ProductData.h"
#include "records/economy/ProductDataCollection.h"

#include <nlohmann/json.hpp>

#include <ostream>

// The commands of the picture walk (scripts/pictures): one that opens a product's panel as the home screen's offer
// button does, and one that finds what a player would see as a broken layout from the rectangles rather than the
// picture: text that spills out of its label or lies over other text, and text or buttons that the screen's edge or a
// notch cuts off. And the checks of one object's look: where it lies, whether it is see-through, how large its text is
// set.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

/// Less than this is antialiasing or a rounding of the layout, not a fault a player sees. In pixels.
constexpr float Slack = 3;
/// Where a glyph's ink lies against its baseline, in em; generous, so that only real spills show.
constexpr float Ascent = 0.72f, Descent = 0.18f;
/// Text smaller than this, in units of the 1080 x 1920 reference screen, is too small to read on a phone: autosizing
/// has shrunk it, or it was authored so. Half of it in pixels at 540 x 960.
constexpr float SmallestReadable = 24;

/// Where a label's glyphs lie, in pixels from the bottom left of the screen.
struct Ink {
    Rect Area;
    float SmallestSize = 0; ///< Of its glyphs, in units of the reference screen.
};

struct PlacedText {
    const SceneObject* Object;
    Rect Ink; ///< What masks leave of it, in pixels from the bottom left of the screen.
};

Rect Grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

/// The ink of a label's glyphs as they now lie; nothing when it shows no glyph.
std::optional<Ink> InkOf(TextLabel& label) {
    const Rect local = label.GetRectTransform().GetRect();
    const Rect screen = ScreenRectOf(label.GetRectTransform());
    const Ref<Canvas> canvas = Canvas::Of(label.GetTransform());
    if (local.width <= 0 || local.height <= 0 || !canvas)
        return std::nullopt;
    std::optional<Rect> area;
    float smallest = INFINITY;
    for (const PlacedGlyph& glyph : label.GetTextLayout().Glyphs()) {
        if (!glyph.Face || glyph.Advance <= 0)
            continue;
        const Rect cell = Rect::FromMinMax(glyph.Pen - Vec2(0, Descent * glyph.Size),
                                           glyph.Pen + Vec2(glyph.Advance, Ascent * glyph.Size));
        area =
            area ? Rect::FromMinMax(glm::min(area->Min(), cell.Min()), glm::max(area->Min() + area->Size(), cell.Max()))
                 : cell;
        smallest = std::min(smallest, glyph.Size);
    }
    if (!area)
        return std::nullopt;
    const Vec2 scale = screen.Size() / local.Size();
    return Ink{Rect::FromMinMax(screen.Min() + (area->Min() - local.Min()) * scale,
                                screen.Min() + (area->Min() + area->Size() - local.Min()) * scale),
               smallest * scale.y / canvas->ScaleFactor()};
}

/// Whether a canvas in front, such as a popup's dimmed backdrop, catches the touches at the object's middle.
bool IsCovered(const SceneObject& object, const Rect& shown) {
    const Ref<Graphic> hit = EventSystem::Raycast(shown.Center());
    const Ref<Canvas> own = Canvas::Of(object.GetTransform());
    const Ref<Canvas> front = hit ? Canvas::Of(hit->GetTransform()) : nullptr;
    return own && front && front.Get() != own.Get() && front->IsInFrontOf(*own);
}

nlohmann::ordered_json Fault(const char* kind, const SceneObject& object, const Rect& where, std::string_view text) {
    return {{"fault", kind},
            {"name", object.Name()},
            {"rect", {std::lround(where.x), std::lround(where.y), std::lround(where.width), std::lround(where.height)}},
            {"text", text}};
}

/// One JSON line: the faults on screen now, each with its kind, the object's name, the rectangle in pixels and the
/// text. `spill`: the glyphs reach beyond their label. `cut`: the screen's edge hides part of a text or of a button.
/// `notch`: a text or a button reaches into the insets of the safe area. `overlap`: two texts lie over each other.
/// `tiny`: a text too small to read.
std::string LayoutFaults() {
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const PixelRect safePixels = Screen::SafeArea();
    const Rect safe{static_cast<float>(safePixels.X), static_cast<float>(safePixels.Y),
                    static_cast<float>(safePixels.Width), static_cast<float>(safePixels.Height)};
    auto faults = nlohmann::ordered_json::array();
    std::vector<PlacedText> texts;
    for (const VisibleObject& visible : EventSystem::VisibleObjects()) {
        SceneObject* object = visible.Object.Get();
        if (!object || visible.ScreenRect.width < 1 || visible.ScreenRect.height < 1)
            continue;
        const Ref<TextLabel> label = object->GetComponent<TextLabel>();
        const bool isText = label && label->Enabled() && !label->Text().empty();
        const Rect box = ScreenRectOf(object->GetRectTransform());
        // A backdrop that closes a popup when tapped may well fill the screen.
        const bool isButton = box.width * box.height < 0.5f * screen.width * screen.height &&
                              std::ranges::any_of(
                                  object->Components(),
                                  [](const auto& each) {
                                      return each->IsActiveAndEnabled() && dynamic_cast<IPressHandler*>(each.get());
                                  });
        if ((!isText && !isButton) || IsCovered(*object, visible.ScreenRect))
            continue;
        const std::string text = isText ? label->Text() : "";
        const std::optional<Ink> ink = isText ? InkOf(*label) : std::nullopt;
        if (ink && !Inside(ink->Area, Grown(box, Slack)))
            faults.push_back(Fault("spill", *object, ink->Area, text));
        if (ink && ink->SmallestSize < SmallestReadable)
            faults.push_back(Fault("tiny", *object, ink->Area, text));
        // What must be whole: the button, or the text's ink. A scrolling list's mask may hide part of it.
        const Rect whole = ink ? Intersection(ink->Area, Grown(box, Slack)) : box;
        const Rect onScreen = Intersection(whole, screen);
        const Rect shown = Intersection(onScreen, visible.ScreenRect);
        const bool masked = shown.width < onScreen.width - Slack || shown.height < onScreen.height - Slack;
        if (!masked && !Inside(whole, Grown(screen, Slack)))
            faults.push_back(Fault("cut", *object, whole, text));
        else if (!masked && !Inside(whole, Grown(safe, Slack)))
            faults.push_back(Fault("notch", *object, whole, text));
        if (ink)
            texts.push_back({object, Intersection(ink->Area, visible.ScreenRect)});
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const PlacedText &a = texts[i], &b = texts[j];
            if (a.Object->GetTransform().IsChildOf(&b.Object->GetTransform()) ||
                b.Object->GetTransform().IsChildOf(&a.Object->GetTransform()))
                continue;
            const Rect common = Intersection(a.Ink, b.Ink);
            if (common.width > Slack && common.height > Slack) {
                auto fault = Fault("overlap", *a.Object, common, a.Object->GetComponent<TextLabel>()->Text());
                fault["with"] = b.Object->Name();
                faults.push_back(fault);
            }
        }
    }
    return faults.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Fails with the faults that `layout-faults` would list, if there are any.
void ExpectNoLayoutFaults(Line) {
    if (std::string faults = LayoutFaults(); faults != "[]")
        throw DriveException("The screen has layout faults: " + faults);
}

/// Opens the panel that shows a product, as an offer whose action is to inspect it does.
void Inspect(Line line) {
    const Shared<ProductDataCollection> products = GameDataManager::Instance().Products();
    const Shared<ProductData> product = products ? products->GetProduct(line.Words[0]) : nullptr;
    if (!product)
        throw DriveException("There is no product " + line.Words[0] + ".");
    const PromotionsHelper::Action open =
        PromotionsHelper::GetAction(nullptr, CallToActionType::Inspect, product, nullptr, false);
    if (!open)
        throw DriveException("No panel shows the product " + line.Words[0] + ".");
    open();
}

/// The rectangles of the first visible objects named A and B, in pixels; fails if either is missing.
std::pair<Rect, Rect> RectsOf(const std::string& a, const std::string& b) {
    std::optional<Rect> first, second;
    for (const VisibleObject& visible : EventSystem::VisibleObjects()) {
        const SceneObject* object = visible.Object.Get();
        if (!object)
            continue;
        if (!first && visible.Name == a)
            first = ScreenRectOf(object->GetRectTransform());
        if (!second && visible.Name == b)
            second = ScreenRectOf(object->GetRectTransform());
    }
    if (!first || !second)
        throw DriveException("No visible object is named " + (first ? b : a) + ".");
    return {*first, *second};
}

/// Fails unless the whole rectangle of the first visible object named INNER lies inside that of the first named OUTER;
/// with `across`, only from left to right, for objects above or below one another.
void ExpectInside(Line line) {
    auto [inner, outer] = RectsOf(line.Words[0], line.Words[1]);
    if (line.Words.size() > 2 && line.Choice(2, "across") == 0) {
        inner.y = outer.y;
        inner.height = outer.height;
    }
    if (!Inside(inner, Grown(outer, Slack)))
        throw DriveException(Format("{0} ({1}, {2}, {3} x {4}) reaches out of {5} ({6}, {7}, {8} x {9}).",
                                    line.Words[0], inner.x, inner.y, inner.width, inner.height, line.Words[1], outer.x,
                                    outer.y, outer.width, outer.height));
}

/// Fails if the rectangles of the first visible objects named A and B lie over each other.
/// Whether a visible object answers to `name`: its own name, or "ANCESTOR/NAME" for one that lies under an object so
/// named.
bool Answers(const VisibleObject& visible, std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos)
        return visible.Name == name;
    if (visible.Name != name.substr(slash + 1))
        return false;
    for (const Transform* up = visible.Object->GetTransform().Parent(); up; up = up->Parent()) {
        if (up->Owner().Name() == name.substr(0, slash))
            return true;
    }
    return false;
}

/// Fails when the rectangle of the first visible object that answers to ONE overlaps that of the first visible object
/// that answers to any other name given: a banner that lies over a counter, say. Each must be visible.
void ExpectApart(Line line) {
    std::vector<std::optional<Rect>> found(line.Words.size());
    for (const VisibleObject& visible : EventSystem::VisibleObjects()) {
        const SceneObject* object = visible.Object.Get();
        for (std::size_t i = 0; object && i < found.size(); ++i) {
            if (!found[i] && Answers(visible, line.Words[i]))
                found[i] = ScreenRectOf(object->GetRectTransform());
        }
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (!found[i])
            throw DriveException("No visible object is named " + line.Words[i] + ".");
    }
    const Rect one = Grown(*found[0], -Slack);
    for (std::size_t i = 1; i < found.size(); ++i) {
        const Rect& other = *found[i];
        if (one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
            other.y < one.y + one.height)
            throw DriveException(Format("{0} ({1}, {2}, {3} x {4}) lies over {5} ({6}, {7}, {8} x {9}).", line.Words[0],
                                        one.x, one.y, one.width, one.height, line.Words[i], other.x, other.y,
                                        other.width, other.height));
    }
}

/// The frontmost visible object that answers to `name`: a popup's over what lies under it. Fails if there is none.
SceneObject& Frontmost(const std::string& name) {
    SceneObject* found = nullptr;
    // Back to front.
    for (const VisibleObject& visible : EventSystem::VisibleObjects()) {
        if (visible.Object && Answers(visible, name))
            found = visible.Object.Get();
    }
    if (!found)
        throw DriveException("No visible object is named " + name + ".");
    return *found;
}

/// Fails when the frontmost visible object that answers to NAME is drawn see-through, so that what lies behind it
/// shows: a panel painted with a plate's half-clear colour, say.
void ExpectOpaque(Line line) {
    const SceneObject& object = Frontmost(line.Words[0]);
    const Ref<Graphic> graphic = object.GetComponent<Graphic>();
    if (!graphic)
        throw DriveException(line.Words[0] + " draws nothing.");
    if (const Color color = graphic->GetColor(); color.a < 1)
        throw DriveException(Format("{0} is drawn see-through, in {1}.", line.Words[0], color.ToHex()));
}

/// Fails when the glyphs of the frontmost visible label whose text holds TEXT are smaller than SIZE, in units of the
/// reference screen: a long name that its label has shrunk to fit, say.
void ExpectTextSize(Line line) {
    const std::string text = line.Rest(1);
    std::optional<Ink> found;
    // Back to front.
    for (const VisibleObject& visible : EventSystem::VisibleObjects()) {
        const Ref<TextLabel> label = visible.Object ? visible.Object->GetComponent<TextLabel>() : nullptr;
        if (label && visible.Text.find(text) != std::string::npos)
            if (const std::optional<Ink> ink = InkOf(*label))
                found = ink;
    }
    if (!found)
        throw DriveException("No text on the screen holds \"" + text + "\".");
    if (found->SmallestSize < line.Number(0))
        throw DriveException(Format("\"{0}\" is set at {1}, below {2}.", text, found->SmallestSize, line.Words[0]));
}

const ScriptCommand commands[] = {
    {"expect-apart ONE OTHER...", &ExpectApart},
    {"expect-opaque NAME", &ExpectOpaque},
    {"expect-text-size SIZE TEXT...", &ExpectTextSize},
    {"expect-inside INNER OUTER [across]", &ExpectInside},
    {"inspect PRODUCT", &Inspect},
    {"layout-faults", [](Line line) { line.Out << LayoutFaults() << std::endl; }},
    {"expect-no-layout-faults", &ExpectNoLayoutFaults},
};

} // namespace
} // namespace VORN::Tarnox
