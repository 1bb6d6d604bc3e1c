#pragma once

#include "Game/Modified/ModifiedEntity.h"
#include "Zelt/Initialization/Initiation.h"
#include "Zelt/Switches/State.h"

namespace Game::Improved {
class ImprovedContentSelectable;
class ImprovedPlaceSelector;
} // namespace Game::Improved

namespace Game::Modified {

/// Keeps a place's look in step with its level. One that is not bought is hidden; one that is selected shows its
/// next level, bought or not.
class ModifiedEntityChangeAppearance final : public Engine::Component {
public:
    struct Setup {
        const Improved::ImprovedPlaceSelector& Selector;
        /// Holds all that is seen of the place.
        Engine::Object& Content;
        std::vector<Common::IModifiedEntity*> Entities;
    };
    explicit ModifiedEntityChangeAppearance(Setup setup) : _setup(std::move(setup)) {}

    bool IsSelect() const { return _isSelect; }
    bool IsOpen() const;

    /// Shows the place as it is, without a preview.
    void SetActive();
    void SetLevel(int level);

    /// IsSelect has changed.
    Engine::Event<bool> Selected;

private:
    void OnEnable() override;
    int Level() const;
    void SetSelect(bool isSelect);
    void Refresh();

    Setup _setup;
    bool _isSelect = false;
};

/// On while a place is selected. Once the place is bought it stays on.
class ModifiedEntitySelectionState final : public Zelt::Switches::Common::State {
public:
    struct Setup {
        const ModifiedEntityChangeAppearance& Appearance;
    };
    explicit ModifiedEntitySelectionState(Setup setup) : _appearance(setup.Appearance) {}

private:
    Engine::Subscription Follow() override;

    const ModifiedEntityChangeAppearance& _appearance;
};

/// The places of one room.
class ModifiedEntityGroupToCombine final : public Engine::Component {
public:
    struct Setup {
        std::vector<ModifiedEntityChangeAppearance*> Entities;
        /// The objects to batch.
        std::vector<Engine::Object*> Gov;
    };
    explicit ModifiedEntityGroupToCombine(Setup setup) : _setup(std::move(setup)) {}

    void SetActive();
    void Combine();

private:
    Setup _setup;
};

/// Gives a room its looks at start-up, and batches it again each time the player has left it.
class ModifiedEntityGroupDirtyOvserver final : public Engine::Component,
                                               public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        const Improved::ImprovedContentSelectable& ContentSelectable;
        ModifiedEntityGroupToCombine& GroupToCombine;
    };
    explicit ModifiedEntityGroupDirtyOvserver(Setup setup) : _setup(setup) {}

    void Init() override;

private:
    Engine::Task<void> CombineAtEndOfFrame();

    Setup _setup;
};

} // namespace Game::Modified
