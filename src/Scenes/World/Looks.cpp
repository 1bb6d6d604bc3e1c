/*
 * Prepares a built room for being selected and improved. Each item gets a camera point, a
 * selector, and an appearance that swaps the meshes of its pieces by level; service places and
 * contents also get a glow and a pulse that run together as one animation. AddLooks passes every
 * item through the same inner function, which fills the list of selectors and the list of
 * appearances in one order. The appearances are then handed to a group on the room.
 */
#include "Scenes/World/Looks.h"

#include "Engine/Drawing/MeshView.h"
#include "Engine/Scene/Object.h"
#include "Engine/Timing/Tween.h"
#include "Game/GameWorld/Service/ServicePlace.h"
#include "Game/Improved/ImprovedSelection.h"
#include "Game/Interaction/InteractionPlace.h"
#include "Game/Modified/Appearance.h"
#include "Scenes/World/CameraRig.h"
#include "Zelt/Animations/Animations.h"

namespace Scenes::World {

namespace {

using namespace Game::Improved;
using namespace Game::Modified;
using Engine::MeshView;
using Engine::Tween;
using Zelt::Animations::Common::IAnimation;

// A full glow takes four of these: 0.6 s to brighten and 0.6 s to dim, 1.2 s in all.
constexpr float PulseQuarterSeconds = 0.3F;
/// A radius in metres. Of a long hall only the middle is shown, since all of it would be too small to make out.
constexpr float WidestOverview = 10;

/// Lets an item's pieces light up and dim, in time with their pulse.
class Glow final : public Engine::Component, public IAnimation {
public:
    // The pieces are borrowed and must last as long as the glow.
    explicit Glow(std::vector<MeshView*> pieces) : _pieces(std::move(pieces)) {}

    void StartAnimation() override {
        // Clears any loop still running, so that starting twice does not leave two tweens fighting
        // over the strength.
        StopAnimation();
        // The loop ends at Dim, so it must begin there too, or each later round would start from a
        // different strength than the first.
        SetStrength(Dim);
        Play(Towards(Bright).Then(Towards(Dim)).Eased(Engine::Ease::InOutSine).Looped());
    }

    void StopAnimation() override {
        // The tweens go first, otherwise one still running would light the pieces again after the
        // reset.
        KillTweens();
        SetStrength(0);
    }

private:
    static constexpr float Dim = 0.1F;
    static constexpr float Bright = 0.45F;

    Tween Towards(float strength) {
        // The tween writes through SetStrength rather than to the field, so every step reaches the
        // pieces.
        return Tween::To(*this, &Glow::_strength, &Glow::SetStrength, strength, 2 * PulseQuarterSeconds);
    }

    void SetStrength(float strength) {
        _strength = strength;
        for (MeshView* piece : _pieces) {
            piece->SetHighlight(Engine::Color::Hex(0xFFD23F, strength));
        }
    }

    std::vector<MeshView*> _pieces;
    float _strength = 0;
};

void AddSelectionAnimation(const ItemScenery& item, const ImprovedPlaceSelector& selector) {
    // The glow sits once on the item's root and drives all pieces, while each piece scales by
    // itself.
    std::vector<IAnimation*> animations{&item.Root.Add<Glow>(item.Pieces)};
    for (const MeshView* piece : item.Pieces) {
        animations.push_back(&piece->Owner().Add<Zelt::Animations::ScaleAnimation>(
            {.Time = PulseQuarterSeconds, .TargetScale = {1.04F, 0.98F}}));
    }
    auto& group = item.Root.Add<Zelt::Animations::Common::GroupAnimation>({.Collection = std::move(animations)});
    item.Root.Add<ImprovedSelectorAnimation>({.Selector = selector, .ContentAnimation = group});
}

ModifiedEntityChangeAppearance& AddAppearance(const ItemScenery& item, const ImprovedPlaceSelector& selector) {
    Game::Modified::Data::Configs::ModifiedEntityConfig looks;
    // One mesh for each level, not for each look, so level n is found at index n - 1. If the last
    // look level is 10, ten meshes are listed, and levels with the same look repeat it. LookLevels
    // must not be empty.
    for (int level = 1; level <= item.Plan.LookLevels.back(); ++level) {
        looks.Meshes.push_back(item.Plan.LookModel(item.Plan.LookAt(level)));
    }
    std::vector<Common::IModifiedEntity*> entities;
    for (MeshView* piece : item.Pieces) {
        entities.push_back(&piece->Owner().Add<Common::ModifiedEntity>({.Config = looks, .MeshFilter = *piece}));
    }
    return item.Root.Add<ModifiedEntityChangeAppearance>(
        {.Selector = selector, .Content = item.Content, .Entities = std::move(entities)});
}

} // namespace

RoomLooks AddLooks(const BuiltRoom& room, float windowHeight) {
    RoomLooks looks;
    std::vector<ModifiedEntityChangeAppearance*> appearances;
    // Generic because the improvement, the service places and the contents are built items of
    // different types.
    const auto addPlace = [&](const auto& item, const View& view) -> ImprovedPlaceSelector& {
        // On the room itself, since a closed room is shown from its first place's point.
        const auto& point = AddCameraPoint(room.Root, view, windowHeight);
        Engine::Object& object = item.Scenery.Root;
        auto& selector =
            object.Add<ImprovedPlaceSelector>({.ImprovedStateIncludable = item.Place, .CameraTargerPoint = point});
        appearances.push_back(&AddAppearance(item.Scenery, selector));
        return *looks.Places.emplace_back(&selector);
    };
    const auto addItems = [&](const auto& items, RoomLooks::Selectors& selectors) {
        for (const auto& item : items) {
            // The same selector lands in Places and in the narrower list, and then steers the
            // item's animation.
            AddSelectionAnimation(item.Scenery, *selectors.emplace_back(&addPlace(item, item.Scenery.Plan.CloseUp())));
        }
    };
    const View overview = room.Plan.Overview();
    // A room with a radius of 14 m is shown with 10, one of 6 m keeps its 6. The result is
    // dropped, so the improvement is found in Places alone and has no selection animation.
    addPlace(room.Improvement, {overview.Target, std::min(overview.Radius, WidestOverview)});
    addItems(room.ServicePlaces, looks.ServicePlaces);
    addItems(room.Contents, looks.ContentPlaces);
    // Comes last, since the calls above fill the appearances that are moved away here.
    looks.Group =
        &room.Root.Add<ModifiedEntityGroupToCombine>({.Entities = std::move(appearances), .Gov = {&room.Interior}});
    return looks;
}

} // namespace Scenes::World
