/*
 * Draws the running application's frames in an offscreen window's OpenGL context, into a texture
 * or that window's own surface, and reads them back as bitmaps. Draw collects the shared draw list
 * before the renderer uses it; while a comparison is set, Compare then draws the same list from
 * nothing and hands over both readings. Surfaces are made when first needed, and again when the
 * screen's size changes.
 */
#include "Platform/Offscreen.h"

#include "Engine/Input/Screen.h"
#include "Platform/GlWindow.h"
#include "Platform/Rendering/ReferenceRenderer.h"
#include "Platform/Rendering/Renderer.h"

namespace Platform {

using Engine::Vector2Int;

namespace {

struct Surface {
    explicit Surface(Vector2Int size) : Color(size, GL_RGBA8, GL_NEAREST), Target(size, &Color, nullptr) {}

    Gl::Texture Color;
    Gl::Target Target;
};

/// Of the target, or of the window's own surface if there is none.
Bitmap Read(const Gl::Target* target, Vector2Int size) {
    Bitmap read{size, std::vector<Bitmap::Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    Gl::BindSurface(target, size);
    // OpenGL counts rows from the bottom, so they are read one by one in reverse: with a height of
    // 4, row 0 of the bitmap is OpenGL's row 3.
    for (int y = 0; y < size.y; ++y) {
        glReadPixels(0, size.y - 1 - y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &read.Pixels[static_cast<std::size_t>(y) * size.x]);
    }
    return read;
}

} // namespace

struct Offscreen::Parts {
    explicit Parts(Vector2Int windowSize) : Window(GlWindow::Kind::Offscreen, windowSize) {}

    // Made first and destroyed last, since the surfaces below create and delete their objects in
    // its context.
    GlWindow Window;
    Platform::Renderer Renderer;
    std::optional<Surface> Frame;
    /// Only while comparing.
    std::optional<ReferenceRenderer> Reference;
    std::optional<Surface> ReferenceFrame;
};

Offscreen::Offscreen(Options options)
    : _parts(std::make_unique<Parts>(options.IsDrawnToWindow ? Vector2Int(Engine::Screen::Current().Size())
                                                             : Vector2Int(1))),
      _options(options) {}

Offscreen::~Offscreen() = default;

void Offscreen::Draw() {
    const Vector2Int size = Engine::Screen::Current().Size();
    // When drawing to the window Frame stays empty, and its absence is what selects the window's
    // surface here and in ReadFrame.
    if (!_options.IsDrawnToWindow && (!_parts->Frame || _parts->Frame->Target.Size() != size)) {
        _parts->Frame.emplace(size);
    }
    Engine::DrawList& list = Engine::DrawList::Current();
    list.Collect();
    _drawCalls = _parts->Renderer.Draw(list, _parts->Frame ? &_parts->Frame->Target : nullptr, size);
    if (_compare) {
        Compare();
    }
    glFinish();
}

void Offscreen::WarmUp() {
    _parts->Renderer.WarmUp(Engine::Screen::Current().Size());
}

void Offscreen::Forget() {
    _parts->Renderer.Forget();
}

// An empty function ends the comparing. The interval must not be 0, as Compare divides by it; with
// 3, frames 0, 3 and 6 are compared.
void Offscreen::CompareWithReference(int everyFrames, std::function<void(const FramePair&)> compare) {
    _compare = std::move(compare);
    _comparedEvery = everyFrames;
    _framesCompared = 0;
}

Bitmap Offscreen::ReadFrame() const {
    return Read(_parts->Frame ? &_parts->Frame->Target : nullptr, Engine::Screen::Current().Size());
}

void Offscreen::Compare() {
    const int frame = _framesCompared++;
    if (frame % _comparedEvery != 0) {
        return;
    }
    const Vector2Int size = Engine::Screen::Current().Size();
    if (!_parts->ReferenceFrame || _parts->ReferenceFrame->Target.Size() != size) {
        _parts->ReferenceFrame.emplace(size);
    }
    if (!_parts->Reference) {
        _parts->Reference.emplace();
    }
    const Engine::DrawList& list = Engine::DrawList::Current();
    _parts->Reference->Draw(list, _parts->ReferenceFrame->Target);
    const Bitmap kept = ReadFrame();
    const Bitmap reference = Read(&_parts->ReferenceFrame->Target, size);
    // The pair refers to bitmaps that live only until this call returns, so a receiver that needs
    // them longer must copy them.
    _compare({.Number = frame,
              .Kept = kept,
              .Reference = reference,
              .Quads = list.Quads,
              .SceneryStandIn = _parts->Renderer.SceneryStandIn(),
              .SpriteStandIns = _parts->Renderer.SpriteStandIns()});
}

// While comparing is on, these draws count as frames too.
Bitmap Offscreen::Shot() {
    // The first frame may still count as part of a zoom.
    Draw();
    Draw();
    while (_parts->Renderer.IsPainting()) {
        Draw();
    }
    return ReadFrame();
}

} // namespace Platform
