#pragma once

#include "Platform/Pictures.h"

#include <memory>

namespace Platform {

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

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
    int _drawCalls = 0;
};

} // namespace Platform
