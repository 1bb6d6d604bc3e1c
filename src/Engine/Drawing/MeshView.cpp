/*
 * Puts a model into the draw list, either as scenery with lasting ids or as posed parts that are
 * worked out anew each frame. Draw compares the object's placement with the last one: a change
 * drops the ids and sends the view through DrawMoving until it has rested. New colours or another
 * model drop the cached mesh and the ids together, and the mesh is built again at the next draw.
 */
#include "Engine/Drawing/MeshView.h"

#include "Engine/Core/Statics.h"
#include "Engine/Drawing/DrawList.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/Object.h"
#include "Engine/Timing/Clock.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

namespace {

/// How long scenery must have stood still before it is batched again.
constexpr double RestSeconds = 0.25;
/// Room for swinging limbs and the shadow, in metres.
constexpr float CullingMargin = 1;

/// Shared by all views, so that drawing allocates nothing.
struct PosingSpace {
    std::vector<PartPose> Poses;
    std::vector<Matrix> Placements;
};

} // namespace

PartPose& Pose::operator[](std::string_view part) {
    // Starts at 1 because the first part is the nameless whole. Poses for unknown names land in a
    // spare that nothing reads.
    for (std::size_t i = 1; i < _parts.size(); ++i) {
        if (_mesh.Parts()[i].Name == part) {
            return _parts[i];
        }
    }
    return _missing;
}

struct MeshView::Made {
    Engine::Model Model;
    std::optional<Engine::Mesh> Mesh;
};

MeshView::MeshView(Setup setup) : _setup(std::move(setup)) {}

MeshView::MeshView(Engine::Model model, ColorSlots colors)
    : _setup{.Colors = std::move(colors)}, _made(std::make_unique<Made>(std::move(model))) {}

MeshView::~MeshView() = default;

void MeshView::SetModel(std::string path) {
    if (path != _setup.Model || _made) {
        _setup.Model = std::move(path);
        _made.reset();
        // The cached pointer may lead into what was just destroyed, so it must be cleared before
        // the next draw.
        Forget();
    }
}

void MeshView::SetColors(ColorSlots colors) {
    if (colors != _setup.Colors) {
        _setup.Colors = std::move(colors);
        Forget();
    }
}

void MeshView::SetHighlight(Color color) {
    if (std::exchange(_highlight, color) != color) {
        // While a highlight fades, each change extends the wait, so new ids are reserved once at
        // the end and not in every frame.
        _restlessUntil = Clock::Current().Seconds() + RestSeconds;
        _sceneryId = 0;
    }
}

std::vector<Footprint> MeshView::Obstacles() const {
    if (_made) {
        return _made->Model.Obstacles(Owner().WorldMatrix());
    }
    return _setup.Model.empty() ? std::vector<Footprint>() : Model::Load(_setup.Model).Obstacles(Owner().WorldMatrix());
}

void MeshView::Combine(const Object& root) {
    for (MeshView* view : root.FindAll<MeshView>()) {
        view->_restlessUntil = 0;
    }
}

void MeshView::OnEnable() {
    ListenWhileEnabled(DrawList::Current().CollectingWorld, [this](DrawList& list) { Draw(list); });
}

void MeshView::Draw(DrawList& list) {
    if (_setup.Model.empty() && !_made) {
        return;
    }
    const double now = Clock::Current().Seconds();
    // Must be read before the id is cleared. A view drawn for the first time has no id and no
    // wait, so it goes straight into the batch. One that was shown and moves at second 10 is drawn
    // as moving until 10.25.
    const bool wasShown = _sceneryId != 0 || now < _restlessUntil;
    if (_placement != Owner().WorldMatrix()) {
        _placement = Owner().WorldMatrix();
        _sceneryId = 0;
        _restlessUntil = wasShown ? now + RestSeconds : 0;
    }
    if (_setup.IsMoving || now < _restlessUntil) {
        DrawMoving(list);
        return;
    }
    const auto& parts = Mesh().Parts();
    if (_sceneryId == 0) {
        _sceneryId = list.ReserveIds(parts.size());
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Each part has its own id: with 3 parts and a first id of 7, they are 7, 8 and 9.
        list.Scenery.push_back({{&parts[i], _placement, _highlight}, _sceneryId + i});
    }
}

void MeshView::DrawMoving(DrawList& list) {
    const Engine::Mesh& mesh = Mesh();
    const Box3 bounds = mesh.Bounds().Through(_placement);
    if (bounds.IsEmpty() || !list.View->Sees(bounds.Center(), glm::length(bounds.Size()) / 2 + CullingMargin)) {
        return;
    }
    const auto& parts = mesh.Parts();
    auto& [poses, placements] = Static<PosingSpace>();
    poses.assign(parts.size(), {});
    // The first part is its own parent, so its slot must already hold the object's placement when
    // the loop reads it.
    placements.assign(parts.size(), _placement);
    Pose pose(mesh, poses);
    Posing.Raise(pose);

    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Mesh::Part& part = parts[i];
        Matrix local = glm::mat4_cast(poses[i].Rotation);
        // Turns about the pivot instead of the origin. For a pivot of (0, 1, 0) and a quarter turn
        // about z, the turned pivot is (-1, 0, 0), the translation is (1, 1, 0), and the pivot
        // ends where it was.
        local[3] = Vector4(part.Pivot + poses[i].Offset - poses[i].Rotation * part.Pivot, 1);
        placements[i] = placements[part.Parent] * local;
        // Parents come earlier in the list, so theirs is already settled, and hiding passes down
        // any number of levels.
        poses[i].IsHidden = poses[i].IsHidden || poses[part.Parent].IsHidden;
        if (!poses[i].IsHidden && !part.Faces.empty()) {
            list.Moving.push_back({&part, placements[i], _highlight});
        }
    }
    if (_setup.ShadowSize.x > 0 && bounds.Size().y > 0 && !pose.Whole().IsHidden) {
        const Vector2 half = _setup.ShadowSize * 0.5F;
        list.Shadows.push_back({_placement[3], _placement[0] * half.x, _placement[2] * half.y, bounds.Size().y});
    }
}

const Mesh& MeshView::Mesh() {
    if (_mesh == nullptr) {
        _mesh = _made ? &_made->Mesh.emplace(_made->Model, _setup.Colors) : &Mesh::Of(_setup.Model, _setup.Colors);
    }
    return *_mesh;
}

void MeshView::Forget() {
    _mesh = nullptr;
    _sceneryId = 0;
}

} // namespace Engine
