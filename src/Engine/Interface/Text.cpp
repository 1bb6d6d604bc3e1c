#include "Engine/Interface/Text.h"

#include "Engine/Interface/Canvas.h"
#include "Engine/Scene/Object.h"
#include "Engine/Text/Font.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
/// Shrinking goes in few steps, so that texts share their glyphs.
constexpr float ShrinkStep = 0.05F;
constexpr int MostShrinkSteps = 9;
/// Beyond them, for a text far longer than any language needs, the sizes go down faster, and lines are tried down to
/// this share of the size.
constexpr float LastResortStep = 0.15F;
constexpr float SmallestWrappedShare = 0.05F;
/// In design units; it absorbs the rounding of layout.
constexpr float Tolerance = 0.5F;
/// From this size on, whole pixels place a glyph well enough.
constexpr float CoarsePixelSize = 36;

} // namespace

void Text::SetText(std::string_view text) {
    if (_text != text) {
        _text = text;
        _isParsed = false;
        _unwrappedSize.reset();
        _setting.reset();
        Rect().MarkLayout();
    }
}

bool Text::Fits() const {
    const auto isKnown = [](const Letter& letter) {
        return letter.Character == '\n' || Font::Current().Has(letter.Character);
    };
    return Letters().empty() || (SetIn(Rect().Size()).Fits && std::ranges::all_of(Letters(), isKnown));
}

std::vector<const Text*> Text::AllShown() {
    Canvases::Current().UpdateLayout();
    std::vector<const Text*> shown;
    for (const Canvas* canvas : Canvases::Current().All()) {
        for (const Text* text : canvas->Owner().FindAll<Text>()) {
            if (text->IsActiveAndEnabled()) {
                shown.push_back(text);
            }
        }
    }
    return shown;
}

void Text::Draw(const Appearance& view, std::vector<Quad>& quads) const {
    if (_text.empty() || view.IsClippedAway()) {
        return;
    }
    Font& font = Font::Current();
    const float size = SetIn(view.Size).Size;
    // Glyphs are made for the canvas's scale. At that scale they sit on whole pixels; at any other they are stretched.
    const float pixelSize = size * Canvas::Scale();
    const Vector2 stretch = view.Scale / Canvas::Scale();
    const bool isSharp = stretch == Vector2(1);
    const float phases = pixelSize < CoarsePixelSize ? Font::Phases : 1;
    const Vector2 em = size * view.Scale;

    const float spareHeight = view.Area.Size().y - static_cast<float>(_lines.size()) * Font::LineHeight * em.y;
    float baseline = view.Area.Max.y - spareHeight * ShareBefore(_style.Vertical) - Font::Baseline * em.y;
    for (const Line& line : _lines) {
        float x = view.Area.Min.x + (view.Area.Size().x - line.Width * em.x) * ShareBefore(_style.Horizontal);
        for (const Letter& letter : std::span(_letters).subspan(line.Begin, line.End - line.Begin)) {
            Vector2 pen{x, baseline};
            x += letter.Advance * em.x;
            int phase = 0;
            if (isSharp) {
                const float snapped = std::round(pen.x * phases) / phases;
                pen = {std::floor(snapped), std::round(pen.y)};
                phase = static_cast<int>((snapped - pen.x) * Font::Phases);
            }
            const Glyph& glyph = font.Rasterize(letter.Character, pixelSize, phase);
            if (glyph.Page == nullptr) {
                continue;
            }
            const Vector2 corner = pen + glyph.Offset * stretch;
            const Engine::Color color = letter.Color.value_or(Color().WithAlpha(1));
            view.Paint({.Area = {corner, corner + glyph.TextureArea.Size() * stretch},
                        .Tint = color.WithAlpha(color.A * letter.Alpha * Alpha()),
                        .Texture = glyph.Page,
                        .TextureArea = glyph.TextureArea},
                       quads);
        }
        baseline -= Font::LineHeight * em.y;
    }
}

float Text::PreferredWidth() const {
    if (!_unwrappedSize) {
        _unwrappedSize = Measure(_style.Size, Unlimited);
    }
    return _unwrappedSize->x;
}

float Text::PreferredHeight(float width) const {
    const bool isTooWide = PreferredWidth() > width;
    return isTooWide && _style.Wraps ? Measure(_style.Size, width).y : _unwrappedSize->y;
}

const std::vector<Letter>& Text::Letters() const {
    if (!std::exchange(_isParsed, true)) {
        ParseRichText(_text, _letters);
    }
    return _letters;
}

Vector2 Text::Measure(float size, float width) const {
    _setting.reset();
    BreakLines(Letters(), (width + Tolerance) / size, _lines);
    const float widest = std::ranges::max(_lines, {}, &Line::Width).Width;
    return Vector2(widest, static_cast<float>(_lines.size()) * Font::LineHeight) * size;
}

const Text::Setting& Text::SetIn(Vector2 room) const {
    if (!_setting || _setting->Room != room) {
        const auto isInside = [this, room](float size, bool wraps) {
            const Vector2 block = Measure(size, wraps ? room.x : Unlimited);
            return block.x <= room.x + Tolerance && block.y <= room.y + Tolerance;
        };
        Setting setting{.Room = room};
        for (int step = 0; step <= MostShrinkSteps && !setting.Fits; ++step) {
            setting.Size = _style.Size * (1 - ShrinkStep * static_cast<float>(step));
            setting.Fits = isInside(setting.Size, _style.Wraps);
        }
        // Past its smallest readable size a text still never leaves its rectangle: it breaks into lines wherever it
        // can and shrinks on, or at the last shrinks on one line to what fits exactly. It still says that it does not
        // fit.
        if (!setting.Fits) {
            const Vector2 line = Measure(1, Unlimited);
            const float exact = std::min(room.x / std::max(line.x, 1e-6F), room.y / std::max(line.y, 1e-6F));
            bool isInRoom = false;
            const float smallest = std::max(exact, _style.Size * SmallestWrappedShare);
            while (!isInRoom && setting.Size * (1 - LastResortStep) > smallest) {
                setting.Size *= 1 - LastResortStep;
                isInRoom = isInside(setting.Size, true);
            }
            if (!isInRoom) {
                setting.Size = exact;
                Measure(exact, Unlimited);
            }
        }
        _setting = setting;
    }
    return *_setting;
}

} // namespace Engine
