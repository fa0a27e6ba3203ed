/*
 * Registers small listener components with the event dispatcher and checks who is called, in what
 * order and how often. A listener appends its one-letter name to a string owned by the fixture, so
 * the text read back is the order of the calls. Dispatch in the fixture raises the revive event
 * and takes the text away, while tests that compare the string directly see what has gathered
 * since the last take. Several tests rely on listeners being called in slot order, which is not
 * always the order of joining.
 */
#include "framework/events/event_listeners.h"
#include "framework/events/game_event.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Revive = GameEvent::OnRevive;

struct Ear : Component {
    Ear(std::string& heard, char name) : heard(heard), name(name) {}

    void Hear() {
        heard += name;
        // The name is written before the callback runs, so a listener that throws or changes the
        // table has still left its letter in the result.
        if (then)
            then();
    }
    // The event arrives by value, so the increment touches this listener's copy alone: after
    // ChangeDrone(7) the second drone listener still writes 7.
    void HearDrone(GameEvent::OnChangeDrone event) { heard += std::to_string(event.droneId++); }
    void HearValue(const std::any& value) { heard += std::any_cast<std::string>(value); }

    void Join() { EventDispatcher::AddListener<Revive>(this, &Ear::Hear); }
    void Leave() { EventDispatcher::RemoveListener<Revive>(this, &Ear::Hear); }

    std::string& heard;
    char name;
    std::function<void()> then;
};

struct EventsTest : EngineTest {
    Ear& NewEar(char name) { return SceneObject::Create("Ear").Add<Ear>(heard, name); }
    Ear& Joined(char name) {
        Ear& ear = NewEar(name);
        ear.Join();
        return ear;
    }
    std::string Dispatch() {
        EventDispatcher::Dispatch<Revive>();
        // Takes the text and resets it in one go, so two dispatches in one test are compared
        // separately.
        return std::exchange(heard, "");
    }

    std::string heard;
};

TEST_F(EventsTest, AListenerIsItsOwnerAndItsMethod) {
    Ear &a = NewEar('a'), &b = NewEar('b');
    // The second pass over a repeats two pairs of owner and method that are already registered.
    // They add nothing, or the text would be 7a7b7a.
    for (Ear* ear : {&a, &b, &a}) {
        EventDispatcher::AddListener<GameEvent::OnChangeDrone>(ear, &Ear::HearDrone);
        EventDispatcher::AddListener<GameEvent::OnChangeDrone>(ear, &Ear::Hear);
    }
    GameEvent::ChangeDrone(7);
    EXPECT_EQ(Dispatch(), "7a7b");

    // Removal matches the pair as well, so a keeps its Hear. The dispatch without an argument
    // sends a default event, whose drone number is 0.
    EventDispatcher::RemoveListener<GameEvent::OnChangeDrone>(&a, &Ear::HearDrone);
    EventDispatcher::Dispatch<GameEvent::OnChangeDrone>();
    EXPECT_EQ(heard, "a0b");
}

TEST_F(EventsTest, ANewListenerTakesTheSlotVacatedLast) {
    Ear &a = Joined('a'), &b = Joined('b'), &c = Joined('c');
    a.Leave();
    b.Leave();
    // c is already listening, so this takes no slot. Slots 0 and 1 were vacated in that order, so
    // d gets slot 1, e gets slot 0 and f is appended after c, which reads e, d, c, f.
    c.Join();
    for (char name : {'d', 'e', 'f'})
        Joined(name);
    EXPECT_EQ(Dispatch(), "edcf");
}

TEST_F(EventsTest, AListenerEndsWithItsOwnerAndFreesItsSlot) {
    Ear& a = Joined('a');
    Joined('b');
    GameEvent::OnGoldChanged.Add(&a, &Ear::Hear);
    a.Object().Destroy();
    Step();
    // The gold event had a as its listener too. A call to it here would put an extra letter in
    // front of the b expected next.
    GameEvent::OnGoldChanged.Raise(5);
    EXPECT_EQ(Dispatch(), "b");
    Joined('c');
    EXPECT_EQ(Dispatch(), "cb");
}

TEST_F(EventsTest, ListenersMayChangeTheTableDuringADispatch) {
    Ear &a = Joined('a'), &b = Joined('b');
    Joined('c');
    // Runs inside a's own call. a and b leave slots 0 and 1, a rejoins in slot 1, d takes slot 0,
    // and e and f are appended. The running dispatch calls none of the newcomers, nor a again, and
    // skips b; the next one reads the new order d, a, c, e, f.
    a.then = [&] {
        a.Leave();
        b.Leave();
        a.Join();
        for (char name : {'d', 'e', 'f'})
            Joined(name);
    };
    EXPECT_EQ(Dispatch(), "ac");
    // Without this the second dispatch would rearrange the table once more.
    a.then = nullptr;
    EXPECT_EQ(Dispatch(), "dacef");
}

TEST_F(EventsTest, TheDispatchOutlivesAFailedListenerAndItsOwnStore) {
    Joined('a').then = [] { throw std::runtime_error("deaf"); };
    // The store is disposed in the middle of the dispatch, yet c must still be called.
    Joined('b').then = [] { GenericEventObject::Instance().Dispose(); };
    Joined('c');
    EXPECT_EQ(Dispatch(), "abc");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("deaf")));
}

TEST_F(EventsTest, OnlyAnEventThatNeverHadAListenerIsReportedMissing) {
    const char* line = "[EVENT-BUST] No dispatch to send: (key:GameEvent.OnRevive, action:GameEvent.OnRevive)";
    // Three dispatches find nobody, and one is reported. This one does not ask for a report, the
    // next does, and the last comes after a listener has joined and left, which is enough for the
    // event to count as known.
    Dispatch();
    EventDispatcher::Dispatch(Revive{}, true);
    Joined('a').Leave();
    EventDispatcher::Dispatch(Revive{}, true);
    EXPECT_EQ(TimesLogged(line), 1);
}

TEST_F(EventsTest, StringsAndNumbersNameEventsToo) {
    Ear& a = NewEar('a');
    EventDispatcher::AddListener("key", {&a, &Ear::HearValue});
    EventDispatcher::AddListener(4, {&a, &Ear::Hear});
    // The value has to be a std::string, since HearValue casts to exactly that type and a bare
    // literal would make any_cast throw.
    EventDispatcher::Dispatch("key", std::string("x"));
    EventDispatcher::Dispatch(4);
    EventDispatcher::RemoveListener("key", {&a, &Ear::HearValue});
    EventDispatcher::RemoveListener(4, {&a, &Ear::Hear}, true);
    EventDispatcher::Dispatch("key");
    EventDispatcher::Dispatch(4, true);
    EventDispatcher::Dispatch(5, 12, true);

    EXPECT_EQ(heard, "xa");
    EXPECT_EQ(TimesLogged("[EVENT-BUST-STRING] Register Key: key"), 1);
    EXPECT_EQ(TimesLogged("[EVENT-BUS-INT] Register"), 0);
    EXPECT_EQ(TimesLogged("[EVENT-BUS-INT] UnRegister Key: 4"), 1);
    EXPECT_EQ(TimesLogged("[EVENT-BUST-INT] No dispatch to send: (key:5, action:12)"), 1);
}

TEST_F(EventsTest, BoundListenersFollowTheirObjects) {
    Ear &a = NewEar('a'), &b = NewEar('b');
    ComponentExtension::BindUntilDisable<Revive>(&a, &Ear::Hear);
    ComponentExtension::BindUntilDestroy<Revive>(&b, &Ear::Hear);
    a.Object().SetActive(false);
    b.Object().SetActive(false);
    EXPECT_EQ(Dispatch(), "b");
    a.Object().SetActive(true);
    // Ends b's binding through its helper component while b's object still exists. a, bound until
    // disable, hears again once it has been switched back on.
    b.Object().Get<EventDestroyListener>().Destroy();
    EXPECT_EQ(Dispatch(), "a");
}

} // namespace
