#include "Engine/Drawing/Camera.h"
#include "Engine/Drawing/DrawList.h"
#include "Engine/Drawing/MeshView.h"
#include "Engine/Input/Screen.h"
#include "Platform/Offscreen.h"
#include "Support/FrameGuard.h"
#include "Support/TestRun.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

using namespace Engine;

constexpr Color Red = Color::Hex(0xFF0000);
constexpr Color Blue = Color::Hex(0x0000FF);
constexpr Color Black = Color::Hex(0);

class Rendering : public testing::Test {
protected:
    Rendering() {
        Content.Write("Models/Palette.json", "{}");
        Content.Write("Models/Cube.json", R"({"Colors": {"Main": "#0000FF"}, "Shapes": [{"Box": 2}]})");
        Content.Write("Icons/Flag.svg", R"(<svg viewBox="0 0 8 8"><rect width="8" height="4" fill="#FF0000"/></svg>)");
        Screen::Current().Resize({200, 300});
    }

    Camera& AddCamera() { return Add(Camera::PositionToSee({0, 0, 0}, 50)).Add<Camera>({.Size = 8}); }

    /// A chequered floor under the camera, larger than its view.
    void AddFloor(float tile = 2, int tiles = 30) {
        Add({0, 0, 0}).Add<MeshView>(Model{.Shapes = {{.Kind = ShapeKind::Quad,
                                                       .Size = Vector3(tile),
                                                       .Color = {"#FFFFFF", "#FFCC88"},
                                                       .Step = Vector3(tile),
                                                       .Repeat = {tiles, 1, tiles}}}});
    }

    Object& Add(Vector3 position) {
        Object& object = Run.Root().AddChild("Object");
        object.SetPosition(position);
        return object;
    }

    /// Pixels of two bitmaps of one size that lie further apart than that, by their channels out of 255.
    static int CountDiffering(const Bitmap& a, const Bitmap& b, float apart) {
        int count = 0;
        for (std::size_t i = 0; i < a.Pixels.size(); ++i) {
            count += glm::distance(Vector4(a.Pixels[i]), Vector4(b.Pixels[i])) > apart ? 1 : 0;
        }
        return count;
    }

    /// At a pixel from the bottom left.
    static Color ColorAt(const Bitmap& shot, Vector2Int pixel) {
        const Vector4 color = Vector4(shot.At(pixel.x, shot.Size.y - 1 - pixel.y)) / 255.0F;
        return {color.r, color.g, color.b, color.a};
    }

    Support::TemporaryFolder Content;
    Support::TestRun Run{{.ContentFolder = Content.Path()}};
};

TEST_F(Rendering, KeptSceneryMatchesAFreshPicture) {
    Camera& camera = AddCamera();
    AddFloor();
    Object& gone = Add({-3, 0, -2});
    gone.Add<MeshView>({.Model = "Cube"});
    auto& recoloured = Add({-2, 0, 3}).Add<MeshView>({.Model = "Cube"});

    Bitmap kept;
    {
        Offscreen surface;
        for (const float size : {8.0F, 7.0F, 7.5F, 7.5F}) {
            camera.SetSize(size);
            surface.Draw();
        }
        for (const Vector3 step : {Vector3(9, 0, 1), Vector3(-5, 0, -9), Vector3(-3.3F, 0, 4), Vector3(-2, 0, 3.7F)}) {
            camera.Owner().SetPosition(camera.Owner().Position() + step);
            surface.Draw();
        }
        gone.SetActive(false);
        surface.Draw();
        recoloured.SetColors({{"Main", "#00FF00"}});
        surface.Draw();
        Add({0, 0, -4}).Add<MeshView>({.Model = "Cube"});
        kept = surface.Shot();
        EXPECT_EQ(surface.DrawCalls(), 0);
    }

    // Rounding moves a few samples on the edges.
    EXPECT_LT(CountDiffering(kept, Offscreen().Shot(), 12), 60);
}

// Zoomed out beyond the picture shown, the scenery stands in from what that picture holds, scaled, and from a coarser
// picture painted at once around it. It looks like a frame from nothing but for smoothing, and gives way to a picture
// at the view's scale within a few frames once the view is still.
TEST_F(Rendering, ZoomingOutBeyondThePictureStandsInAtOnce) {
    Camera& camera = AddCamera();
    AddFloor();
    for (const Vector3 at : {Vector3(-3, 0, -2), Vector3(-2, 0, 3), Vector3(2, 0, -1), Vector3(4, 0, 4)}) {
        Add(at).Add<MeshView>({.Model = "Cube"});
    }
    Offscreen surface;
    surface.Shot();
    std::vector<int> farOff;
    Support::FrameGuard guard;
    bool isZooming = true;
    surface.CompareWithReference(1, [&](const FramePair& pair) {
        if (!isZooming) {
            guard.Check(pair);
            return;
        }
        EXPECT_TRUE(pair.SceneryStandIn);
        farOff.push_back(CountDiffering(pair.Kept, pair.Reference, 60));
    });
    for (const float size : {13.0F, 14.0F}) {
        camera.SetSize(size);
        surface.Draw();
    }
    isZooming = false;
    ASSERT_EQ(farOff.size(), 2U);
    for (const int count : farOff) {
        EXPECT_LT(count, 600) << "of 60,000 pixels";
    }
    const Bitmap still = surface.Shot();
    EXPECT_LT(CountDiffering(still, Offscreen().Shot(), 12), 60);
    guard.ExpectEveryFrameWhole();
    EXPECT_GT(guard.Counted().WithStandIns, 0);
    EXPECT_LT(guard.Counted().WithStandIns, 12);
}

// A picture at a new scale starts as a copy of the one shown, and paints that copy again a band in each frame, even
// after it has taken over. A pan onto what it still holds as a copy shows the copy as a stand-in there, and only there.
TEST_F(Rendering, APanOntoWhatIsStillCopiedStandsInThereAlone) {
    Camera& camera = AddCamera();
    // So many corners that a band of the picture is a stride deep, and the copy is painted over in many frames.
    AddFloor(1, 60);
    for (const Vector3 at : {Vector3(-1, 0, -1), Vector3(1, 0, 1)}) {
        Add(at).Add<MeshView>({.Model = "Cube"});
    }
    Offscreen surface;
    surface.Shot();
    Support::FrameGuard guard;
    std::vector<std::optional<Box2>> standIns;
    surface.CompareWithReference(1, [&](const FramePair& pair) {
        guard.Check(pair);
        standIns.push_back(pair.SceneryStandIn);
    });
    // Too far in for the picture shown to stretch: a coarser one stands in, copied from it, and the picture at the
    // view's scale is copied from that and takes over once the screen shows none of its copy.
    camera.SetSize(3);
    while (standIns.size() < 30 && (standIns.empty() || standIns.back())) {
        surface.Draw();
    }
    ASSERT_FALSE(standIns.back()) << "The picture at the view's scale has not taken over";
    // Beyond what the picture holds above the screen, which is painted at once, onto the copy below it.
    const Vector2 centre = camera.WorldToScreen({0, 0, 0});
    camera.Owner().SetPosition(camera.Owner().Position() + camera.ScreenToGround(centre + Vector2(0, 100)) -
                               camera.ScreenToGround(centre));
    surface.Draw();
    const std::optional<Box2> copy = standIns.back();
    surface.Draw();
    EXPECT_FALSE(standIns.back()) << "The copy is not painted over in the frame after";
    guard.ExpectEveryFrameWhole();
    ASSERT_TRUE(copy) << "The pan showed no copy";
    EXPECT_EQ(copy->Size().x, 200);
    EXPECT_GT(copy->Size().y, 0);
    EXPECT_LT(copy->Size().y, 100) << "of 300 pixels";
}

// The window's own surface takes the scenery, what moves and the interface by other ways than a texture does, and the
// window warms the renderer up after its first frames.
TEST_F(Rendering, WindowShowsWhatAFrameFromNothingShows) {
    Camera& camera = AddCamera();
    AddFloor();
    Add({-3, 0, -2}).Add<MeshView>({.Model = "Cube"});
    Object& moving = Add({1, 0, 1});
    moving.Add<MeshView>({.Model = "Cube", .Colors = {{"Main", "#FF0000"}}, .IsMoving = true});
    const Sprite flag = "Icons/Flag";
    float panel = 60;
    const Subscription drawing = DrawList::Current().CollectingOverlay.Subscribe([&](DrawList& list) {
        list.Quads.push_back({.Area = {{20, 20}, {20 + panel, 120}}, .Tint = Color::Hex(0x336699)});
        list.Quads.push_back({.Area = {{40, 40}, {72, 72}}, .Picture = &flag});
        list.Quads.push_back({.Area = {{0, 150}, {200, 300}}, .Tint = Color::Hex(0x000000, 0.55F)});
    });

    Offscreen surface({.IsDrawnToWindow = true});
    Support::FrameGuard guard;
    surface.CompareWithReference(1, [&](const FramePair& pair) { guard.Check(pair); });
    for (int frame = 0; frame < 12; ++frame) {
        camera.Owner().SetPosition(camera.Owner().Position() + Vector3(0.7F, 0, -0.3F));
        moving.SetPosition(moving.Position() + Vector3(0, 0, 0.2F));
        panel += 3;
        surface.Draw();
        if (frame == 5) {
            surface.WarmUp();
        }
    }
    guard.ExpectEveryFrameWhole();
    EXPECT_EQ(guard.Counted().Compared, 12);
    // Nothing zooms, and the warm-up must not look like a zoom.
    EXPECT_EQ(guard.Counted().WithStandIns, 0);
}

TEST_F(Rendering, SceneryCastsShadowsAndHidesWhatMovesBehindIt) {
    const Camera& camera = AddCamera();
    Add({0, 0, 0}).Add<MeshView>(
        Model{.Shapes = {{.Kind = ShapeKind::Quad, .Size = Vector3(40), .Color = {"#FFFFFF"}}}});
    Add({0, 0, 0}).Add<MeshView>({.Model = "Cube"});
    Object& moving = Add({0, 0, 0});
    moving.Add<MeshView>({.Model = "Cube", .Colors = {{"Main", "#FF0000"}}, .IsMoving = true});

    Offscreen surface;
    for (const auto& [distance, top] : {std::pair(1.0F, Blue), std::pair(-1.0F, Red)}) {
        moving.SetPosition(View::Direction() * distance);
        const Bitmap shot = surface.Shot();
        EXPECT_EQ(ColorAt(shot, camera.WorldToScreen({0, 2, 0})), top);
        EXPECT_EQ(ColorAt(shot, camera.WorldToScreen({-2, 0, 2})), Color());
        EXPECT_LT(ColorAt(shot, camera.WorldToScreen({1.7F, 0, -1.2F})).R, 0.8F);
    }
}

// While the view stands, the world is painted again only where something changed: scenery that comes or goes in front
// of what moves must hide it, or show it, at once, and go on doing so while it stays.
TEST_F(Rendering, SceneryThatComesOrGoesWhileTheViewStandsHidesWhatMovesBehindIt) {
    const Camera& camera = AddCamera();
    AddFloor();
    Object& scenery = Add({0, 0, 0});
    scenery.Add<MeshView>({.Model = "Cube"});
    scenery.SetActive(false);
    Object& moving = Add(View::Direction());
    moving.Add<MeshView>({.Model = "Cube", .Colors = {{"Main", "#FF0000"}}, .IsMoving = true});

    Offscreen surface;
    Support::FrameGuard guard;
    surface.CompareWithReference(1, [&](const FramePair& pair) { guard.Check(pair); });
    for (const bool isThere : {false, true, false}) {
        scenery.SetActive(isThere);
        for (int frame = 0; frame < 40; ++frame) {
            moving.SetPosition(moving.Position() + Vector3(frame % 2 == 0 ? 0.01F : -0.01F, 0, 0));
            surface.Draw();
        }
        EXPECT_EQ(ColorAt(surface.Shot(), camera.WorldToScreen({0, 2, 0})), isThere ? Blue : Red);
    }
    guard.ExpectEveryFrameWhole();
    EXPECT_EQ(guard.Counted().WithStandIns, 0);
}

// The screen is kept with the interface over the world, and the interface is laid over again only where one of them
// changed: what it showed before must go wherever it changes, under a panel that comes and goes, and after frames that
// showed no world at all.
TEST_F(Rendering, InterfaceThatChangesOverAWorldThatStandsLeavesNothingBehind) {
    Camera& camera = AddCamera();
    AddFloor();
    Object& moving = Add({1, 0, 1});
    moving.Add<MeshView>({.Model = "Cube", .Colors = {{"Main", "#FF0000"}}, .IsMoving = true});
    int frame = 0;
    const Subscription drawing = DrawList::Current().CollectingOverlay.Subscribe([&](DrawList& list) {
        const float x = 10.0F + 7.0F * static_cast<float>(frame % 20);
        list.Quads.push_back({.Area = {{x, 200}, {x + 30, 230}}, .Tint = Color::Hex(0x336699, 0.8F)});
        if (frame / 10 % 2 == 1) {
            list.Quads.push_back({.Area = {{0, 0}, {200, 100}}, .Tint = Color::Hex(0x224466)});
        }
    });

    Offscreen surface;
    Support::FrameGuard guard;
    surface.CompareWithReference(1, [&](const FramePair& pair) { guard.Check(pair); });
    for (; frame < 60; ++frame) {
        moving.SetPosition(moving.Position() + Vector3(frame % 2 == 0 ? 0.01F : -0.01F, 0, 0));
        // The panel goes while no world shows.
        camera.Owner().SetActive(frame < 38 || frame >= 43);
        surface.Draw();
    }
    guard.ExpectEveryFrameWhole();
    EXPECT_EQ(guard.Counted().Compared, 60);
}

TEST_F(Rendering, QuadsShowWhatTheyAreAskedTo) {
    const Sprite flag = "Icons/Flag";
    const Sprite cube = "Models/Cube";
    const AlphaTexture glyphs{.Width = 4, .Height = 1, .Pixels = {0, 0, 255, 255}};
    struct Case {
        const char* Name;
        Quad Shown;
        Vector2Int Inside;
        Vector2Int Outside;
        Color Expected = Red;
    };
    const Case cases[] = {
        {"round corner", {.Tint = Red, .CornerRadii = {40, 0, 0, 0}}, {97, 97}, {3, 97}},
        {"rim", {.Tint = Red, .CornerRadii = Vector4(50), .RimWidth = 10}, {50, 95}, {50, 85}},
        {"an eighth", {.Tint = Red, .RadialFill = 0.125F}, {60, 90}, {90, 60}},
        {"five eighths", {.Tint = Red, .RadialFill = 0.625F}, {40, 10}, {10, 40}},
        {"clip", {.Tint = Red, .Clip = Box2{{0, 0}, {30, 60}}}, {29, 59}, {30, 59}},
        {"icon", {.Picture = &flag}, {50, 75}, {50, 25}},
        {"turned icon", {.RotationDegrees = 90, .Picture = &flag}, {25, 50}, {75, 50}},
        {"model", {.Picture = &cube}, {50, 75}, {3, 3}, Blue},
        {"glyph", {.Tint = Red, .Texture = &glyphs, .TextureArea = {{0, 0.5F}, {4, 0.5F}}}, {75, 50}, {25, 50}},
    };
    Offscreen surface;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        const Subscription drawing = DrawList::Current().CollectingOverlay.Subscribe([&](DrawList& list) {
            list.Quads.emplace_back(each.Shown).Area = {{0, 0}, {100, 100}};
        });
        const Bitmap shot = surface.Shot();
        EXPECT_EQ(ColorAt(shot, each.Inside), each.Expected);
        EXPECT_EQ(ColorAt(shot, each.Outside), Black);
    }
}

// The overlay is kept from frame to frame: what changes in place, behind the same quads, has to show all the same.
TEST_F(Rendering, QuadsFollowChangesInPlace) {
    Sprite sprite = "Icons/Flag";
    AlphaTexture glyphs{.Width = 4, .Height = 4, .Pixels = std::vector<std::uint8_t>(16, 255)};
    Color tint = Color::Hex(0xFFFFFF);
    Box2 area{{0, 0}, {100, 100}};
    const Subscription drawing = DrawList::Current().CollectingOverlay.Subscribe([&](DrawList& list) {
        list.Quads.push_back({.Area = area, .Tint = tint, .Picture = &sprite});
        list.Quads.push_back(
            {.Area = {{100, 0}, {200, 100}}, .Tint = Red, .Texture = &glyphs, .TextureArea = {{1, 1}, {3, 3}}});
    });
    Offscreen surface;
    EXPECT_EQ(ColorAt(surface.Shot(), {50, 75}), Red);
    EXPECT_EQ(ColorAt(surface.Shot(), {150, 50}), Red);

    sprite = "Models/Cube";
    EXPECT_EQ(ColorAt(surface.Shot(), {50, 75}), Blue);
    glyphs.Pixels.assign(16, 0);
    ++glyphs.Version;
    EXPECT_EQ(ColorAt(surface.Shot(), {150, 50}), Black);
    area = {{0, 150}, {100, 250}};
    const Bitmap moved = surface.Shot();
    EXPECT_EQ(ColorAt(moved, {50, 75}), Black);
    EXPECT_EQ(ColorAt(moved, {50, 225}), Blue);
    EXPECT_EQ(ColorAt(moved, {150, 50}), Black);
    tint = Black;
    EXPECT_EQ(ColorAt(surface.Shot(), {50, 225}), Black);
}

// What changes where nothing shows, beyond the screen or outside its clip, is not drawn again, and must not take away
// what was drawn last either.
TEST_F(Rendering, QuadsChangedOutOfSightLeaveTheRestWhole) {
    const Sprite flag = "Icons/Flag";
    struct Case {
        const char* Name;
        Quad Unseen;
    };
    const Case cases[] = {
        {"beyond the screen", {.Area = {{230, 100}, {250, 120}}, .Picture = &flag}},
        {"clipped away", {.Area = {{10, 200}, {30, 220}}, .Picture = &flag, .Clip = Box2{{100, 0}, {200, 100}}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        int frame = 0;
        const Subscription drawing = DrawList::Current().CollectingOverlay.Subscribe([&](DrawList& list) {
            ++frame;
            list.Quads.push_back({.Area = {{0, 0}, {100, 100}}, .Tint = Red});
            list.Quads.push_back({.Area = {{100, 150}, {200, 250}}, .Tint = frame < 2 ? Red : Blue});
            list.Quads.emplace_back(each.Unseen).Area.Min.x += static_cast<float>(frame);
        });
        Offscreen surface;
        surface.Shot();
        const Bitmap shot = surface.Shot();
        EXPECT_EQ(ColorAt(shot, {50, 50}), Red);
        EXPECT_EQ(ColorAt(shot, {150, 200}), Blue);
    }
}

// A large model is painted a tile at a time, 256 pixels a side. This one is 600 across, and the screen shows its right
// third: a seam between tiles runs down 112 pixels from the left and across 256 from the top, and the last tile, which
// is only partly used, holds the model's right edge.
TEST_F(Rendering, QuadsThatComeAndGoLeaveTheRestAsItWas) {
    const auto quad = [](Vector2 min, Vector2 max, Color tint) { return Quad{.Area = {min, max}, .Tint = tint}; };
    const Quad a = quad({0, 0}, {100, 100}, Red);
    const Quad b = quad({50, 50}, {150, 150}, Color::Hex(0x00FF00));
    const Quad c = quad({100, 0}, {200, 100}, Blue);
    const Quad d = quad({80, 80}, {120, 250}, Color::Hex(0xFFFF00));
    const Quad e = quad({120, 20}, {180, 60}, Color::Hex(0xFF00FF));
    struct Case {
        const char* What;
        std::vector<Quad> Quads;
    };
    // In turn, each from the one before.
    const std::vector<Case> cases = {
        {"at first", {a, c}},
        {"one comes in the middle", {a, b, c}},
        {"one comes at the end, over others", {a, b, c, d}},
        {"one in the middle goes, uncovering another", {a, c, d}},
        {"the first goes", {c, d}},
        {"one becomes two", {e, b, d}},
        {"the last goes", {e, b}},
        {"all but one go", {b}},
        {"the same one comes again after itself", {b, b}},
    };
    std::vector<Quad> quads;
    const Subscription drawing = DrawList::Current().CollectingOverlay.Subscribe(
        [&](DrawList& list) { list.Quads.insert(list.Quads.end(), quads.begin(), quads.end()); });
    Offscreen surface;
    const Case* current = nullptr;
    surface.CompareWithReference(1, [&](const FramePair& pair) {
        int differing = 0;
        for (std::size_t i = 0; i < pair.Kept.Pixels.size(); ++i) {
            differing += pair.Kept.Pixels[i] != pair.Reference.Pixels[i] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << current->What;
    });
    for (const Case& each : cases) {
        current = &each;
        quads = each.Quads;
        surface.Draw();
    }
}

TEST_F(Rendering, LargeModelsShowWhole) {
    const Sprite cube = "Models/Cube";
    const Subscription drawing = DrawList::Current().CollectingOverlay.Subscribe([&](DrawList& list) {
        list.Quads.push_back({.Area = {{-400, -300}, {200, 300}}, .Picture = &cube});
    });
    const Bitmap shot = Offscreen().Shot();
    const auto near = [&](Vector2Int a, Vector2Int b) {
        const Color one = ColorAt(shot, a);
        const Color other = ColorAt(shot, b);
        return one != Black && glm::distance(Vector3(one.R, one.G, one.B), Vector3(other.R, other.G, other.B)) < 0.02F;
    };
    for (const int y : {20, 60, 100}) {
        EXPECT_TRUE(near({108, y}, {116, y})) << y;
    }
    for (const int x : {4, 60, 100}) {
        EXPECT_TRUE(near({x, 40}, {x, 48})) << x;
    }
    EXPECT_NE(ColorAt(shot, {124, 60}), Black);
    EXPECT_EQ(ColorAt(shot, {180, 60}), Black);
}

TEST_F(Rendering, FullAtlasStartsAfresh) {
    const Sprite flag = "Icons/Flag";
    float side = 1400;
    const Subscription drawing = DrawList::Current().CollectingOverlay.Subscribe([&](DrawList& list) {
        list.Quads.push_back({.Area = {{0, 300 - side}, {side, 300}}, .Picture = &flag});
    });
    Offscreen surface;
    for (int size = 0; size < 7; ++size, ++side) {
        EXPECT_EQ(ColorAt(surface.Shot(), {100, 100}), Red) << side;
    }
}

} // namespace
} // namespace Platform
