#pragma once

#include "Engine/Scene/Component.h"

#include <functional>

namespace Engine {
class RectTransform;
class TouchBlocker;
} // namespace Engine

namespace Zelt::UI::Movable {

/// A panel that slides in and out. A call cancels the slide under way, whose callback then never comes.
class MovableSideUI : public Engine::Component {
public:
    static constexpr float DefaultMoveTime = 0.225F;

    virtual void Show(std::function<void()> callback = {}) = 0;
    virtual void Hide(std::function<void()> callback = {}) = 0;

protected:
    void Slide(Engine::Tween tween);
    void StopSliding() const { _slide.Stop(); }

private:
    Engine::JobHandle _slide;
};

/// Shown at an anchored X of 0, and hidden one width from there.
class MovableSideUIAxisX final : public MovableSideUI {
public:
    /// The way it moves to show itself.
    enum class MoveType { Left, Right };

    struct Setup {
        Engine::RectTransform& SideUI;
        MoveType Move = MoveType::Left;
        float MoveTime = DefaultMoveTime;
        /// Whether the panel stays active when it has slid out.
        bool IsAlwaysActive = true;
        /// What keeps the panel's room in a layout, if anything: it is active only while the panel is in sight or
        /// on its way, so that the others close up behind a panel that is out. It may hold the panel. While a panel
        /// that takes touches slides out, its place takes those that it no longer covers, so that a tap meant for it
        /// never reaches what lies behind.
        Engine::Object* Place = nullptr;
    };

    explicit MovableSideUIAxisX(Setup setup) : _setup(setup) {}

    void Show(std::function<void()> callback = {}) override;
    void Hide(std::function<void()> callback = {}) override;
    /// Puts the panel in or out at once, and switches this component's object with it.
    void SetActive(bool isActive);

private:
    float HiddenX() const;
    Engine::Tween MoveTo(float x) const;
    void SetPlaceActive(bool isActive) const;
    void KeepTouches(bool isKept);

    Setup _setup;
    /// On the place, made when first needed.
    Engine::TouchBlocker* _cover = nullptr;
};

/// Hidden where it stands at its creation.
class MovableSideUiAxisY final : public MovableSideUI {
public:
    /// All but Up move it down.
    enum class MoveType { Up, Down, Left, Right };

    struct Setup {
        Engine::RectTransform& SideUI;
        MoveType Move = MoveType::Up;
        /// How far it moves; 0 for its height.
        int Offset = 0;
        float MoveTime = DefaultMoveTime;
    };

    explicit MovableSideUiAxisY(Setup setup) : _setup(setup) {}

    void Show(std::function<void()> callback = {}) override { MoveTo(_shownY, std::move(callback)); }
    void Hide(std::function<void()> callback = {}) override { MoveTo(_hiddenY, std::move(callback)); }

private:
    void OnCreate() override;
    void MoveTo(float y, std::function<void()> callback);

    Setup _setup;
    float _shownY = 0;
    float _hiddenY = 0;
};

} // namespace Zelt::UI::Movable
