/*
 * Drives the wheel page through button presses and checks that the angles at which the wheels come
 * to rest agree with what the player is paid. The first test fixes the angle arithmetic by itself;
 * the others share a fixture that opens the page over a host whose video answer can be switched.
 * Holdings takes a snapshot before a spin, HoldingOf maps the slot read back from the wheel to a
 * place in that snapshot, and the two countdowns decide which spin is on offer.
 */
#include "data/economy/spin/spin_data.h"
#include "data/economy/weights.h"
#include "data/tables/endless_data.h"
#include "economy/spin/spin_page.h"
#include "platform/host/desktop_host.h"
#include "support/menus_test.h"
#include "ui/messages/badges.h"
#include "ui/messages/popup_announce.h"
#include "ui/theme.h"

#include <numbers>

namespace {

// A desktop whose videos can run out.
struct VideoHost : DesktopHost {
    // Read anew at each question, so a test can change the answer while the page is open.
    bool ready = true;

    bool Call(const JavaCall& call) override {
        if (call.method == "isVideoAvalible")
            return ready;
        return DesktopHost::Call(call);
    }
};

class SpinTest : public MenusTest {
protected:
    void SetUp() override {
        host = JavaHost::Install<VideoHost>();
        OpenMenus([](UIManager& ui) {
            ui.SpinPage = AddPage<SpinPage>(*ui.Pages);
            IngameNotifiController::Instance->AddBadge(AddRect(*ui.Pages, "ToSpin").Object(), NotifiKey::Spin);
        });
        page = dynamic_cast<SpinPage*>(Ui().SpinPage.Get());
        page->ShowPage();
        Run(1);
    }

    ButtonAnimation& Button(std::string_view name) const {
        return page->Object().FindChild(name)->Get<ButtonAnimation>();
    }
    float Angle(std::string_view wheel) const {
        return page->Object().FindChild(fmt::format("Wheel/{}", wheel))->LocalRotation();
    }
    // The badge hangs on the ToSpin rect that SetUp adds beside the page, so it can be read
    // whether or not the page is shown.
    static bool Badge() { return Ui().Pages->FindChild("ToSpin/NotifiSpin")->ActiveSelf(); }

    /// Everything that a slot can grant, one figure for each kind.
    static std::vector<int> Holdings() {
        const PlayerInfo& player = Player();
        const Inventory& inventory = Data().Inventory;
        return {player.Gold(),
                player.Gem(),
                player.Fuel(),
                inventory.Treasures[0].num,
                inventory.Treasures[1].num,
                player.GetNumberItem(0),
                player.GetNumberItem(3),
                player.PLayerEndlessInfor().SkipItemNumber[0]};
    }
    // Gives the index into Holdings, so the two must keep the same order. A Box with ExtendId 1
    // gives 3 + 1 = 4, the place of Treasures[1]; an IngameItem with ExtendId 0 gives 5, and any
    // other ExtendId gives 6, the place of item 3.
    static std::size_t HoldingOf(const SpinItemData& row) {
        switch (row.Type) {
        case AllRewardType::Coin:
            return 0;
        case AllRewardType::Gem:
            return 1;
        case AllRewardType::Fuel:
            return 2;
        case AllRewardType::Box:
            return 3 + std::size_t(row.ExtendId);
        case AllRewardType::IngameItem:
            return row.ExtendId == 0 ? 5 : 6;
        default:
            return 7;
        }
    }

    Handle<VideoHost> host;
    SpinPage* page = nullptr;
};

TEST(SpinWheel, StopsWithTheDrawnSlotsAtTheTop) {
    EXPECT_EQ(SpinPage::SlotStep(8), 45);
    EXPECT_EQ(SpinPage::SlotStep(7), 51) << "integer division leaves a wider gap before slot 0";
    // A stop is the slot's angle less whole turns, so both stops show the same slot. Slot 3 of 8
    // stands at 3 * 45 = 135, which gives -945 three turns back and -2025 six turns back. With 7
    // rows the step is 51, so slot 6 stands at 306.
    const std::tuple<int, int, float, float> reward[] = {
        {3, 8, 135 - 1080, 135 - 2160}, {0, 10, -1080, -2160}, {6, 7, 306 - 1080, 306 - 2160}};
    for (const auto& [index, rows, first, last] : reward)
        EXPECT_EQ(SpinPage::RewardWheelStops(index, rows), (std::array{first, last})) << index << " of " << rows;
    // The multiplier wheel turns the other way: index 2 stands at 2 * 120 = 240, and three and six
    // whole turns are added to it.
    EXPECT_EQ(SpinPage::MultiplierWheelStops(2), (std::array{1320.0f, 2400.0f}));

    // The result lies from 0 up to but not including 360: -2025 + 6 * 360 = 135, and 360 itself
    // becomes 0.
    const std::pair<float, float> angles[] = {{-2025, 135}, {2400, 240}, {360, 0}, {0, 0}, {-0.5f, 359.5f}};
    for (const auto& [angle, normalised] : angles)
        EXPECT_FLOAT_EQ(SpinPage::Normalised(angle), normalised) << angle;

    // The draws sit on both sides of each border: 0 to 79 keep the single amount, 80 to 94 double
    // it, and 95 to 99 treble it.
    const std::pair<int, int> multipliers[] = {{0, 0}, {79, 0}, {80, 1}, {94, 1}, {95, 2}, {99, 2}};
    for (const auto& [draw, multiplier] : multipliers)
        EXPECT_EQ(WeightedIndex(SpinPage::MultiplierRates, draw), multiplier) << draw;
}

// Row i of the table is slot i: clockwise from the top, every 360 / rows degrees, turned to face out, an amount of 1
// drawn nearer the hub without its number, and only the endless skip telling its wave.
TEST_F(SpinTest, EachRowHasItsSlotClockwiseFromTheTop) {
    const auto table = SpinData::Instance();
    const int rows = int(table->Items.size());
    const SceneObject& wheel = *page->Object().FindChild("Wheel/Wheel1");
    // Slot positions are relative to the wheel, so slot 0 is at the top only while the wheel
    // itself is not turned.
    ASSERT_EQ(wheel.LocalRotation(), 0);
    for (int i = 0; i < rows; ++i) {
        SCOPED_TRACE(i);
        const SpinItemData& row = table->Items[std::size_t(i)];
        const SceneObject& slot = *wheel.FindChild(fmt::format("Slot{}", i));
        const float angle = float(i * SpinPage::SlotStep(rows));
        const Vec2 at = slot.Get<RectTransform>().AnchoredPosition();
        const float radius = float(page->Radius) - (row.Number == 1 ? 26.0f : 0.0f);
        // The angle counts from the top, so sine goes with x and cosine with y. Slot 2 of 8 is at
        // 90 degrees: straight to the right of the hub, at (radius, 0).
        const float radians = angle * std::numbers::pi_v<float> / 180;
        EXPECT_NEAR(at.x, std::sin(radians) * radius, 0.01f);
        EXPECT_NEAR(at.y, std::cos(radians) * radius, 0.01f);
        EXPECT_FLOAT_EQ(slot.LocalRotation(), -angle);
        EXPECT_EQ(slot.FindChild("Icon")->Get<Image>().Sprite, Theme::Picture(row.Icon));
        EXPECT_EQ(slot.FindChild("Value")->Get<Label>().Text(), row.Number == 1 ? "" : std::to_string(row.Number));
        const SceneObject& infor = *slot.FindChild("Infor");
        EXPECT_EQ(infor.ActiveSelf(), row.Type == AllRewardType::SkipEndless);
        if (row.Type == AllRewardType::SkipEndless) {
            EXPECT_EQ(infor.Get<Label>().Text(),
                      fmt::format("第{}波", EndlessData::Instance()->SkipItems.at(std::size_t(row.ExtendId)).Wave));
        }
    }
}

// Each spin turns clockwise through at least two turns, refuses back and a video while it turns, and pays at its end
// exactly the slot and multiplier that stand at the top.
TEST_F(SpinTest, PaysWhatTheWheelsShowWhenTheyStop) {
    const auto table = SpinData::Instance();
    const int rows = int(table->Items.size());
    // Repeated so that later spins start from wheels left standing at an earlier prize.
    for (int spin = 0; spin < 12; ++spin) {
        // Only the free spin is on offer now, so the badge rests on it alone and must go out once
        // it is used.
        Timers().CountDownFree->StopImmediately();
        Timers().CountDownVideo->StartCountDown(true);
        Run(0.1f);
        ASSERT_TRUE(Badge());
        const std::vector<int> before = Holdings();
        Button("FreeSpin").Press();
        EXPECT_TRUE(page->IsSpinning());
        EXPECT_FALSE(Timers().CountDownFree->Done());

        // A clockwise turn lowers the angle, so last - angle is the way gone in one step. The
        // first reading comes after the press, so a change of angle made by the press itself is
        // not counted.
        float last = Angle("Wheel1"), travelled = 0;
        for (int step = 0; step < 6 * 60; ++step) {
            Step();
            const float angle = Angle("Wheel1");
            EXPECT_LE(angle, last) << "spin " << spin << " turned back";
            travelled += last - angle;
            last = angle;
        }
        page->HideToBackToPrePage();
        // The video's wait is ended first; otherwise the button would refuse because of the wait,
        // and the press would prove nothing about the spin.
        Timers().CountDownVideo->StopImmediately();
        Run(0.1f);
        Button("VideoSpin").Press();
        EXPECT_TRUE(page->IsShown());
        EXPECT_TRUE(Timers().CountDownVideo->Done()) << "a video was asked for during a spin";
        EXPECT_EQ(Holdings(), before) << "paid before the end";
        Timers().CountDownVideo->StartCountDown(true);

        // Leaves the loop at the step in which the spin ends, because the announcement is checked
        // at that very moment.
        for (int step = 0; step < 90 && page->IsSpinning(); ++step)
            Step();
        ASSERT_FALSE(page->IsSpinning());
        EXPECT_TRUE(Ui().Announce->IsShown()) << "the prize is told as the wheel stops";
        EXPECT_GE(travelled, 2 * 360);
        // Undoes the stop arithmetic: with 8 rows a rest at -2025 is 135 again, and 135 / 45 is
        // slot 3. Rounding comes before the integer division, so that 134.99 is not cut down to
        // slot 2.
        const int index = int(std::lround(SpinPage::Normalised(Angle("Wheel1")))) / SpinPage::SlotStep(rows);
        const int multiplier = int(std::lround(SpinPage::Normalised(Angle("Wheel2")))) / 120;
        const SpinItemData& row = table->Items.at(std::size_t(index));
        // Comparing the whole snapshot also shows that no other holding moved.
        std::vector<int> expected = before;
        expected[HoldingOf(row)] += row.Number * (multiplier + 1);
        EXPECT_EQ(Holdings(), expected) << "slot " << index << " x" << multiplier + 1;
        EXPECT_FALSE(Badge());
        Run(1);
        Ui().Announce->HideToBackToPrePage();
    }
}

TEST_F(SpinTest, AVideoThatIsNotThereCostsNoWait) {
    ASSERT_TRUE(Timers().CountDownVideo->Done());
    // With the free wait running, the badge depends on the video alone.
    Timers().CountDownFree->StartCountDown(true);
    host->ready = false;
    Button("VideoSpin").Press();
    Run(4);
    EXPECT_FALSE(page->IsSpinning());
    EXPECT_TRUE(Timers().CountDownVideo->Done()) << "the wait began again for a spin that was not given";
    EXPECT_FALSE(Button("VideoSpin").Interactable());
    EXPECT_FALSE(Badge());

    host->ready = true;
    // The page is opened again to take up the host's changed answer.
    page->HidePage();
    page->ShowPage();
    Run(1);
    EXPECT_TRUE(Badge());
    const std::vector<int> before = Holdings();
    Button("VideoSpin").Press();
    // The wait begins with the press itself, before another step has run.
    EXPECT_FALSE(Timers().CountDownVideo->Done());
    Run(4);
    EXPECT_TRUE(page->IsSpinning());
    Run(8);
    EXPECT_FALSE(page->IsSpinning());
    EXPECT_NE(Holdings(), before);
    EXPECT_FALSE(Badge());
}

} // namespace
