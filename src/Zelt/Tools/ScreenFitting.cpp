/*
 * Adapts the interface to the screen's shape. One component scales its object once, at creation;
 * the other anchors its rectangle to the safe area again whenever the screen or the bottom offset
 * changes. That offset is shared by the whole run, so a panel created after SetOffset picks it up
 * in its first Fit.
 */
#include "Zelt/Tools/ScreenFitting.h"

#include "Engine/Core/Statics.h"
#include "Engine/Input/Screen.h"
#include "Engine/Scene/Object.h"
#include "Zelt/Common/Extensions/RectTransformExtensions.h"

#include <algorithm>
#include <cmath>

namespace Zelt {

namespace {

constexpr double ReferenceAspect = 2560 / 1097.143;

/// Height by width, measured once in a run.
struct ScreenAspect {
    float Value = Engine::Screen::Current().Size().y / Engine::Screen::Current().Size().x;
};

struct BottomOffset {
    float Height = 0;
    Engine::Event<> Changed;
};

double ToThreeDecimals(double value) {
    return std::nearbyint(value * 1000) / 1000;
}

} // namespace

void Common::AspectRatioStretching::OnCreate() {
    // An aspect of 2 gives 2.333 / 2, about 1.167; an aspect of 1.5 gives 1.555, which is cut to
    // 1.2.
    const double ratio = ToThreeDecimals(ReferenceAspect) / ToThreeDecimals(Engine::Static<ScreenAspect>().Value);
    const float scale = std::clamp(static_cast<float>(ratio), 0.1F, 1.2F);
    Owner().SetLocalScale({scale, scale, 0});
    for (Engine::RectTransform* item : _permanentItems) {
        // Cancels the scale: at 0.8 a height of 100 becomes 125.
        Extensions::SetHeight(*item, item->Size().y / scale);
    }
}

void Tools::SafeAreaResolution::SetOffset(float heightOffset) {
    auto& offset = Engine::Static<BottomOffset>();
    offset.Height = heightOffset;
    offset.Changed.Raise();
}

float Tools::SafeAreaResolution::Offset() {
    return Engine::Static<BottomOffset>().Height;
}

const Engine::Event<>& Tools::SafeAreaResolution::OffsetChanged() {
    return Engine::Static<BottomOffset>().Changed;
}

void Tools::SafeAreaResolution::OnCreate() {
    ListenForLife(OffsetChanged(), [this] { Fit(); });
    ListenForLife(Engine::Screen::Current().Changed, [this] { Fit(); });
    Fit();
}

void Tools::SafeAreaResolution::Fit() const {
    const auto& screen = Engine::Screen::Current();
    // At least 1 each way, so that the divisions never meet a zero size.
    const Engine::Vector2 size = glm::max(screen.Size(), Engine::Vector2(1));
    const Engine::Vector2 min = screen.SafeArea().Min / size;
    const Engine::Vector2 max = screen.SafeArea().Max / size;
    auto& rect = Engine::RectTransform::Of(Owner());
    // The left inset is mirrored on the right: with 0.05 on the left, the right anchor is 0.95 at
    // most.
    rect.SetAnchors(min, {std::min(max.x, 1 - min.x), max.y});
    Common::Extensions::SetBottom(rect, Offset());
}

} // namespace Zelt
