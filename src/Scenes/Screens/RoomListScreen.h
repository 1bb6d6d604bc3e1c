#pragma once

namespace Scenes {

struct RoomScreens;
struct Screens;

/// The list of rooms behind its head-up button, and the window that links a kind of visitor to one.
void BuildRoomList(const Screens& screens, const RoomScreens& rooms);

} // namespace Scenes
