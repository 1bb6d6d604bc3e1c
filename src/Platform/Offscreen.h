#pragma once

#include "Engine/Drawing/Quad.h"
#include "Platform/Pictures.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace Platform {

/// A frame drawn twice: as the window draws it, with the pictures that the renderer keeps, and from nothing by the
/// ReferenceRenderer. Rows of the bitmaps run from the top; areas count pixels from the bottom left.
struct FramePair {
    /// Among the frames drawn since comparing began.
    int Number = 0;
    const Bitmap& Kept;
    const Bitmap& Reference;
    /// What both drew the interface from.
    std::span<const Engine::Quad> Quads;
    /// Where the renderer showed the scenery from a picture at another scale, during or just after a zoom.
    std::optional<Engine::Box2> SceneryStandIn;
    /// Where the renderer showed sprites at a size near their own, which it draws again in the next frame.
    std::optional<Engine::Box2> SpriteStandIns;
};

/// Draws the running application's frames without a window or a display, at the size of Engine::Screen.
/// One can exist at a time, and it serves one run of the application.
class Offscreen {
public:
    struct Options {
        /// Into the window's own surface, as on a desktop, rather than into a texture. The window keeps the size of
        /// Engine::Screen when it is made.
        bool IsDrawnToWindow = false;
    };

    Offscreen() : Offscreen(Options{}) {}
    explicit Offscreen(Options options);
    ~Offscreen();

    /// Collects the frame and draws it as the window would, and waits until it is done.
    void Draw();
    /// Those of the last frame drawn.
    int DrawCalls() const { return _drawCalls; }
    /// What the window does once it has drawn some frames: see Renderer::WarmUp.
    void WarmUp();
    /// See Renderer::Forget.
    void Forget();

    /// Draws the frame at its sharpest, as it looks when a zoom or a resize has come to rest.
    Bitmap Shot();
    void SavePng(const std::string& path) { Shot().SavePng(path); }

    /// From now on, draws one frame in so many a second time, from nothing, and hands the two to `compare`. This costs
    /// a whole new picture of the world each time.
    void CompareWithReference(int everyFrames, std::function<void(const FramePair&)> compare);

private:
    struct Parts;

    void Compare();
    Bitmap ReadFrame() const;

    std::unique_ptr<Parts> _parts;
    Options _options;
    int _drawCalls = 0;
    std::function<void(const FramePair&)> _compare;
    int _comparedEvery = 1;
    int _framesCompared = 0;
};

} // namespace Platform
