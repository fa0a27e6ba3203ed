#include "data/cards/card_data.h"
#include "data/saved_record.h"
#include "economy/chests/earned_card.h"
#include "economy/chests/show_treasure_reward.h"
#include "economy/chests/treasure_page.h"
#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "support/menus_test.h"
#include "ui/messages/badges.h"

namespace {

class ChestTest : public MenusTest {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { TreasureData::Release(); }

    void Open() {
        OpenMenus([](UIManager& ui) {
            ui.TreasurePage = AddPage<TreasurePage>(*ui.Pages);
            IngameNotifiController::Instance->AddBadge(AddRect(*ui.Pages, "ToChests").Object(), NotifiKey::Treasure);
        });
        page = dynamic_cast<TreasurePage*>(Ui().TreasurePage.Get());
        page->ShowPage();
        Run(1);
    }

    void Reopen() {
        page->HidePage();
        page->ShowPage();
        Run(1);
    }

    static void Spoil(const std::function<void(TreasureData&)>& spoil) {
        TreasureData table = *TreasureData::Instance();
        spoil(table);
        TreasureData::SetInstance(table);
    }

    static PlayerTreasure& Held(TreasureType type) { return Data().Inventory.Treasures.at(std::size_t(type)); }
    static std::array<int, 3> Wallet() { return {Player().Gold(), Player().Gem(), Player().Fuel()}; }
    static std::array<int, 3> Staged() {
        const auto& staged = Data().BackupData.BackupCurrency;
        return {staged[0], staged[1], staged[2]};
    }

    void Select(TreasureType type) const { page->Cell(type).Button().Get<ButtonAnimation>().OnClick.Raise(); }
    ButtonAnimation& Button(std::string_view name) const {
        return page->Object().FindChild(name)->Get<ButtonAnimation>();
    }
    bool Shown(std::string_view name) const { return page->Object().FindChild(name)->ActiveSelf(); }

    /// Opens the selected chest and turns its cards; the cards it gave, in the order of their slots.
    std::vector<PlayerCard> OpenAndTurn() {
        const std::size_t before = Data().Inventory.Cards.size();
        page->Open();
        EXPECT_TRUE(page->IsOpening());
        Run(2);
        for (int i = 0; i < TreasurePage::RewardCount; ++i)
            page->Slot(i).Flip();
        Run(1);
        const auto& cards = Data().Inventory.Cards;
        return {cards.begin() + std::ptrdiff_t(before), cards.end()};
    }

    void Claim() {
        page->BtnClaim().OnClick.Raise();
        Run(0.5f);
        EXPECT_FALSE(page->IsOpening());
    }

    static StarType Stars(const PlayerCard& card) { return CardData::Instance()->GetStarType(card.Index); }

    TreasurePage* page = nullptr;
};

// A float row draws 0 to 98 and an int row 0 to 99, so the last point falls past a row that is one short.
TEST(ChestDraws, WalkThePercentWeights) {
    const std::tuple<std::vector<float>, int, bool> floats[] = {
        {{25, 25, 49}, 3, false}, {{25, 25, 48}, 3, true}, {{0, 0, 100}, 3, false}};
    for (const auto& [weights, past, reached] : floats) {
        std::set<int> drawn;
        for (int i = 0; i < 5000; ++i)
            drawn.insert(TreasurePage::GetItemIndex(std::span<const float>(weights)));
        EXPECT_EQ(drawn.contains(past), reached) << weights.back();
        for (int index = 0; index < int(weights.size()); ++index)
            EXPECT_EQ(drawn.contains(index), weights[std::size_t(index)] > 0) << index;
    }
    const std::tuple<std::vector<int>, bool> ints[] = {{{50, 50}, false}, {{50, 49}, true}};
    for (const auto& [weights, reached] : ints) {
        std::set<int> drawn;
        for (int i = 0; i < 5000; ++i)
            drawn.insert(TreasurePage::GetItemIndex(std::span<const int>(weights)));
        EXPECT_EQ(drawn.contains(2), reached) << weights.back();
    }
}

// With its target never drawn by chance, the plain chest counts two openings and gives its target in the first slot of
// the third, whose other slots draw from the rates after the target, and then counts again from 0.
TEST_F(ChestTest, TheTargetComesAtTheThirdOpening) {
    Spoil([](TreasureData& table) {
        for (Rate& rate : table.lsTreasureInfor[0].lsRate)
            rate = {.Common = 42, .Coin = 40, .Gem = 8, .Fuel = 10};
    });
    Held(TreasureType::Bad).num = 4;
    for (int opening = 1; opening <= 4; ++opening) {
        const std::vector<PlayerCard> cards = OpenAndTurn();
        Claim();
        if (opening == 3) {
            ASSERT_FALSE(cards.empty());
            EXPECT_EQ(Stars(cards[0]), StarType::Rare);
            for (std::size_t i = 1; i < cards.size(); ++i)
                EXPECT_EQ(Stars(cards[i]), StarType::Common) << "slot " << i << " after the target";
        } else {
            for (const PlayerCard& card : cards)
                EXPECT_EQ(Stars(card), StarType::Common) << "opening " << opening;
        }
        EXPECT_EQ(Held(TreasureType::Bad).time, opening % 3) << "opening " << opening;
    }
    EXPECT_EQ(Held(TreasureType::Bad).num, 0);
    EXPECT_EQ(Button("OpenBox").BtnSkin()->Sprite, DataConfig::Instance().BtnDeactiveGray);
}

// Coins, gems and fuel wait for the claim, which comes only once all five cards are turned, each in 0.6 s, and back is
// refused meanwhile. A game killed before the claim pays them at its next start, once.
TEST_F(ChestTest, CurrenciesArePaidOnceEvenWhenTheGameIsKilledBeforeTheClaim) {
    Spoil([](TreasureData& table) {
        for (Rate& rate : table.lsTreasureInfor[2].lsRate)
            rate = {.Coin = 50, .Gem = 30, .Fuel = 20};
    });
    Held(TreasureType::Good).num = 2;
    Select(TreasureType::Good);
    const std::array<int, 3> before = Wallet();
    page->Open();
    Run(2);
    const std::array<int, 3> staged = Staged();
    ASSERT_GT(staged[0] + staged[1] + staged[2], 0);
    EXPECT_EQ(Wallet(), before);

    page->HideToBackToPrePage();
    Run(0.5f);
    EXPECT_TRUE(page->IsShown() && page->IsOpening()) << "back during an opening";
    for (int i = 0; i < TreasurePage::RewardCount; ++i) {
        EXPECT_FALSE(page->BtnClaim().Object().ActiveSelf()) << i << " turned";
        page->Slot(i).Flip();
        Run(0.25f);
        EXPECT_TRUE(page->Slot(i).backSide().ActiveSelf()) << "half way";
        Run(0.15f);
        EXPECT_FALSE(page->Slot(i).backSide().ActiveSelf());
    }
    EXPECT_TRUE(page->BtnClaim().Object().ActiveSelf());

    KillAndLaunch();
    Open();
    std::array<int, 3> paid = before;
    for (std::size_t i = 0; i < paid.size(); ++i)
        paid[i] += staged[i];
    EXPECT_EQ(Wallet(), paid);
    EXPECT_EQ(Staged(), (std::array{0, 0, 0}));
    KillAndLaunch();
    Open();
    EXPECT_EQ(Wallet(), paid) << "paid twice";

    // A claimed opening pays at the claim, and only its own.
    Select(TreasureType::Good);
    OpenAndTurn();
    const std::array<int, 3> second = Staged();
    Claim();
    for (std::size_t i = 0; i < paid.size(); ++i)
        paid[i] += second[i];
    EXPECT_EQ(Wallet(), paid);
}

// The free plain chest comes back once per timer that an opening started, whether the time runs out with the page
// open, after it was shown again and again, or while the game is closed; the elite chest's buttons stay as they were.
TEST_F(ChestTest, AFreeChestTimerGivesOneChest) {
    Timers().CountDownBox->MaxTime = 5;
    ASSERT_EQ(Held(TreasureType::Bad).num, 1);
    OpenAndTurn();
    Claim();
    EXPECT_EQ(page->IsOpenedFree, 1);
    EXPECT_FALSE(Timers().CountDownBox->Done());
    for (int i = 0; i < 3; ++i)
        Reopen();
    Select(TreasureType::Normal);
    Run(4);
    EXPECT_EQ(Held(TreasureType::Bad).num, 1);
    EXPECT_EQ(Held(TreasureType::Normal).num, 0);
    EXPECT_EQ(page->Cell(TreasureType::Bad).TxtTime().Text(), "免费");
    EXPECT_TRUE(Shown("BuyMore")) << "the free chest showed the plain chest's video on the elite chest";
    EXPECT_FALSE(Shown("WatchVideo"));
    EXPECT_EQ(Button("OpenBox").BtnSkin()->Sprite, DataConfig::Instance().BtnDeactiveGray);
    Select(TreasureType::Bad);
    Run(6);
    EXPECT_EQ(Held(TreasureType::Bad).num, 1);

    OpenAndTurn();
    Claim();
    EXPECT_EQ(page->Cell(TreasureType::Bad).TxtTime().Text(), Timers().CountDownBox->GetTime());
    KillAndLaunch(60);
    Open();
    Run(8);
    EXPECT_EQ(Held(TreasureType::Bad).num, 1) << "the time ran out while the game was closed";
    EXPECT_EQ(page->IsOpenedFree, 0);
}

// Three plain chests a day for videos, each after the pause since the last; the pause's end repaints the buttons of
// the chest that is selected then.
TEST_F(ChestTest, VideoChestsAndTheirPause) {
    Timers().CountDownFreeTreasureBad->MaxTime = 10;
    const int held = Held(TreasureType::Bad).num;
    for (int video = 1; video <= TreasurePage::FreeVideoChests; ++video) {
        ASSERT_TRUE(Shown("WatchVideo")) << video;
        EXPECT_FALSE(Shown("BuyMore"));
        ASSERT_TRUE(Button("WatchVideo").Interactable());
        Button("WatchVideo").OnClick.Raise();
        Run(6);
        EXPECT_EQ(Held(TreasureType::Bad).num, held + video);
        if (video == 1) {
            EXPECT_FALSE(Button("WatchVideo").Interactable());
            Select(TreasureType::Normal);
            Run(10);
            EXPECT_TRUE(Shown("BuyMore")) << "the pause's end showed the plain chest's video on the elite chest";
            EXPECT_FALSE(Shown("WatchVideo"));
            Select(TreasureType::Bad);
        } else {
            Run(10);
        }
    }
    EXPECT_TRUE(Shown("BuyMore"));
    EXPECT_FALSE(Shown("WatchVideo"));
    Calendar::Jump(TimeSpan::FromHours(24));
    Reopen();
    EXPECT_TRUE(Shown("WatchVideo"));
    EXPECT_EQ(Saved::ReadInt("TreasureBadFreeCount"), TreasurePage::FreeVideoChests);
}

// Gems buy the selected kind; without enough nothing is added, nor while a chest is being opened.
TEST_F(ChestTest, BuyingForGems) {
    Select(TreasureType::Normal);
    const int price = TreasureData::Instance()->lsTreasureInfor[1].price;
    Player().SetGem(price + 1);
    UIManager::IsLockClick = true;
    page->BuyMore();
    EXPECT_EQ(Held(TreasureType::Normal).num, 0);
    EXPECT_EQ(Player().Gem(), price + 1);
    UIManager::IsLockClick = false;
    Button("BuyMore").OnClick.Raise();
    Run(1);
    EXPECT_EQ(Held(TreasureType::Normal).num, 1);
    EXPECT_EQ(Player().Gem(), 1);
    EXPECT_EQ(Button("OpenBox").BtnSkin()->Sprite, DataConfig::Instance().BtnActiveYellow);
    Button("BuyMore").OnClick.Raise();
    Run(1);
    EXPECT_EQ(Held(TreasureType::Normal).num, 1);
    EXPECT_EQ(Player().Gem(), 1);
}

// The strip shows each card that the chest can give, from its lowest grade, and never a drone card.
TEST_F(ChestTest, TheStripShowsWhatTheChestCanGive) {
    const auto catalogue = CardData::Instance();
    const std::pair<TreasureType, std::set<StarType>> chests[] = {
        {TreasureType::Bad, {StarType::Common, StarType::Rare, StarType::Epic}},
        {TreasureType::Good, {StarType::Rare, StarType::Epic, StarType::Heroic, StarType::Legend}}};
    for (const auto& [type, stars] : chests) {
        std::set<StarType> shown;
        StarType last = StarType::Common;
        for (const int id : ShowTreasureReward::FindCardShow(int(type))) {
            const StarType star = catalogue->GetStarType(id);
            EXPECT_GE(star, last);
            last = star;
            shown.insert(star);
            EXPECT_NE(catalogue->Cards[std::size_t(id)].Name, CardType::Drone);
        }
        EXPECT_EQ(shown, stars);
    }
}

// On every screen the strip's frame is whole: on the screen, with its icons cut off within its rim rather than over it.
TEST_F(ChestTest, TheStripsFrameStaysWholeOnEveryScreen) {
    const SceneObject& frame = *page->Object().FindChild("Rewards");
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}}) {
        Screen::Resize(width, height);
        Run(0.1f);
        const Rect outer = frame.Get<RectTransform>().WorldRect(), view = Screen::View();
        EXPECT_TRUE(view.Contains(outer.min) && view.Contains(outer.max)) << width << "x" << height;
        const Mask* clip = frame.FindInChildren<Mask>();
        ASSERT_TRUE(clip);
        const Rect inner = clip->RectTrans().WorldRect();
        const float rim = 12 * outer.Size().x / 1000;
        EXPECT_TRUE(inner.min.x >= outer.min.x + rim && inner.max.x <= outer.max.x - rim) << width << "x" << height;
    }
}

// The strip drifts left, glides after a fling and slows back to its drift, stops under a finger held still, and keeps
// its icons one pitch apart through every wrap.
TEST_F(ChestTest, TheStripDriftsGlidesAndWrapsWithoutGaps) {
    auto& strip = page->Object().FindChild("Rewards/Window/Strip")->Get<ShowTreasureReward>();
    const auto expectEvenlySpaced = [&](const char* when) {
        std::vector<float> places;
        for (const SceneObject* icon : strip.Object().Children())
            if (icon->ActiveSelf())
                places.push_back(icon->Get<RectTransform>().AnchoredPosition().x);
        ASSERT_EQ(places.size(), strip.CardIds().size());
        std::ranges::sort(places);
        for (std::size_t i = 1; i < places.size(); ++i)
            ASSERT_NEAR(places[i] - places[i - 1], ShowTreasureReward::IconWidth + 24, 0.5f) << when << " " << i;
    };
    const float first = strip.Object().Children().front()->Get<RectTransform>().AnchoredPosition().x;
    for (int i = 0; i < 80; ++i) {
        Run(0.25f);
        expectEvenlySpaced("drifting");
    }
    EXPECT_NE(strip.Object().Children().front()->Get<RectTransform>().AnchoredPosition().x, first) << "drifts";
    EXPECT_EQ(strip.Direction(), ShowTreasureReward::Direct::Left);
    EXPECT_EQ(strip.Speed(), 1);

    const Vec2 start = Pointers::ScreenCenter(strip.Object());
    PointerEvent finger{.Position = start, .PressPosition = start};
    strip.OnPointerDown(finger);
    for (int i = 0; i < 5; ++i) {
        finger.Position.x += 40;
        strip.OnDrag(finger);
        Step();
    }
    strip.OnPointerUp(finger);
    EXPECT_EQ(strip.Direction(), ShowTreasureReward::Direct::Right);
    EXPECT_GT(strip.Speed(), 5);
    Run(0.5f);
    EXPECT_GT(strip.Speed(), 1) << "slows down gradually";
    Run(2);
    EXPECT_EQ(strip.Speed(), 1);
    expectEvenlySpaced("after the fling");

    strip.OnPointerDown(finger);
    strip.OnDrag(finger);
    Step(3);
    EXPECT_EQ(strip.Speed(), 0) << "held still";
    strip.OnPointerUp(finger);
    Select(TreasureType::Good);
    Run(5);
    expectEvenlySpaced("another chest's cards");
}

} // namespace
