/*
 * Checks models written as JSON text on their way from the content folder to the screen: the
 * solids they build, their colours, load errors and obstacles, and how the camera and the draw
 * list treat them. The fixture writes each model into a temporary folder that the test run reads,
 * and the tests load it back by the returned name through Mesh, Model or MeshView. The draw list
 * tests put objects under the run's root, let time pass or move something, and collect again to
 * see in which list the object ended up.
 */
#include "Engine/Core/Error.h"
#include "Engine/Drawing/Camera.h"
#include "Engine/Drawing/DrawList.h"
#include "Engine/Drawing/MeshView.h"
#include "Engine/Navigation/NavMesh.h"
#include "Support/TestRun.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

testing::AssertionResult IsNear(Vector3 actual, Vector3 expected) {
    if (glm::distance(actual, expected) < 0.005F) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y << ", " << actual.z;
}

/// Negative if the faces look inwards, and off if one is missing.
float Volume(const Mesh::Part& part) {
    float volume = 0;
    for (const Mesh::Face& face : part.Faces) {
        const Vector3* corners = &part.Corners[face.FirstCorner];
        for (int i = 2; i < face.CornerCount; ++i) {
            // Each triangle of the face's fan spans a tetrahedron with the origin, and a sixth of
            // the triple product is its signed volume. Over a closed surface the parts outside the
            // solid cancel, so the place of the origin does not matter.
            volume += glm::dot(corners[0], glm::cross(corners[i - 1], corners[i])) / 6;
        }
    }
    return volume;
}

class Drawing : public testing::Test {
protected:
    // The body runs after Run is built, so the palette is on disk before the first model is loaded
    // but not before the run starts.
    Drawing() { Content.Write("Models/Palette.json", R"({"Red": "#FF0000", "Green": "#00FF00", "Blue": "#0000FF"})"); }

    /// Writes a model whose slot "Main" is red, and gives its path.
    std::string Write(std::string_view shapes, std::string_view more = "") {
        // The count starts anew with each test's fixture, so the first model is M1 and the second
        // M2, and tests name them so in their JSON and expected messages.
        std::string path = fmt::format("M{}", ++_modelCount);
        // The text in more goes in front of "Shapes" and has to bring its own trailing comma.
        Content.Write(fmt::format("Models/{}.json", path),
                      fmt::format(R"({{"Colors": {{"Main": "Red"}}, {} "Shapes": [{}]}})", more, shapes));
        return path;
    }

    Camera& AddCamera() {
        Object& object = Run.Root().AddChild("Camera");
        object.SetPosition(Camera::PositionToSee({0, 0, 0}, 50));
        return object.Add<Camera>({.Size = 10});
    }

    // Hands out the one current list, which the next call fills again, so a value to be compared
    // later must be copied out first.
    static DrawList& Collect() {
        DrawList::Current().Collect();
        return DrawList::Current();
    }

    // Stands before Run because Run's initializer asks for its path, and it is destroyed after Run
    // for the same reason.
    Support::TemporaryFolder Content;
    Support::TestRun Run{{.ContentFolder = Content.Path()}};

private:
    int _modelCount = 0;
};

TEST_F(Drawing, ShapesAreClosedFaceOutwardsAndLieWhereTheyAreTold) {
    struct Case {
        const char* Shape;
        Vector3 Min;
        Vector3 Max;
        float Volume;
    };
    // Half the square root of 2. With four sides a round shape of diameter 2 has its corners 1
    // from the axis, at 45 degrees, so its square section reaches 0.7071 each way and has an area
    // of 2.
    const float r = 0.7071F;
    // The volumes can be worked out by hand. The bevelled cube is a core of 1, six slabs of 0.5,
    // twelve edge prisms of 0.125 and eight corners of 1/48, 5.667 in all. The lathe is 2 * 1 plus
    // a cone of 2 * 3 / 3, so 4. The mirrored wedge gives 2 + 2, and would give 0 if the mirrored
    // half kept its winding. The prisms list their outlines in both directions, and both must face
    // outwards.
    const Case cases[] = {
        {R"("Box": [2, 1, 4], "At": [1, 1, 1], "Turn": 90)", {-1, 1, 0}, {3, 2, 2}, 8},
        {R"("Box": 2, "Bevel": 0.5, "Center": [0, 0, 0])", Vector3(-1), Vector3(1), 5.667F},
        {R"("Box": [2, 3, 2], "Top": [0, 0])", {-1, 0, -1}, {1, 3, 1}, 4},
        {R"("Box": [1, 2, 1], "Turn": [90, 0, 0])", {-0.5F, -0.5F, 0}, {0.5F, 0.5F, 2}, 2},
        {R"("Wedge": [2, 1, 2], "At": [3, 0, 0], "Mirror": "X")", {-4, 0, -1}, {4, 1, 1}, 4},
        {R"("Cylinder": [2, 3], "Sides": 4, "Axis": "X")", {-1.5F, 0, -r}, {1.5F, 2 * r, r}, 6},
        {R"("Cone": [2, 3], "Sides": 4, "Axis": "Z")", {-r, 0, -1.5F}, {r, 2 * r, 1.5F}, 2},
        {R"("Sphere": 2, "Sides": 4)", {-r, 0, -r}, {r, 2, r}, 1.333F},
        {R"("Lathe": [[2, 1], [2, 2], [0, 5]], "Sides": 4)", {-r, 1, -r}, {r, 5, r}, 4},
        {R"("Prism": [[0, 0], [0, 2], [1, 2], [1, 1], [3, 1], [3, 0]], "Depth": 2)", {0, 0, -1}, {3, 2, 1}, 8},
        {R"("Prism": [[0, 0], [3, 0], [0, 2]], "Depth": 2, "Axis": "X")", {-1, 0, 0}, {1, 2, 3}, 6},
        {R"("Prism": [[0, 0], [3, 0], [0, 2]], "Depth": 1, "Axis": "Y")", {0, 0, 0}, {3, 1, 2}, 3},
        {R"("Box": 1, "Repeat": [3, 2, 1], "Step": [2, 2, 0])", {-2.5F, 0, -0.5F}, {2.5F, 3, 0.5F}, 6},
        {R"("Group": [{"Box": 1, "At": [0, 0, 1], "Around": 4}], "Scale": 2)", {-3, 0, -3}, {3, 2, 3}, 32},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Shape);
        const Mesh& mesh = Mesh::Of(Write(fmt::format("{{{}}}", each.Shape)));
        EXPECT_TRUE(IsNear(mesh.Bounds().Min, each.Min));
        EXPECT_TRUE(IsNear(mesh.Bounds().Max, each.Max));
        // The tolerance also takes up the rounding of 5.667 and 1.333 in the table.
        EXPECT_NEAR(Volume(mesh.Parts()[0]), each.Volume, 0.005F);
    }
}

TEST_F(Drawing, ColoursCycleAndPassThroughSlots) {
    Write(R"({"Quad": 1, "Color": "Main-50"})");
    // The first M1 is given no colours and keeps its own red. The other four take the floor's
    // "Main" and blue in turn.
    const std::string floor = Write(R"({"Model": "M1"},
        {"Model": "M1", "Repeat": [2, 1, 2], "Step": [1, 0, 1], "Colors": {"Main": ["Main", "Blue"]}})");

    std::vector<Vector3> colors;
    for (const Mesh::Face& face : Mesh::Of(floor, {{"Main", "Green"}}).Parts()[0].Faces) {
        // "Main-50" halves the palette colour, so doubling brings back whole numbers that compare
        // exactly.
        colors.push_back(face.Color * 2.0F);
    }
    // The 2 by 2 copies come out as a chequerboard: green, blue, then blue, green.
    EXPECT_EQ(colors, (std::vector<Vector3>{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}, {0, 1, 0}}));
}

TEST_F(Drawing, BrokenModelNamesItsFileAndKey) {
    // Loop is written past Write(), so it does not use up a number and the first case below is
    // still M1.
    Content.Write("Models/Loop.json", R"({"Shapes": [{"Model": "Loop"}]})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Box": 1}, {"Ball": 1})", "M1.json: Shapes[1]: expected a shape"},
        {R"({"Box": [1, 0, 1]})", "M2.json: Shapes[0].Box: expected numbers above 0"},
        {R"({"Box": 1, "Sides": 5})", "Shapes[0].Sides: unknown key"},
        {R"({"Group": [{"Box": 1, "Color": "Mauve"}]})", "Shapes[0].Group[0].Color: \"Mauve\" is neither"},
        {R"({"Box": 1, "Color": "Red+x"})", "is not a shade"},
        {R"({"Box": 1, "Repeat": [0, 1, 1]})", "Repeat[0]: expected a number from 1"},
        {R"({"Box": 1, "Part": "Leg", "Mirror": "X"})", "a part cannot be repeated"},
        {R"({"Model": "Nothing"})", "Nothing.json: the file is missing"},
        {R"({"Model": "Loop"})", "Loop.json: Shapes[0].Model: Models/Loop includes itself"},
    };
    for (const auto& [shapes, message] : cases) {
        try {
            Model::Load(Write(shapes));
            // Reached only when a broken model loads without an error.
            ADD_FAILURE() << shapes;
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST_F(Drawing, ObstaclesFollowIncludedModels) {
    Write(R"({"Box": 1})", R"("Footprint": [2, 1, 0, 1],)");
    const std::string room = Write(R"({"Model": "M1", "At": [5, 0, 0], "Turn": 90}, {"Model": "M1", "Obstacle": false},
        {"Box": 1}, {"Box": [3, 1, 4], "Obstacle": true})");

    const std::vector<Footprint> obstacles = Model::Load(room).Obstacles();
    // Four shapes give two obstacles: the second M1 opts out, a plain box is none by itself, and
    // the last box opts in.
    ASSERT_EQ(obstacles.size(), 2U);
    // The footprint's centre lies 1 along z. A turn of 90 degrees takes that to 1 along x, and the
    // offset of 5 makes it 6.
    EXPECT_TRUE(IsNear(obstacles[0].Center, {6, 0, 0}));
    EXPECT_TRUE(IsNear(obstacles[0].Rotation * Vector3(0, 0, 1), {1, 0, 0}));
    EXPECT_EQ(obstacles[1].Size, Vector2(3, 4));
}

TEST_F(Drawing, CameraTakesPixelsToTheGroundAndBack) {
    const Camera& camera = AddCamera();
    EXPECT_TRUE(IsNear({camera.WorldToScreen({0, 0, 0}), 0}, {243, 540, 0}));
    // A pixel fixes only a ray, so the height of the ground, here 1, has to be passed to get the
    // same point back.
    EXPECT_TRUE(IsNear(camera.ScreenToGround(camera.WorldToScreen({3, 1, -4}), 1), {3, 1, -4}));
    // Size is half the height of the view: 1080 pixels span 2 * 10 units.
    EXPECT_NEAR(glm::distance(camera.ScreenToWorld({0, 0}), camera.ScreenToWorld({0, 1080})), 2 * camera.Size(),
                0.001F);
}

TEST_F(Drawing, SceneryLeavesTheBatchOnlyWhileItMoves) {
    AddCamera();
    Object& object = Run.Root().AddChild("Shelf");
    object.Add<MeshView>({.Model = Write(R"({"Box": 1})")});
    const std::uint64_t id = Collect().Scenery.at(0).Id;
    Run.Frame();
    // An unchanged Id after a frame shows that the batch was kept and not built again.
    EXPECT_EQ(Collect().Scenery.at(0).Id, id);

    object.SetLocalScale(Vector3(1.1F));
    EXPECT_TRUE(Collect().Scenery.empty());
    EXPECT_EQ(Collect().Moving.size(), 1U);
    // Standing still for a second brings the shelf back into the scenery, in a batch with a new
    // Id.
    Run.Wait(1);
    EXPECT_NE(Collect().Scenery.at(0).Id, id);
    EXPECT_TRUE(Collect().Moving.empty());
}

TEST_F(Drawing, PartsTurnAboutTheirPivotsAndOnlyWhenSeen) {
    AddCamera();
    Object& object = Run.Root().AddChild("Figure");
    const std::string figure =
        Write(R"({"Part": "Arm", "At": [0, 2, 0], "Group": [{"Part": "Hand", "Box": 0.1, "At": [0, 0, 1]}]})");
    int posings = 0;
    const Subscription posing =
        object.Add<MeshView>({.Model = figure, .IsMoving = true}).Posing.Subscribe([&](Pose& pose) {
            pose["Arm"].Rotation = Yaw(90);
            // The model has no part of this name, and posing it must do no harm.
            pose["Tail"].IsHidden = true;
            ++posings;
        });
    // The hand rests at (0, 2, 1), which is 1 along z from the arm's pivot at (0, 2, 0). The arm's
    // quarter turn carries the hand along and makes that 1 along x.
    EXPECT_TRUE(IsNear(Collect().Moving.at(0).Placement * Vector4(0, 2, 1, 1), {1, 2, 0}));

    // Out of the camera's view the figure is neither listed nor posed, so the count stays at 1.
    object.SetPosition({30, 0, 0});
    EXPECT_TRUE(Collect().Moving.empty());
    EXPECT_EQ(posings, 1);
}

} // namespace
} // namespace Engine
