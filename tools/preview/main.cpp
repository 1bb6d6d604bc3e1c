/*
 * Draws either the mall or a sheet of models into a PNG and prints their figures. Given names,
 * ModelsNamed turns them into paths, and DrawSheet lays out a grid and has Exhibit fill each cell;
 * without names, MallPicture builds the scene. The application must be constructed before either,
 * since both work on its stage and content. A model that fails costs only its own cell, but makes
 * the exit code 1.
 */
#include "Engine/Core/Application.h"
#include "Engine/Drawing/Camera.h"
#include "Engine/Drawing/MeshView.h"
#include "Engine/Input/Screen.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Storage/Resources.h"
#include "Engine/Timing/Clock.h"
#include "MallPicture.h"
#include "Platform/Offscreen.h"
#include "Platform/Pictures.h"
#include "Scenes/ContentCheck.h"

#include <CLI/CLI.hpp>

#include <cmath>

namespace {

using namespace Engine;

/// Every model is scaled to fit a cell of this many metres.
constexpr float CellMetres = 4;

std::vector<std::string> ModelsNamed(const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (std::string name : names) {
        // The order matters, as the prefix test expects "content/" to be gone:
        // "content/Models/Food/Cake.json" becomes "Models/Food/Cake", and so does plain
        // "Food/Cake".
        name.erase(0, name.starts_with("content/") ? name.find('/') + 1 : 0);
        name.insert(0, name.starts_with("Models") ? "" : "Models/");
        name.resize(name.ends_with(".json") ? name.rfind('.') : name.size());
        const std::vector<std::string> found = Model::List(name);
        // A name that lists nothing is taken for a single model. A mistyped one comes this way
        // too, and is left for DrawSheet to report.
        if (found.empty()) {
            paths.push_back(name);
        }
        paths.insert(paths.end(), found.begin(), found.end());
    }
    return paths;
}

/// Stands the model on a floor of half-metre tiles, with its middle at a point of the picture plane.
void Exhibit(const std::string& path, Vector2 place, float turnDegrees) {
    // Read before anything is added to the stage, so a model that cannot be read leaves no
    // half-built stand.
    const Mesh& mesh = Mesh::Of(path);
    const Vector3 size = mesh.Bounds().Size();
    fmt::print("{:<44} {:>6} triangles   {:.2f} x {:.2f} x {:.2f} m\n", path, mesh.TriangleCount(), size.x, size.y,
               size.z);

    Object& stand = Stage::Current().Root().AddChild(path);
    Object& model = stand.AddChild("Model");
    model.SetLocalRotation(Yaw(turnDegrees));
    model.Add<MeshView>({.Model = path});

    // Measured while the stand is still unscaled and unmoved, so that the matrix holds only the
    // turn.
    Box3 bounds = mesh.Bounds().Through(model.WorldMatrix());
    // Takes in the ground below the model: one that hangs from 1 to 2 metres gets bounds from 0 to
    // 2, and its height above the floor shows.
    bounds.Include({bounds.Center().x, 0, bounds.Center().z});
    const Vector3 middle = bounds.Center();
    // Two tiles a metre and a little over, so the floor juts out: 1.2 metres give 2.6, hence 3
    // tiles or 1.5 metres.
    const glm::ivec3 tiles = glm::ceil(bounds.Size() * 2.0F + 0.2F);
    stand.Add<MeshView>(Model{.Shapes = {{.Kind = ShapeKind::Quad,
                                          .Size = Vector3(0.5F),
                                          .At = {middle.x, bounds.Min.y - 0.01F, middle.z},
                                          .Color = {"Pavement", "Pavement+45"},
                                          .Step = Vector3(0.5F),
                                          .Repeat = {tiles.x, 1, tiles.z}}}});

    // The bounds as the camera sees them, where x and y are the extent in the picture. If the
    // larger is 3.2 metres, the scale is 1.25.
    const Vector3 seen = Box3{bounds.Min - 0.1F, bounds.Max + 0.1F}.Through(View::Turn()).Size();
    const float scale = CellMetres / std::max(seen.x, seen.y);
    // With the vector on the left, the matrix acts as its transpose, which undoes the turn and
    // takes the offset from the picture plane into the world.
    const Vector3 spot = Camera::PositionToSee(Vector4(place, 0, 0) * View::Turn(), middle.y * scale);
    stand.SetLocalScale(Vector3(scale));
    // Puts the middle of the bounds on the spot, wherever the model's own origin lies.
    stand.SetLocalPosition(spot - middle * scale);
}

/// Returns whether every model could be read.
bool DrawSheet(const std::vector<std::string>& paths, const std::string& file, int width, float turnDegrees) {
    const auto count = static_cast<float>(paths.size());
    // In threes, so that the looks of an item stand side by side.
    const float columns = count <= 4 ? std::ceil(std::sqrt(count)) : 3 * std::ceil(std::sqrt(count) / 3);
    const Vector2 cells{columns, std::ceil(count / columns)};
    Screen::Current().Resize(glm::round(cells * static_cast<float>(width) / columns));
    Stage::Current().Root().AddChild("Camera").Add<Camera>(
        {.Size = cells.y * CellMetres / 2, .Background = Color::Hex(0xC9D6E4)});

    bool areAllSound = true;
    Vector2 cell(0);
    for (const std::string& path : paths) {
        fmt::print("{}.{} ", cell.y + 1, cell.x + 1);
        try {
            // Rows count downwards but the picture's y goes up, hence the minus. In a sheet of two
            // by two, the first cell lies at (-2, 2).
            Exhibit(path, (cell + 0.5F - cells * 0.5F) * Vector2(CellMetres, -CellMetres), turnDegrees);
        } catch (const Error& error) {
            fmt::print("error: {}\n", error.what());
            areAllSound = false;
        }
        cell = cell.x + 1 < columns ? Vector2(cell.x + 1, cell.y) : Vector2(0, cell.y + 1);
    }
    Platform::Offscreen().SavePng(file);
    return areAllSound;
}

} // namespace

int main(int argc, char** argv) try {
    std::string file;
    std::vector<std::string> names;
    std::string content = Resources::DefaultFolder();
    int width = 1500;
    float turnDegrees = 0;
    CLI::App options("Draws models side by side, and prints the row, column, triangles and size of each.\n"
                     "Without models, draws the mall from its floor plan.");
    options.add_option("png", file, "The picture to write")->required();
    options.add_option("models", names, "Models, or folders of them, below Models/");
    options.add_option("--content", content, "The content folder");
    options.add_option("--width", width, "The picture's width in pixels")->check(CLI::Range(100, 4000));
    options.add_option("--turn", turnDegrees, "Degrees by which to turn every model");
    Preview::MallPicture mall;
    options.add_flag("--mall")->description("Show the whole mall, as is the default");
    options.add_option("--room", mall.RoomId, "Show the room with this id");
    // ViewOf reads all three numbers once any are given, so fewer are refused here.
    options.add_option("--around", mall.Around, "Show a point of the site: x, z and radius")->expected(3);
    options.add_option("--look", mall.Look, "The look of all items; 0 for nothing bought");
    options.add_flag("--closed", mall.IsClosed, "Show building sites in place of the rooms");
    options.add_flag("--spots", mall.HasSpots, "Mark obstacles and the spots that visitors go to");
    options.add_flag("--people", mall.HasPeople, "Put a visitor on every spot");
    CLI11_PARSE(options, argc, argv);

    const ManualClock clock({});
    const Application application({.WallClock = clock, .ContentFolder = content});
    Platform::CheckPictures();
    Scenes::CheckContent();
    if (names.empty()) {
        mall.Build(width);
        Platform::Offscreen().SavePng(file);
        return 0;
    }
    return DrawSheet(ModelsNamed(names), file, width, turnDegrees) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
