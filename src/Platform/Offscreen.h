#pragma once

#include "Platform/Pictures.h"

#include <memory>
#include <optional>

namespace Platform {

/// How the frames drawn as the window draws them, with the pictures that the renderer keeps, compare with the same
/// frames drawn from nothing.
struct FrameComparison {
    /// A pixel differs where a channel differs by more than this; less is rounding.
    static constexpr int Rounding = 8;
    /// A frame differs where more pixels than this differ in a square of the side. Faces painted in pieces may
    /// cover a pixel's samples a little differently at their edges, so that a few pixels along an edge differ.
    static constexpr int Side = 16;
    static constexpr int Scattered = 32;

    int Compared = 0;
    /// Frames that let a picture at another size stand in, which a later frame replaces, are not compared.
    int StoodIn = 0;
    int Differing = 0;
    /// The most pixels that differed in a square.
    int MostInASquare = 0;
    /// The first frame that differed, drawn both ways, with its number among the frames drawn since comparing
    /// began.
    int FirstFrame = -1;
    Bitmap Kept;
    Bitmap Fresh;
};

/// Draws the running application's frames without a window or a display, at the size of Engine::Screen.
/// One can exist at a time, and it serves one run of the application.
class Offscreen {
public:
    Offscreen();
    ~Offscreen();

    /// Collects the frame and draws it as the window would, and waits until it is done.
    void Draw();
    /// Those of the last frame drawn.
    int DrawCalls() const { return _drawCalls; }

    /// Draws the frame at its sharpest, as it looks when a zoom or a resize has come to rest.
    Bitmap Shot();
    void SavePng(const std::string& path) { Shot().SavePng(path); }

    /// From now on, draws one frame in so many a second time, with a renderer that has forgotten all it kept, and
    /// compares the two. This costs a whole new picture of the world.
    void CompareWithFresh(int everyFrames = 1);
    const std::optional<FrameComparison>& Compared() const { return _comparison; }

private:
    struct Parts;

    void Compare();

    std::unique_ptr<Parts> _parts;
    int _drawCalls = 0;
    std::optional<FrameComparison> _comparison;
    int _comparedEvery = 1;
    int _framesCompared = 0;
};

} // namespace Platform
