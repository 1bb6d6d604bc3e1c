#include "Platform/Offscreen.h"

#include "Engine/Input/Screen.h"
#include "Platform/GlWindow.h"
#include "Platform/Rendering/Renderer.h"

#include <algorithm>

namespace Platform {

using Engine::Vector2Int;

namespace {

struct Surface {
    explicit Surface(Vector2Int size) : Color(size, GL_RGBA8, GL_NEAREST), Target(size, &Color, nullptr) {}

    Gl::Texture Color;
    Gl::Target Target;
};

Bitmap Read(const Gl::Target& target) {
    const Vector2Int size = target.Size();
    Bitmap read{size, std::vector<Bitmap::Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    target.Bind();
    for (int y = 0; y < size.y; ++y) {
        glReadPixels(0, size.y - 1 - y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &read.Pixels[static_cast<std::size_t>(y) * size.x]);
    }
    return read;
}

} // namespace

struct Offscreen::Parts {
    GlWindow Window{GlWindow::Kind::Offscreen, Vector2Int(1)};
    Platform::Renderer Renderer;
    std::optional<Surface> Frame;
    /// Only while comparing.
    std::optional<Platform::Renderer> Fresh;
    std::optional<Surface> FreshFrame;
};

Offscreen::Offscreen() : _parts(std::make_unique<Parts>()) {}

Offscreen::~Offscreen() = default;

void Offscreen::Draw() {
    const Vector2Int size = Engine::Screen::Current().Size();
    if (!_parts->Frame || _parts->Frame->Target.Size() != size) {
        _parts->Frame.emplace(size);
    }
    Engine::DrawList& list = Engine::DrawList::Current();
    list.Collect();
    _drawCalls = _parts->Renderer.Draw(list, &_parts->Frame->Target, size);
    if (_comparison) {
        Compare();
    }
    glFinish();
}

void Offscreen::CompareWithFresh(int everyFrames) {
    _comparison.emplace();
    _comparedEvery = everyFrames;
}

void Offscreen::Compare() {
    const int frame = _framesCompared++;
    FrameComparison& comparison = *_comparison;
    if (frame % _comparedEvery != 0) {
        return;
    }
    if (_parts->Renderer.ShowedStandIns()) {
        ++comparison.StoodIn;
        return;
    }
    const Vector2Int size = _parts->Frame->Target.Size();
    if (!_parts->FreshFrame || _parts->FreshFrame->Target.Size() != size) {
        _parts->FreshFrame.emplace(size);
    }
    if (!_parts->Fresh) {
        _parts->Fresh.emplace();
    }
    _parts->Fresh->Forget();
    _parts->Fresh->Draw(Engine::DrawList::Current(), &_parts->FreshFrame->Target, size);

    Bitmap kept = Read(_parts->Frame->Target);
    Bitmap fresh = Read(_parts->FreshFrame->Target);
    const int side = FrameComparison::Side;
    const Vector2Int squares = (size + side - 1) / side;
    std::vector<int> differing(static_cast<std::size_t>(squares.x) * squares.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const auto gap = glm::abs(glm::ivec4(kept.At(x, y)) - glm::ivec4(fresh.At(x, y)));
            if (std::max({gap.r, gap.g, gap.b, gap.a}) > FrameComparison::Rounding) {
                ++differing[(y / side) * squares.x + x / side];
            }
        }
    }
    const int most = std::ranges::max(differing);
    ++comparison.Compared;
    comparison.MostInASquare = std::max(comparison.MostInASquare, most);
    if (most > FrameComparison::Scattered) {
        ++comparison.Differing;
        if (comparison.FirstFrame < 0) {
            comparison.FirstFrame = frame;
            comparison.Kept = std::move(kept);
            comparison.Fresh = std::move(fresh);
        }
    }
}

Bitmap Offscreen::Shot() {
    // The first frame may still count as part of a zoom.
    Draw();
    Draw();
    while (_parts->Renderer.IsPainting()) {
        Draw();
    }
    return Read(_parts->Frame->Target);
}

} // namespace Platform
