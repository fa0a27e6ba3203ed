/*
 * Covers the ways a service comes into being and ends: component services that survive a scene
 * load or go with it, singletons that must be placed in a scene, plain objects, and components
 * with a path of their own. Asking for the instance finds or creates the service and runs its
 * OnAwake. The tests count those calls on the object and in the log: the object's counter shows a
 * repeated set-up, and the log's total shows how many instances there have been.
 */
#include "framework/services/mono_service.h"
#include "framework/services/mono_service_creator.h"
#include "framework/services/singleton.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace Brantle {
namespace {

// Adds a counter to whichever service shape is passed in. It belongs to the instance, so a service
// that was made anew shows 1 again.
template <class Shape>
struct Counting : Shape {
    void OnAwake() override { ++awakened; }
    int awakened = 0;
};

struct Bank : Counting<MonoService<Bank>> {};
struct Weather : Counting<MonoServiceDestroyOnLoad<Weather>> {};
struct Referee : Counting<Singleton<Referee>> {};
struct Open : Counting<Service<Open>> {};

// The constructor is private and opened to ServiceCreator alone. Open, whose constructor is
// public, is refused for that reason.
class Ledger : public Counting<Service<Ledger>> {
    friend ServiceCreator;
    Ledger() = default;
};

// Not derived from a service base: it is an ordinary component that MonoServiceProperty reaches,
// placed by its ServicePath.
struct Clerk : Component, Counting<IService> {
    static inline const MonoServicePath ServicePath{"Office/Desk"};
};

struct ServicesTest : EngineTest {
    void LoadScene(Scene::Recipe recipe = [](SceneObject&) {}) {
        // The counter gives each load its own scene name, and the step afterwards lets the load
        // take effect.
        const std::string name = std::to_string(++scenes);
        Scene::Register(name, std::move(recipe));
        Scene::Load(name);
        Step();
    }
    int scenes = 0;
};

TEST_F(ServicesTest, ComponentServicesAreMadeOnceAndLiveAsLongAsTheirShapeSays) {
    const Handle<Bank> bank = Bank::Instance();
    const Handle<Weather> weather = Weather::Instance();
    EXPECT_EQ(bank->Object().Name, "Bank");

    // The new scene brings a second Bank, which has to give way to the one carried over. Weather
    // is destroyed by the same load and made afresh when next asked for, hence its two log lines.
    LoadScene([](SceneObject& root) { root.AddChild("Duplicate").Add<Bank>(); });
    EXPECT_FALSE(Scene::FindObject("Duplicate"));
    // The duplicate's going cleared the registration, so the survivor is found again, and found placed.
    EXPECT_EQ(TimesLogged("Should not attach mono service Bank on scene"), 0);
    EXPECT_EQ(&Bank::Instance(), bank.Get());
    EXPECT_EQ(TimesLogged("Should not attach mono service Bank on scene"), 1);
    EXPECT_EQ(bank->awakened, 1);
    EXPECT_FALSE(weather);
    EXPECT_EQ(Weather::Instance().awakened, 1);
    EXPECT_EQ(TimesLogged("[MonoService] OnAwake service name Brantle.Bank"), 1);
    EXPECT_EQ(TimesLogged("[MonoServiceDestroyOnLoad] OnAwake service name Brantle.Weather"), 2);
}

TEST_F(ServicesTest, ThoseFoundBeforeTheyWakeStillSetThemselvesUp) {
    struct Early : Component {
        void Wake() override {
            // Early stands first in the scene and asks for services whose own wake has not come
            // yet. They are set up by this request, and their later wake must not run OnAwake a
            // second time.
            Bank::Instance();
            Referee::Instance();
        }
    };
    LoadScene([](SceneObject& root) {
        root.AddChild("Early").Add<Early>();
        root.AddChild("Bank").Add<Bank>();
        root.AddChild("Referee").Add<Referee>();
    });
    EXPECT_EQ(TimesLogged("Should not attach mono service Bank on scene"), 1);
    EXPECT_EQ(Bank::Instance().awakened, 1);
    EXPECT_EQ(Referee::Instance()->awakened, 1);
}

TEST_F(ServicesTest, ASingletonMustBePlacedAndOnlyOnce) {
    EXPECT_FALSE(Referee::Instance());
    EXPECT_THAT(TakeErrors(), ElementsAre("Class Brantle.Referee must be add to scene before run!"));

    const Handle<Referee> first = SceneObject::Create("First").Add<Referee>();
    const Handle<Referee> second = SceneObject::Create("Second").Add<Referee>();
    // The step lets the removal of the second referee finish; the first one placed is the one that
    // stays.
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(TimesLogged("Duplicate instance of object"), 1);
    // The duplicate's going cleared the registration: the next access looks again, and sees only what is active.
    first->Object().SetActive(false);
    EXPECT_FALSE(Referee::Instance());
    EXPECT_THAT(TakeErrors(), ElementsAre("Class Brantle.Referee must be add to scene before run!"));
    first->Object().SetActive(true);
    EXPECT_EQ(Referee::Instance(), first);
}

TEST_F(ServicesTest, APlainServiceLastsUntilItIsDisposedOrTheRunEnds) {
    EXPECT_EQ(&Ledger::Instance(), &Ledger::Instance());
    // The next request builds a new object, and so does the one after the restart. With the first
    // request that makes the three log lines expected below.
    Ledger::Instance().Dispose();
    EXPECT_EQ(Ledger::Instance().awakened, 1);
    Restart();
    Ledger::Instance();
    EXPECT_EQ(TimesLogged("[Service] OnAwake service name Brantle.Ledger"), 3);
    EXPECT_THAT([] { Open::Instance(); },
                testing::ThrowsMessage<std::logic_error>("Non-Public Constructor() not found! in Brantle.Open"));
}

TEST_F(ServicesTest, AServiceWithAPathBuildsItsPlaceInTheTree) {
    // The path does not exist until the service is first requested; then Office and its child Desk
    // are built, and both outlast the scene load that follows.
    EXPECT_FALSE(MonoServiceCreator::FindSceneObject("Office/Desk", false, true));
    const Handle<Clerk> clerk = MonoServiceProperty<Clerk>::Instance();
    LoadScene();
    EXPECT_EQ(clerk->Object().Path(), "Office/Desk");
    EXPECT_EQ(MonoServiceProperty<Clerk>::Instance().awakened, 1);
    MonoServiceProperty<Clerk>::Dispose();
    // The object is gone after a step, not necessarily as soon as Dispose returns.
    Step();
    EXPECT_FALSE(clerk);
}

} // namespace
} // namespace Brantle
