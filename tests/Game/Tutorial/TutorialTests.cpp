/*
 * Drives the tutorial's dialog, its single steps and the whole beginner run frame by frame, and
 * checks what is shown and how often each reports its end. The dialog tests join typing, sliding
 * and the next button into one chain. The step tests attach their counter before Init and
 * StartTutorial, so a step that completes at once is counted too. The last test loads its own game
 * for each case and starts the run through an initializer.
 */
#include "Engine/Interface/ScrollView.h"
#include "Engine/Interface/Text.h"
#include "Game/Tutorial/Hand.h"
#include "Game/Tutorial/Parts/InstantParts.h"
#include "Game/Tutorial/Parts/WaitingParts.h"
#include "Game/Tutorial/Spotlight.h"
#include "Support/CanvasTest.h"
#include "Support/LoadedGame.h"
#include "Zelt/Initialization/Initializer.h"
#include "Zelt/Switches/State.h"

namespace {

using namespace Game::Tutorial;
using namespace Game::Tutorial::Dialog;
using namespace Game::Tutorial::Parts;
using Common::PartTutorial;
using Engine::Button;
using Engine::Object;
using Engine::RectTransform;
using Engine::Vector2;
using Support::LoadedGame;
using Texts = std::vector<std::string>;

/// An unknown key reads as itself, so the texts here are their own keys.
class TutorialDialog : public Support::CanvasTest {
protected:
    // The members below are built from top to bottom before this body runs, several from those
    // above them, so their order must stay. Both Init calls come after the Localization has been
    // added.
    TutorialDialog() {
        Root().AddChild("Texts").Add<Zelt::Localization::Localization>();
        Panel.SetActive(false);
        Typist.Init();
        Slide.Init();
    }

    void TapNext() {
        Next.Clicked.Raise();
        Frame();
    }

    Object& Panel = At(Page, {0, 300});
    RectTransform& Rect = RectTransform::Of(Panel);
    Engine::Text& Shown = Panel.Add<Engine::Text>();
    Button& Next = Panel.Add<Button>();
    TextDialog& Typist = Page.Add<TextDialog>({Shown});
    BigDialogAnimation& Slide = Panel.Add<BigDialogAnimation>({Rect, Panel.Add<Engine::CanvasGroup>()});
    BigDialog& Talk = Page.Add<BigDialog>({Typist, Slide, Next});
    int Endings = 0;
    Engine::Subscription Counting = Talk.Ended.Subscribe([this] { ++Endings; });
};

// Each frame holds the whole text, with a zero alpha tag moving right and hiding the rest. Letters
// of several bytes move as one, and a colour tag is passed together with the letter after it. A
// text's own alpha tag is left out until it is passed, since it would reveal the hidden rest.
// Brackets that form no tag are typed like letters.
TEST_F(TutorialDialog, TypesOneWholeCharacterAFrame) {
    const std::pair<std::string, Texts> cases[] = {
        {"Hi", {"H<alpha=#00>i", "Hi<alpha=#00>"}},
        {"Дé’", {"Д<alpha=#00>é’", "Дé<alpha=#00>’", "Дé’<alpha=#00>"}},
        {"a<color=#FF0000>b</color>", {"a<alpha=#00><color=#FF0000>b</color>", "a<color=#FF0000>b<alpha=#00></color>"}},
        {"a<alpha=#80>b", {"a<alpha=#00>b", "a<alpha=#80>b<alpha=#00>"}},
        {"<3>", {"<<alpha=#00>3>", "<3<alpha=#00>>", "<3><alpha=#00>"}},
        {"", {}},
    };
    for (const auto& [text, frames] : cases) {
        Texts seen;
        // With the tag at its very end the text still differs from the plain one, so that frame is
        // recorded too. An empty text matches at once and records none. The limit of 20 ends the
        // loop if typing never finishes.
        for (Typist.ShowText({text}); Shown.Value() != text && seen.size() < 20; Frame()) {
            seen.push_back(Shown.Value());
        }
        EXPECT_EQ(seen, frames);
        TapNext();
        Wait(1);
    }
}

TEST_F(TutorialDialog, OneTapCompletesATextAndTheNextGoesOn) {
    // Nothing has been shown yet, so this call must not count as an ending.
    Talk.NextStep();
    Talk.Show({DialogType::AlwaysOpen, {"the first text", "ok"}});
    Frames(3);
    // Three frames cannot type 14 characters, so this tap completes the text instead of skipping
    // it. The second that follows shows that the dialog then waits for another tap.
    TapNext();
    Wait(1);
    EXPECT_EQ(Shown.Value(), "the first text");
    TapNext();
    Wait(1);
    EXPECT_EQ(Shown.Value(), "ok");
    EXPECT_EQ(Endings, 0);
    TapNext();
    EXPECT_EQ(Endings, 1);
}

TEST_F(TutorialDialog, SlidesInOnlyWhenHiddenAndEndsOnlyWhenGone) {
    Talk.Show({DialogType::AlwaysOpen, {}});
    // A hidden panel starts its slide at 50 and has reached 300 after 0.4 s. The second Show finds
    // it open and must leave it there. A Show without texts still ends once, which makes 2
    // endings.
    EXPECT_EQ(Rect.AnchoredY(), 50);
    Wait(0.4);
    Talk.Show({DialogType::AlwaysOpen, {}});
    EXPECT_EQ(Rect.AnchoredY(), 300);
    EXPECT_EQ(Endings, 2);

    // The first pass begins with the panel open, the second with it hidden. In both the ending is
    // reported only once the panel is off, after 0.3 s but by 0.4 s.
    for (const int endings : {2, 3}) {
        Talk.Show({DialogType::CloseOnEnded, {}});
        Wait(0.3);
        EXPECT_TRUE(Panel.IsActive() && Endings == endings);
        Wait(0.1);
        EXPECT_TRUE(!Panel.IsActive() && Endings == endings + 1);
    }
}

class TutorialSteps : public Support::CanvasTest {
protected:
    TutorialSteps() {
        LoadedGame::Load();
        Finger.Owner().SetActive(false);
    }

    /// Counts the step's completions.
    void Prepare(PartTutorial& step) {
        // Replaces the subscription to the step before, so only the latest step is counted.
        Counting = step.Completed.Subscribe([this] { ++Completions; });
        step.Init(LoadedGame::Info());
    }

    void Run(PartTutorial& step) {
        Prepare(step);
        step.StartTutorial();
    }

    Object& Target = At(At(Page, {300, 500}), {50, 50});
    Button& TargetButton = Target.Add<Button>();
    Object& Picture = At(Page, {0, 0});
    Hand& Finger = Page.AddChild("Hand")
                       .Add<RectTransform>(Engine::Placement{Engine::Anchor::Center, Engine::Anchor::Center})
                       .Owner()
                       .Add<Hand>({.Icon = Picture, .Parent = Page});
    int Completions = 0;
    Engine::Subscription Counting;
};

TEST_F(TutorialSteps, OnlyARunningStepCompletesAndOnce) {
    Object& panel = At(Page, {0, 0});
    const std::initializer_list<PartTutorial*> steps{
        &Page.Add<ClickOnAreaPart>({panel, TargetButton, RectTransform::Of(At(panel, {0, 0}))}),
        &Page.Add<ClickButtonPart>({TargetButton, Finger})};
    for (PartTutorial* step : steps) {
        Completions = 0;
        Prepare(*step);
        // A click or a finish before the start must neither count nor be remembered and complete
        // the step once it starts. Of the two clicks after that only the first counts.
        TargetButton.Clicked.Raise();
        step->FinishTutorial();
        step->StartTutorial();
        EXPECT_EQ(Completions, 0);
        TargetButton.Clicked.Raise();
        TargetButton.Clicked.Raise();
        EXPECT_EQ(Completions, 1);
    }
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(TutorialSteps, HandPulsesOnTheButtonAndOnlyThatCanBeTouched) {
    // This button reaches up to 540, so the tap at 530 would land on it and fail the test if the
    // spotlight let it through.
    Object& other = At(Page, {0, 0}, {1080, 540});
    const Engine::Subscription wrong = other.Add<Button>().Clicked.Subscribe([] { ADD_FAILURE(); });
    Page.AddChild("Spotlight").Add<Spotlight>({.Hands = {&Finger}, .Shade = {}, .Rim = {}});
    const Vector2 middle{450, 600};
    int clicks = 0;
    const Engine::Subscription clicking = TargetButton.Clicked.Subscribe([&] { ++clicks; });
    for (const bool staysInParent : {false, true}) {
        // No step is running, so this tap must not reach the button. Only the later tap on the
        // middle counts in each pass, which makes 2 clicks in all.
        Tap(middle);
        Run(Page.Add<ClickButtonPart>({TargetButton, Finger, staysInParent}));
        Wait(0.3);
        // The hand moves into the button unless told to stay, but its picture has to lie over the
        // button's middle either way.
        EXPECT_EQ(Finger.Owner().Parent(), staysInParent ? &Page : &Target);
        EXPECT_EQ(AreaOf(Picture).Center(), middle);
        EXPECT_FLOAT_EQ(Finger.Owner().LocalScale().x, 1.1F);
        Tap({450, 530});
        Tap(middle);
        Wait(0.2);
        EXPECT_EQ(Finger.Owner().Parent(), &Page);
        EXPECT_TRUE(!Picture.IsActive() && Finger.Owner().LocalScale().x == 1);
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(TutorialSteps, InstantStepsPassInOneCallAndAScrollTakesItsTime) {
    Object& list = At(Page, {0, 0});
    Object& content = At(list, {0, 0}, {200, 900});
    auto& view = list.Add<Engine::ScrollView>({RectTransform::Of(content)});
    auto& shown = At(content, {0, 0}).Add<Engine::Toggle>();
    Object& spare = At(content, {0, 0});
    auto& spareToggle = spare.Add<Engine::Toggle>();
    auto& spareButton = spare.Add<Button>();
    Run(Page.Add<Common::SequenceTutorial>(std::vector<PartTutorial*>{
        &Page.Add<BlockPanelPart>({spare, false}), &Page.Add<SetInteractableButton>({TargetButton, false}),
        &Page.Add<SetActiveButtonsPart>({list, false}), &Page.Add<LockedRoomContentPart>({view, true}),
        &Page.Add<ScrollRectActivePart>({view, false})}));
    // No frame has run since the start, so all five steps passed within the call, and the sequence
    // reports once for them together.
    EXPECT_EQ(Completions, 1);
    EXPECT_FALSE(TargetButton.IsInteractable() || spareButton.IsInteractable() || shown.IsInteractable());
    EXPECT_FALSE(view.IsVertical());
    // It lies in the same content as the locked toggle, so the steps must not simply disable
    // everything under the list.
    EXPECT_TRUE(spareToggle.IsInteractable());

    Frame();
    // Needs 0.5 s, so it is unfinished at 0.4 s and done 0.1 s later. It moves the content
    // although vertical scrolling is switched off.
    Run(Page.Add<ScrollContentPart>({view.Content(), 120, 0.5F}));
    Wait(0.4);
    EXPECT_EQ(Completions, 1);
    Wait(0.1);
    EXPECT_EQ(Completions, 2);
    EXPECT_EQ(view.Content().AnchoredY(), 120);
}

// Whatever keeps the tutorial from running, the end state is the same as after a run: one ending,
// the switch off, its object gone and the tutorial marked as completed.
TEST(TutorialBeginner, RunsItsStepsOnlyIfNeitherSavedAsDoneNorSwitchedOff) {
    for (const auto& [isSavedAsDone, isActive] : {std::pair{false, true}, {true, true}, {false, false}}) {
        const bool runs = isActive && !isSavedAsDone;
        LoadedGame run;
        LoadedGame::Record record;
        record.TutorialInfo.IsTutorialCompleted = isSavedAsDone;
        LoadedGame::Load(record);
        Object& scene = LoadedGame::Root().AddChild("Scene");
        auto& during = scene.Add<Zelt::Switches::Common::Switch>();
        // Starts opposite to what is expected later, so the check after the frames proves that the
        // tutorial set it.
        during.SetState(!runs);
        auto& button = scene.Add<Button>();
        Object& panel = scene.AddChild("Panel");
        Object& root = scene.AddChild("Beginner");
        root.SetActive(isActive);
        auto& tutorial = root.Add<TutorialBeginner>(
            {.Parts = {&root.Add<ClickOnAreaPart>({panel, button, RectTransform::Of(panel)})},
             .Switches = {{during, true}}});
        int endings = 0;
        const Engine::Subscription counting = tutorial.Ended.Subscribe([&] { ++endings; });

        scene.Add<Zelt::Initialization::Initializer>({.Immediate = {}, .Deferred = {&tutorial}, .Destroyable = {}})
            .Init();
        run.Frames(3);
        EXPECT_EQ(during.IsOn(), runs);
        // Without a run the ending comes during start-up; with one it waits for the click.
        EXPECT_EQ(endings, runs ? 0 : 1);
        button.Clicked.Raise();
        run.Frame();
        EXPECT_EQ(panel.IsActive(), !runs);
        EXPECT_TRUE(endings == 1 && !during.IsOn() && scene.FindChild("Beginner") == nullptr);
        EXPECT_TRUE(LoadedGame::Info().TutorialInfo().IsTutorialCompleted());
    }
}

} // namespace
