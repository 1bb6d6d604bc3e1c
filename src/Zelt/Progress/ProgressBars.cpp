/*
 * Moves different kinds of controls to a given share, either at once or through a tween. SetValue
 * is the everyday path: where a bar supports it, the value is reversed first and then animated or
 * handed to ResetValue. ResetValue stops a running tween before it writes, so the tween cannot
 * overwrite the new value.
 */
#include "Zelt/Progress/ProgressBars.h"

#include "Engine/Drawing/WorldSprite.h"
#include "Engine/Interface/Controls.h"
#include "Engine/Interface/Graphics.h"
#include "Engine/Timing/Tween.h"

#include <algorithm>

namespace Zelt::Progress {

using Engine::Tween;

namespace {

constexpr float FillSeconds = 0.25F;
constexpr float SliderSeconds = 0.2F;

// The order left, bottom, right, top must match SetInsets, since the tween reads through one and
// writes through the other.
Engine::Vector4 InsetsOf(const Engine::RectMask& mask) {
    const Engine::Insets padding = mask.Padding();
    return {padding.Left, padding.Bottom, padding.Right, padding.Top};
}

void SetInsets(Engine::RectMask& mask, Engine::Vector4 insets) {
    mask.SetPadding({insets.x, insets.y, insets.z, insets.w});
}

} // namespace

// The old tween is stopped first, or two would write the same property in turn.
void ProgressBar::Animate(Tween tween) {
    StopAnimating();
    _tween = Play(std::move(tween));
}

void ImageFillProgressBar::SetValue(float value) {
    if (_setup.IsAnimation) {
        Animate(Tween::To(_setup.Fill, &Engine::Image::FillAmount, &Engine::Image::SetFillAmount, Directed(value),
                          FillSeconds));
    } else {
        // ResetValue does not reverse, so it has to be done here: on a reversed bar 0.25 arrives
        // as 0.75.
        ResetValue(Directed(value));
    }
}

void ImageFillProgressBar::ResetValue(float value) {
    StopAnimating();
    _setup.Fill.SetFillAmount(value);
}

void RadialFillProgressBar::SetValue(float value) {
    _renderer.SetRadialFill(value);
}

void RadialFillProgressBar::ResetValue(float /*value*/) {
    _renderer.SetRadialFill(1);
}

void RectMaskProgressBar::SetValue(float value) {
    if (_setup.IsAnimation) {
        // The right inset is the covered part: with a width of 200 and a directed value of 0.25 it
        // is 200 - 50 = 150.
        Animate(
            Tween::To(_setup.RectMask, InsetsOf, SetInsets, {0, 0, _width - _width * Directed(value), 0}, FillSeconds));
    } else {
        ResetValue(Directed(value));
    }
}

void RectMaskProgressBar::ResetValue(float value) {
    StopAnimating();
    _setup.RectMask.SetPadding({.Right = _width - _width * value});
}

void RectMaskProgressBar::OnCreate() {
    _width = _setup.RectMask.Rect().Size().x;
}

void SliderProgressBar::SetValue(float value) {
    // Clamped before reversing: with a range from 0.25 to 1 on a reversed bar, 0 becomes 0.25 and
    // is shown as 0.75.
    value = Directed(std::clamp(value, _setup.Range.x, _setup.Range.y));
    if (_setup.IsAnimation) {
        Animate(Tween::To(_setup.Slider, &Engine::Slider::Value, &Engine::Slider::SetValue, value, SliderSeconds));
    } else {
        ResetValue(value);
    }
}

void SliderProgressBar::ResetValue(float value) {
    StopAnimating();
    _setup.Slider.SetValue(value);
}

} // namespace Zelt::Progress
