/*
 * Gives UI tests a canvas built from markup and plays input on it frame by frame. Show must come
 * first, as lookups search below the canvas that it stores. Step begins an input frame before each
 * engine frame, so input is queued ahead of the Step that should see it.
 */
#pragma once

#include "engine/assets/TemplateBuilder.h"
#include "engine/ui/Canvas.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "support/EngineTest.h"

namespace VORN {

/// An overlay canvas on a screen of 540 x 960: two units to a pixel.
class UITest : public EngineTest {
protected:
    UITest() {
        Screen::SetSize(540, 960);
        Input::Reset();
    }

    void Show(const std::string& children) {
        canvas = Spawn("{rect: , Canvas: , children: {" + children + "}}")->GetComponent<Canvas>();
        Step();
    }

    template <class T = RectTransform>
    T& Get(std::string_view path) const {
        const Ref<Transform> found = FindDescendant(canvas->GetTransform(), path);
        return *found->Owner().GetComponent<T>();
    }
    Rect Pixels(std::string_view path) const { return ScreenRectOf(Get(path)); }

    static void Step(int frames = 1) {
        while (frames-- > 0) {
            Input::BeginFrame();
            RunFrames();
        }
    }

    // The press, ten moves of a tenth each and the release take a frame apiece, 12 in all, even
    // for a Tap, which moves by nothing.
    static void Drag(Vec2 from, Vec2 by) {
        Input::QueuePointerDown(from);
        Step();
        for (float i = 1; i <= 10; ++i) {
            Input::QueuePointerMove(from + by * i / 10.0f);
            Step();
        }
        Input::QueuePointerUp(from + by);
        Step();
    }
    void Tap(std::string_view path) const { Drag(Pixels(path).Center(), {}); }

    Ref<Canvas> canvas;
};

} // namespace VORN
