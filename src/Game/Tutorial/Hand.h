#pragma once

#include "Engine/Interface/RectTransform.h"

namespace Game::Tutorial {

/// Shows where to tap. Its object is a pinned rectangle of no size, the fingertip, which is put on the target.
///
/// The picture is a rectangle elsewhere, where no list clips it and nothing covers it. It is shown while the hand is,
/// and appears in the hand's place and at its scale.
class Hand final : public Engine::Component {
public:
    struct Setup {
        Engine::Object& Icon;
        /// Where the hand belongs when it is idle.
        Engine::Object& Parent;
    };
    explicit Hand(Setup setup);

    Engine::RectTransform& Rect() const { return Engine::RectTransform::Of(Owner()); }
    /// What it was last put on; null when it is idle.
    Engine::Object* Target() const { return _target; }

    void SetParent(Engine::Object& target);
    /// Shows it on the middle of the target.
    void PointAt(Engine::Object& target);
    /// Goes back under its own parent, and keeps its place on the screen.
    void StayParent();
    /// Goes back under its own parent, hidden and at rest.
    void ReturnToParent();

    void PlayAnimation() { ScaleAnim(); }
    /// Pulses until it is returned.
    void ScaleAnim();

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Object& _icon;
    Engine::Object& _parent;
    Engine::Object* _target = nullptr;
};

/// Moves a rectangle by the offset and back, each way in that time, over and over.
Engine::Tween ToAndFro(Engine::RectTransform& rect, Engine::Vector2 offset, float seconds);

} // namespace Game::Tutorial
