#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Interface/Canvas.h"
#include "Support/TestRun.h"

#include <gtest/gtest.h>

namespace Support {

/// A canvas on a screen where a design unit is a pixel.
class CanvasTest : public testing::Test, public TestRun {
protected:
    CanvasTest() {
        Engine::Screen::Current().Resize(Engine::Canvas::DesignSize);
        Page.Add<Engine::Canvas>();
    }

    /// A rectangle by its lower left corner. A side of 0 fits the content.
    static Engine::Object& At(Engine::Object& parent, Engine::Vector2 corner, Engine::Vector2 size = {200, 100}) {
        return parent.AddChild("Box")
            .Add<Engine::RectTransform>(Engine::Placement::At(Engine::Anchor::BottomLeft, corner, size))
            .Owner();
    }

    static Engine::Object& Sized(Engine::Object& parent, Engine::Sizing sizing) {
        return parent.AddChild("Box").Add<Engine::RectTransform>(sizing).Owner();
    }

    static Engine::Box2 AreaOf(Engine::Object& object) { return Engine::RectTransform::Of(object).OnScreen().Area; }

    /// One finger, over ten frames.
    void Swipe(Engine::Vector2 from, Engine::Vector2 to) {
        auto& input = Engine::Input::Current();
        input.Press(0, from);
        for (int step = 1; step <= 10; ++step) {
            Frame();
            input.Move(0, glm::mix(from, to, static_cast<float>(step) / 10));
        }
        input.Release(0, to);
        Frame();
    }

    void Tap(Engine::Vector2 point) { Swipe(point, point); }

    Engine::Object& Page = Root().AddChild("Page");
};

} // namespace Support
