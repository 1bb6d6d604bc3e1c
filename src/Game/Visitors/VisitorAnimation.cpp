/*
 * Drives the figures' animators from the visitors' movement and from the player's animation
 * setting. Each figure registers with the handler, which switches them all when the setting is
 * loaded or changed; a figure also asks the handler when it is enabled. Walking and sitting reach
 * the animator through the movement's events.
 */
#include "Game/Visitors/VisitorAnimation.h"

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Timing/Tween.h"
#include "Engine/World/Animator.h"
#include "Game/Visitors/VisitorMovement.h"
#include "Zelt/Settings/GameSettings.h"

namespace Game::Visitors::Common {

namespace {

using Zelt::Settings::GameSettings;

constexpr std::string_view IsWalk = "IsWalk";
constexpr std::string_view IsSit = "IsSit";

/// The metres a second for which the clips are written.
constexpr float ClipSpeed = 2;
constexpr float GlideSeconds = 0.3F;
/// From further away than this, the visitor has been re-created on its seat.
constexpr float LongestGlide = 2;

} // namespace

void VisitorAnimation::OnCreate() {
    VisitorsAnimatorHandler::Instance().Add(*this);
}

void VisitorAnimation::OnEnable() {
    // Until the settings are loaded the handler answers false, so a figure starts with its
    // animator off.
    SetActive(VisitorsAnimatorHandler::Instance().IsActive());
}

void VisitorAnimation::SetActive(bool isActive) {
    if (isActive && _animator.IsEnabled()) {
        return;
    }
    // A figure may be caught in the middle of a pose or a glide, so its local place is reset with
    // the switch.
    _animator.SetEnabled(isActive);
    _animator.Owner().SetLocalPosition(Engine::Vector3{0});
    _animator.Owner().SetLocalRotation(Engine::NoRotation);
}

void FullVisitorAnimation::OnCreate() {
    // Matches the steps to the ground covered: an agent speed of 3 plays the clips at 1.5 times
    // their pace. The speed is read just this once.
    _animator.SetSpeed(_movement.Agent().Speed() / ClipSpeed);
    ListenForLife(_movement.Moved, [this] { _animator.SetBool(IsWalk, true); });
    ListenForLife(_movement.Stopped, [this] { _animator.SetBool(IsWalk, false); });
    ListenForLife(_movement.SeatedChanged, [this](bool isSeated, Engine::Vector3 before) {
        _animator.SetBool(IsSit, isSeated);
        GlideFrom(before);
    });
    VisitorAnimation::OnCreate();
}

void FullVisitorAnimation::GlideFrom(Engine::Vector3 position) {
    Engine::Object& figure = _animator.Owner();
    // The visitor itself has already moved. A seat 0.8 metres away gives a glide, while at 2
    // metres or more the figure appears there at once.
    if (_animator.IsEnabled() && glm::distance(position, Owner().Position()) < LongestGlide) {
        figure.KillTweens();
        // The figure is put back at the old place, then its local offset shrinks to zero, which
        // brings it to the visitor.
        figure.SetPosition(position);
        Play(Engine::Tween::MoveLocal(figure, Engine::Vector3{0}, GlideSeconds));
    }
}

void VisitorsAnimatorHandler::OnAwake() {
    if (GameSettings::IsLoaded()) {
        BindToggle();
    } else {
        ListenOnce(GameSettings::Loaded(), [this] { BindToggle(); });
    }
}

void VisitorsAnimatorHandler::BindToggle() {
    _animatorToggle = &GameSettings::Instance().Animations();
    // Reaches the figures that were enabled before the settings had loaded.
    Apply();
    ListenForLife(_animatorToggle->ValueChanged, [this] {
        if (IsActiveAndEnabled()) {
            Apply();
        }
    });
}

void VisitorsAnimatorHandler::Apply() const {
    for (VisitorAnimation* animation : _visitorAnimations) {
        animation->SetActive(IsActive());
    }
}

} // namespace Game::Visitors::Common
