// The hangar's card list with 500 cards, scrolled from end to end: a step of the game and its drawing, each frame.
#include "data/cards/card_data.h"
#include "data/game_data.h"
#include "engine/scene/scene.h"
#include "engine/widgets/scroll_view.h"
#include "playtest/driver.h"
#include "ui/pages/ui_manager.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int CardCount = 500;

// Fills the inventory directly, opens the page on the card tab, then times each frame by hand
// beside the benchmark's own clock.
void ScrollCardList(benchmark::State& state) {
    Driver driver;
    driver.Start();
    driver.Run(3);
    const auto table = CardData::Instance();
    std::vector<PlayerCard>& cards = GameData::Instance().Inventory.Cards;
    for (int i = 0; i < CardCount; ++i) {
        // Both remainders wrap, so the cards cycle through the whole table and through the levels
        // however short either is.
        PlayerCard card(i % int(table->Cards.size()));
        card.Level = i % CardLevelCount;
        card.Reroll();
        cards.push_back(card);
    }
    UIManager& ui = *UIManager::Instance;
    ui.CloseAllPage();
    UIManager::Find<HangarTabs>()->ButtonChangeTab(EquipmentType::Card);
    // The opening time takes in the first step after ShowPage as well as the call itself.
    const auto opening = std::chrono::steady_clock::now();
    ui.EquipmentPage->ShowPage();
    driver.Step();
    const double openMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opening).count();
    driver.Run(1);
    ScrollView& list = *ui.EquipmentPage->Object().FindInChildren<ScrollView>();
    // Drawn once beforehand, so that the cost of a first drawing doesn't count as the worst frame.
    driver.GetDisplay().Render();

    double worst = 0, total = 0;
    int frames = 0;
    for ([[maybe_unused]] auto frame : state) {
        const float along = float(frames % 240) / 239;
        // One pass takes 240 frames and the next runs back: y is 1 at frame 0, 0 at frames 239 and
        // 240, and 1 again at 479. The turn makes no jump, and 480 iterations are one round trip.
        list.ScrollTo({0.5f, 1 - (frames / 240 % 2 == 0 ? along : 1 - along)});
        const auto start = std::chrono::steady_clock::now();
        driver.Step();
        driver.GetDisplay().Render();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, ms);
        total += ms;
        ++frames;
    }
    state.counters["open_ms"] = openMs;
    state.counters["frame_ms"] = total / frames;
    state.counters["worst_frame_ms"] = worst;
    state.counters["draw_calls"] = driver.GetDisplay().Stats().drawCalls;
}
BENCHMARK(ScrollCardList)->Iterations(480)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
