/*
 * Drives a camera by simulated fingers and wheel, casts a ray at boxes, sends a follower along a
 * spline and plays a particle burst. Input is fed to Input::Current and takes effect on the frames
 * that follow; the touch tests then compare ground points with the pixels they are seen at. The
 * other tests add their own objects to the same root and leave the camera alone.
 */
#include "Engine/Drawing/Camera.h"
#include "Engine/Drawing/DrawList.h"
#include "Engine/Input/Input.h"
#include "Engine/World/Collider.h"
#include "Engine/World/Particles.h"
#include "Engine/World/Spline.h"
#include "Engine/World/TouchCamera.h"
#include "Support/TestRun.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Field : testing::Test, Support::TestRun {
    Field() {
        Eye.Owner().SetPosition(Camera::PositionToSee({0, 0, 0}, 50));
        Root()
            .Add<TouchCamera>({.Camera = Eye,
                               .Bounds = {{-20, -20}, {20, 20}},
                               .IsTaken = [](Vector2 pixel) { return pixel.y < 100; }})
            .SetZoomRange(6, 20);
    }

    void Drag(Vector2 from, Vector2 to) {
        Fingers.Press(0, from);
        Frame();
        // Ten steps with a frame after each give the drag a speed, which the glide carries on with
        // after the release.
        for (int step = 1; step <= 10; ++step) {
            Fingers.Move(0, glm::mix(from, to, step / 10.0F));
            Frame();
        }
        Fingers.Release(0, to);
        Frame();
    }

    Camera& Eye = Root().AddChild("Camera").Add<Camera>({.Size = 12});
    Input& Fingers = Input::Current();
};

TEST_F(Field, TheGroundFollowsADragThenGlidesAndStaysWithinBounds) {
    const Vector3 held = Eye.ScreenToGround({100, 500});
    // Starts at y 50, where IsTaken holds, so it must not move the camera, though it ends outside
    // that strip.
    Drag({100, 50}, {300, 500});
    Drag({100, 500}, {200, 500});
    EXPECT_LT(glm::distance(Eye.WorldToScreen(held), {200, 500}), 1);
    Wait(2);
    EXPECT_GT(Eye.WorldToScreen(held).x, 250);

    for (int i = 0; i < 5; ++i) {
        Drag({400, 1000}, {0, 100});
    }
    const Vector3 middle = Eye.ScreenToGround({243, 540});
    EXPECT_NEAR(std::max(std::abs(middle.x), std::abs(middle.z)), 20, 0.01F);
}

TEST_F(Field, PinchAndWheelZoomAboutTheSpotPointedAt) {
    const Vector3 spot = Eye.ScreenToGround({200, 700});
    Fingers.Press(0, {150, 700});
    Fingers.Press(1, {250, 700});
    Frame();
    Fingers.Release(0, {125, 700});
    Fingers.Release(1, {275, 700});
    Wait(1);
    // The fingers go from 100 to 150 pixels apart, so 12 * 100 / 150 = 8. Their last positions
    // come with the releases alone.
    EXPECT_FLOAT_EQ(Eye.Size(), 8);

    Fingers.TurnWheel(-30, {200, 700});
    Wait(1);
    EXPECT_EQ(Eye.Size(), 20);
    EXPECT_LT(glm::distance(Eye.WorldToScreen(spot), {200, 700}), 1);
}

TEST_F(Field, ARayMeetsEnabledCollidersNearestFirst) {
    const auto place = [](Vector3 position, float turn) -> Collider& {
        Object& object = Root().AddChild("Box");
        object.SetPosition(position);
        object.SetRotation(Yaw(turn));
        return object.Add<Collider>(Box3{{-3, -1, -1}, {3, 1, 1}});
    };
    const Collider& far = place({0, 0, 20}, 0);
    const Collider& turned = place({0, 0, 10}, 90);
    // Turned, this box spans x 1 to 3 and the ray along x 0 misses it; unturned it would span -1
    // to 5.
    place({2, 0, 5}, 90);
    place({0, 0, -5}, 0);
    place({0, 0, 3}, 0).SetEnabled(false);

    const auto hits = Collider::CastRay({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].Target, &turned);
    // The turned box has its long side along the ray, so it begins at 10 - 3 = 7.
    EXPECT_NEAR(hits[0].Distance, 7, 1e-3F);
    EXPECT_EQ(hits[1].Target, &far);
}

TEST_F(Field, AFollowerRoundsTheCornerAndCanReverseFromItsEnd) {
    const Spline path({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    auto& follower = Root().AddChild("Car").Add<SplineFollower>();
    std::vector<Vector3> ends;
    const Subscription listening = follower.Ended.Subscribe([&] {
        ends.push_back(follower.Owner().Position());
        // Without this condition the end of the way back would start yet another run.
        if (ends.size() == 1) {
            follower.Follow(path, true, 10);
        }
    });
    follower.Follow(path, false, 10);
    Wait(2);
    // At 10 a second, a path shorter than 19 is done before two seconds have passed: the car is
    // already backing up, short of x 10 and still facing along x.
    EXPECT_LT(path.Length(), 19);
    EXPECT_LT(follower.Owner().Position().x, 10);
    EXPECT_GT(follower.Owner().Forward().x, 0.99F);
    Wait(5);
    EXPECT_EQ(ends, (std::vector<Vector3>{{10, 0, 10}, {0, 0, 0}}));
}

TEST_F(Field, ABurstShowsItsParticlesAndThenNothing) {
    auto& coins = Root().AddChild("Coins").Add<ParticleSystem>({.Picture = "Icons/Coin", .Count = 4, .Seconds = 1});
    coins.Play();
    // The first look comes after 0.6 of the particles' one second, the second after 1.2.
    for (const std::size_t shown : {4, 0}) {
        Wait(0.6);
        DrawList::Current().Collect();
        EXPECT_EQ(DrawList::Current().Quads.size(), shown);
        EXPECT_EQ(coins.IsPlaying(), shown > 0);
    }
}

} // namespace
} // namespace Engine
