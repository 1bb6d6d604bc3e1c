/*
 * Times one long list of cards in three ways: opening its window, running frames with it open or
 * closed, and collecting its quads. Each benchmark builds a LongList of its own before the timed
 * loop and reaches the window through the pointer left in Window.
 */
#include "Engine/Interface/Canvas.h"
#include "Scenes/Theme/Frames.h"
#include "Support/TestRun.h"
#include "Zelt/Localization/Localization.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Scenes::Theme;

/// A sheet with a list of thirty cards, which is longer than any in the game.
struct LongList : Support::TestRun {
    LongList() {
        Root().AddChild("Localization").Add<Zelt::Localization::Localization>();
        const FrameParts frame =
            Sheet(Layer(Root(), "Windows", 0), "List", {.Title = "hud.rooms", .Height = TallestWindow});
        Object& list = ScrollList(frame.Body, "List").Content;
        for (int i = 0; i < 30; ++i) {
            Object& card = CardRow(list, "Card");
            Picture(card, "Picture", "Icons/Rooms");
            Object& texts = Column(card, "Texts", Tight, Grow);
            Label(texts, "Name", "game.title", HeadingText);
            Label(texts, "Note", "game.motto", NoteText);
            PriceButton(card, "Buy", "hud.store", "Icons/Coin", Green, {.Width = 260}).Price.SetText("12.48K");
        }
        Window = &frame.Root;
    }

    Object* Window = nullptr;
};

void OpenLongList(benchmark::State& state) {
    LongList run;
    for ([[maybe_unused]] auto iteration : state) {
        run.Window->SetActive(true);
        run.App().RunFrame(LongList::FrameSeconds);
        // Closing the window again makes the next pass a real opening. The closing is part of the
        // measured time.
        run.Window->SetActive(false);
    }
}
BENCHMARK(OpenLongList)->Unit(benchmark::kMicrosecond);

void FrameWithLongList(benchmark::State& state) {
    LongList run;
    // The argument decides: 0 keeps the window closed and 1 opens it, so the difference between
    // the two times is what the open list adds to a frame.
    run.Window->SetActive(state.range(0) != 0);
    for ([[maybe_unused]] auto iteration : state) {
        run.App().RunFrame(LongList::FrameSeconds);
    }
}
BENCHMARK(FrameWithLongList)->ArgName("open")->Arg(0)->Arg(1);

void CollectLongListQuads(benchmark::State& state) {
    LongList run;
    run.Window->SetActive(true);
    Engine::RectTransform::Of(*run.Window->FindChild("Panel")).SetAnchoredY(TallestWindow);
    std::vector<Engine::Quad> quads;
    for ([[maybe_unused]] auto iteration : state) {
        // Clearing keeps the vector's capacity, so its growth weighs on the first pass and not on
        // later ones.
        quads.clear();
        Engine::Canvases::Current().Draw(quads);
    }
    state.counters["quads"] = static_cast<double>(quads.size());
}
BENCHMARK(CollectLongListQuads)->Unit(benchmark::kMicrosecond);

} // namespace
