#pragma once

#include <vector>

namespace Preview {

/// A picture of the floor plan as it is furnished, without the game.
struct MallPicture {
    /// The room to fill the picture; 0 for the whole mall.
    int RoomId = 0;
    /// If given, this is shown instead: x and z of a point on the ground, and the metres around it.
    std::vector<float> Around;
    /// 0 shows rooms as they are when just opened, with nothing bought.
    int Look = 3;
    bool IsClosed = false;
    /// Marks obstacles and all spots that visitors are sent to.
    bool HasSpots = false;
    /// Puts a visitor on every seat, stand and queue spot.
    bool HasPeople = false;

    /// Builds the scene and its camera, and prints the triangles of each room that was asked for.
    void Build(int width) const;
};

} // namespace Preview
