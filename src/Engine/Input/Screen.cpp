#include "Engine/Input/Screen.h"

#include "Engine/Core/Statics.h"

namespace Engine {

Screen& Screen::Current() {
    return Static<Screen>();
}

void Screen::Resize(Vector2 size, Box2 safeArea) {
    if (size.x < 1 || size.y < 1 || (size == _size && safeArea == _safeArea)) {
        return;
    }
    _size = size;
    _safeArea = safeArea;
    Changed.Raise();
}

} // namespace Engine
