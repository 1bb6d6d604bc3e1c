#pragma once

#include "Engine/Drawing/Mesh.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <span>
#include <string>

namespace Engine {

class DrawList;

/// How a part stands in one frame. It turns about its pivot, and its axes are those of the whole model.
struct PartPose {
    Quaternion Rotation = NoRotation;
    Vector3 Offset{0};
    /// Hides the parts within it too.
    bool IsHidden = false;
};

/// The parts of a mesh, all at rest until they are told otherwise.
class Pose {
public:
    Pose(const Mesh& mesh, std::span<PartPose> parts) : _mesh(mesh), _parts(parts) {}

    PartPose& Whole() { return _parts.front(); }
    /// What is set for a part that the model lacks has no effect.
    PartPose& operator[](std::string_view part);

private:
    const Mesh& _mesh;
    std::span<PartPose> _parts;
    PartPose _missing;
};

/// Shows a model where its object stands. Nothing is read or built until it is first drawn.
///
/// Scenery is batched with all other scenery, casts real shadows and costs next to nothing in a frame. It may still
/// be switched, changed and tweened: while it moves, it is drawn as a moving thing.
class MeshView final : public Component {
public:
    struct Setup {
        /// A model's path; nothing is shown while it is empty.
        std::string Model;
        ColorSlots Colors;
        /// For figures, cars and all else that is posed or seldom at rest.
        bool IsMoving = false;
        /// The width and depth of the blob under a moving thing.
        Vector2 ShadowSize{0};
    };

    explicit MeshView(Setup setup);
    /// Scenery that is made in code, such as walls and floors.
    explicit MeshView(Engine::Model model, ColorSlots colors = {});
    ~MeshView() override;

    const std::string& Model() const { return _setup.Model; }
    void SetModel(std::string path);
    void SetColors(ColorSlots colors);
    /// Mixes a colour, by its alpha, into all of the model.
    void SetHighlight(Color color);
    /// The ground that the model blocks where its object stands now.
    std::vector<Footprint> Obstacles() const;

    /// Takes all scenery from an object down back into the batch, without waiting for it to have been at rest.
    static void Combine(const Object& root);

    /// Raised for a moving thing each time it is about to be drawn, and so never for one that nobody sees.
    Event<Pose&> Posing;

private:
    struct Made;

    void OnEnable() override;
    void Draw(DrawList& list);
    void DrawMoving(DrawList& list);
    const Engine::Mesh& Mesh();
    void Forget();

    Setup _setup;
    std::unique_ptr<Made> _made;
    const Engine::Mesh* _mesh = nullptr;
    Color _highlight = Color{}.WithAlpha(0);
    /// 0 while it is not in the batch.
    std::uint64_t _sceneryId = 0;
    /// As it was when last drawn.
    Matrix _placement{0};
    double _restlessUntil = 0;
};

} // namespace Engine
