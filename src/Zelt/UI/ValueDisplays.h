/*
 * Keeps a label equal to an observed value. Init stores the value, OnEnable renders it and
 * subscribes to its changes, and OnDisable ends the subscription. A subclass supplies just Render,
 * which turns the value into text.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Zelt/Common/Values/Values.h"

namespace Engine {
class Text;
}

namespace Zelt::Localization::Localized {
class Localized;
}

namespace Zelt::UI::Display {

template <class T>
class IValueDisplay {
public:
    virtual ~IValueDisplay() = default;
    virtual void Init(const Common::Values::IValue<T>& value) = 0;
};

/// Follows the value that it was last given, while it is enabled.
template <class T>
class ValueDisplay : public Engine::Component, public IValueDisplay<T> {
public:
    void Init(const Common::Values::IValue<T>& value) final {
        _valueObserver = &value;
        // On an enabled display the new value is shown at once and its subscription replaces the
        // old one. On a disabled display the pointer is merely kept, and the next OnEnable does
        // the rest.
        if (IsActiveAndEnabled()) {
            OnEnable();
        }
    }

private:
    virtual void Render(T value) = 0;

    void OnEnable() final {
        // Null when the component is enabled before Init, which then calls OnEnable itself.
        if (_valueObserver != nullptr) {
            const auto render = [this] { Render(_valueObserver->Value()); };
            // Changes made while the display was disabled raised nothing here, so the current
            // value is drawn before waiting for the next change.
            render();
            _following = _valueObserver->ValueChanged.Subscribe(render);
        }
    }
    void OnDisable() final { _following.Reset(); }

    // Not owned: the value has to outlive the time that it is followed.
    const Common::Values::IValue<T>* _valueObserver = nullptr;
    Engine::Subscription _following;
};

/// "1.50K"
class DoubleValueDisplay final : public ValueDisplay<double> {
public:
    struct Setup {
        Localization::Localized::Localized& TmpValue;
        /// Decimals of an amount below 1000.
        int RountToUp = 0;
    };

    explicit DoubleValueDisplay(Setup setup) : _setup(setup) {}

private:
    void Render(double value) override;

    Setup _setup;
};

/// "1 234 567", with no-break spaces.
class IntValueDisplay final : public ValueDisplay<int> {
public:
    struct Setup {
        Engine::Text& TmpValue;
    };

    explicit IntValueDisplay(Setup setup) : _tmpValue(setup.TmpValue) {}

private:
    void Render(int value) override;

    Engine::Text& _tmpValue;
};

} // namespace Zelt::UI::Display
