#pragma once

#include "Game/UI/Windows/VisitorWindow.h"

#include <functional>

namespace Game::UI::Windows::Visitors {

using Core::World::Visitors::VisitorState;

/// A kind of visitor that comes to the mall.
class VisitorItem final : public Following<> {
public:
    struct Setup {
        Engine::Image& Icon;
        Engine::Button& SelectButton;
        UI::StarsSwitch& StarsSwitch;
        Zelt::Localization::Localized::Localized& LoyaltyLevelDisplay;
        /// On while the next loyalty level can be bought.
        Zelt::Switches::Common::ISwitch& UpgradeAvaialbleSwitch;
    };

    explicit VisitorItem(Setup setup) : _setup(setup) {}

    void Init(VisitorState& kind, const Zelt::Common::Currency::ICurrency<double>& reputation);

    Engine::Event<VisitorState&> Selected;

private:
    Engine::Subscription Follow() override;
    void ShowUpgradeAvailable() const;

    Setup _setup;
    VisitorState* _visitorState = nullptr;
    const Zelt::Common::Currency::ICurrency<double>* _reputation = nullptr;
};

/// A kind of visitor that is still to be found.
class CloseVisitorItem final : public Engine::Component {
public:
    struct Setup {
        Engine::Image& Icon;
        Zelt::Localization::Localized::Localized& NameDisplay;
    };

    explicit CloseVisitorItem(Setup setup) : _setup(setup) {}

    void Init(Visitors::VisitorState& kind);
    Visitors::VisitorState& VisitorState() const { return *_visitorState; }

    Engine::Event<CloseVisitorItem&> Opened;

private:
    Setup _setup;
    Visitors::VisitorState* _visitorState = nullptr;
};

/// Lists every kind of visitor: the open ones in the order they came, and below them the locked ones.
class VisitorsWindow final : public Zelt::UI::Windows::Window, public Zelt::Initialization::IThreadInitiation {
public:
    template <class Item>
    using Template = std::function<Item&(Engine::Object& parent, const Core::World::Visitors::Data::VisitorConfig&)>;

    struct Setup {
        Window::Setup Frame;
        Visitor::VisitorWindow& VisitorWindow;
        Template<VisitorItem> VisitorItemTemplate;
        Template<CloseVisitorItem> CloseVisitorItemTemplate;
        Engine::Object& ParentCollectedItems;
        Engine::Object& ParentNotCollectedItems;
        /// Hidden once no kind is locked.
        Engine::Object& NotCollectedPanel;
        /// Holds both lists.
        Engine::Object& ParentItems;
    };

    explicit VisitorsWindow(Setup setup) : Window(setup.Frame), _setup(std::move(setup)) {}

    void Init() override;

private:
    void OnEnable() override;
    Engine::Task<void> RebuildLayoutNextFrame() const;
    void AddOpenItem(VisitorState& kind);
    void AddLockedItem(VisitorState& kind);
    void Unlock(const CloseVisitorItem& item);

    Setup _setup;
    std::vector<const CloseVisitorItem*> _notCollectedItems;
};

} // namespace Game::UI::Windows::Visitors
