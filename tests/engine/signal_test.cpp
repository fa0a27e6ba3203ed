/*
 * Checks who hears a signal: listeners belong to a tracked owner and go with it, and the list may
 * change while it is being raised.
 */
#include "engine/core/signal.h"
#include "support/engine_test.h"

namespace {

struct Ear : Tracked {
    void Hear(int number) { heard += std::to_string(number); }
    void Nod() { heard += "n"; }
    std::string heard;
};

using SignalTest = EngineTest;

TEST_F(SignalTest, AMethodListensOnceAndEndsWithItsOwner) {
    Signal<int> signal;
    Ear ear;
    auto brief = std::make_unique<Ear>();
    signal.Add(&ear, &Ear::Hear);
    signal.Add(&ear, &Ear::Nod);
    signal.Add(&ear, &Ear::Hear);
    signal.Add(brief.get(), [&] { ear.heard += "b"; });
    signal.Raise(1);
    brief.reset();
    signal.Remove(&ear, &Ear::Nod);
    signal.Raise(2);
    // Hear was added twice yet sounds once per raise. The first raise gives 1, n and b; the second
    // only 2, as Nod is removed and brief is gone.
    EXPECT_EQ(ear.heard, "1nb2");
    signal.RemoveAll(&ear);
    EXPECT_TRUE(signal.Empty());
}

TEST_F(SignalTest, ListenersMayChangeTheListWhileItIsRaised) {
    Ear ear;
    std::unique_ptr<Signal<int>> signal;
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { signal->Add(&ear, &Ear::Nod); }, "1"},
        {[&] { signal->Remove(&ear, &Ear::Hear); }, ""},
        {[&] { signal->Clear(); }, ""},
        {[&] { signal.reset(); }, ""},
        {[&] { signal->RaiseAndClear(2); }, "2"},
        {[] { throw std::runtime_error("ouch"); }, "1"},
    };
    for (const auto& [meddle, heard] : cases) {
        ear.heard.clear();
        signal = std::make_unique<Signal<int>>();
        // The meddling listener goes first, so what Hear writes shows whether the raise under way
        // still reaches it. The nested raise gives it 2 and clears the list, so no 1 follows.
        signal->Add(&ear, meddle);
        signal->Add(&ear, &Ear::Hear);
        signal->RaiseAndClear(1);
        EXPECT_EQ(ear.heard, heard);
    }
    EXPECT_EQ(TakeErrors().size(), 1u);
}

} // namespace
