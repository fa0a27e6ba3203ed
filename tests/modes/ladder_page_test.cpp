/*
 * Drives the boss ladder page through real menus and pointer input, and checks what it shows
 * against what it stores in the loader and the saved progress. Open must come first: it installs
 * three ladders of made-up bosses and builds the pages, and Show then displays the page and lets a
 * second pass. Most checks read the cards as the children of a ladder's list, which stand from the
 * last boss to the first. The loader and the saved records are shared state, so a second Show sees
 * what the first one left.
 */
#include "battle/battlefield.h"
#include "bosses/frame/boss_file.h"
#include "data/bosses/boss_info_data.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/widgets/rect_transform.h"
#include "modes/ladder/boss_battle_page.h"
#include "modes/ladder/difficulty_slider.h"
#include "support/menus_test.h"
#include "ui/currency/effect_currency.h"
#include "ui/messages/popup_announce.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The coins follow from the key, so a text on the page tells which boss it belongs to: key 9 pays
// 900.
std::vector<BossBattleInfo> LadderOf(const std::vector<int>& keys) {
    std::vector<BossBattleInfo> ladder;
    ladder.reserve(keys.size());
    for (const int key : keys)
        ladder.push_back({.BossKey = key, .Coin = 100 * key});
    return ladder;
}

class LadderPage : public MenusTest {
protected:
    LadderPage() {
        RegisterBattleTemplates();
        RegisterBossTemplates();
    }

    void Open(const std::vector<int>& easy, const std::vector<int>& medium, const std::vector<int>& hard) {
        BossBattleData data;
        data.BossesInfoEasyMode.BossesInfoEasyMode = LadderOf(easy);
        data.BossesInfoMediumMode.BossesInfoMediumMode = LadderOf(medium);
        data.BossesInfoHardMode.BossesInfoHardMode = LadderOf(hard);
        // Medium alone has a completion gift, and its 3 is what the slider test looks for as "x3".
        data.BossesInfoMediumMode.KindOfGift = 2;
        data.BossesInfoMediumMode.NumOfGift = 3;
        // The data is installed before the menus are built, so that the pages find these ladders.
        BossBattleData::SetInstance(std::move(data));
        OpenMenus([](UIManager& ui) {
            AddWidget<EffectCurrency>(ui.Object(), "EffectCurrency", {});
            // A plain page stands in for the start page, so the Play test can see it open without
            // the rest of that page.
            ui.StartPage = AddPage<PlainPage>(*ui.Pages, "StartPage");
            ui.BossBattlePage = AddPage<BossBattlePage>(*ui.Pages);
        });
    }

    static BossBattlePage& Page() { return static_cast<BossBattlePage&>(*Ui().BossBattlePage); }
    static BossBattleLoader& Loader() { return BossBattleLoader::Instance(); }
    void Show() {
        Page().ShowPage();
        Run(1);
    }

    static std::vector<std::string> Cards(BossBattleMode mode) {
        std::vector<std::string> names;
        for (const SceneObject* card : Page().Ladder(mode).Object().Children())
            names.push_back(card->Name);
        return names;
    }
    // Sorts each card by its tint: exactly white is the next boss, no red and no green is one out
    // of reach, and anything else counts as passed. Names come in child order, last boss first.
    static std::vector<std::string> Shading(BossBattleMode mode) {
        std::vector<std::string> shades;
        for (const SceneObject* card : Page().Ladder(mode).Object().Children()) {
            const Color tint = ScrollLevelBossBattleController::CardTint(*card);
            shades.emplace_back(tint == White ? "white" : tint.r == 0 && tint.g == 0 ? "black" : "passed");
        }
        return shades;
    }
};

TEST_F(LadderPage, BuildsEachLadderOnceFromItsLastBossDownAndInstallsItsPlaces) {
    Open({2, 5, 9}, {1, 2, 3, 4}, {4, 3});
    Show();
    EXPECT_EQ(Cards(BossBattleMode::Easy), (std::vector<std::string>{"Boss09", "Boss05", "Boss02"}));
    // Places count from 1 in ladder order, although the cards are built the other way round: boss
    // 2 has place 1 and boss 9 place 3.
    EXPECT_EQ(Loader().BossesEasyKey, (BossBattleLoader::BossesKey{{2, 1}, {5, 2}, {9, 3}}));
    EXPECT_EQ(Loader().BossesHardKey, (BossBattleLoader::BossesKey{{4, 1}, {3, 2}}));
    EXPECT_TRUE(Shows("900")) << "a boss without chests or gems shows its coins";

    Page().HideToBackToPrePage();
    Run(1);
    Show();
    // A page that built its cards at every showing would have 6 here.
    EXPECT_EQ(Cards(BossBattleMode::Easy).size(), 3u);
    EXPECT_EQ(BossBattleDataViewLoader::HeightOf(7), 40);
    EXPECT_EQ(BossBattleDataViewLoader::HeightOf(12), 0);
}

// A ladder that names a boss twice is logged, and the places the page installed before stay: nothing shortens them.
TEST_F(LadderPage, ABossNamedTwiceInALadderKeepsThePlacesInstalledBefore) {
    Open({2, 5, 9}, {1}, {1});
    Show();
    const BossBattleLoader::BossesKey before{{2, 1}, {5, 2}, {9, 3}};
    ASSERT_EQ(Loader().BossesEasyKey, before);
    Page().HideToBackToPrePage();
    Run(1);
    // The page holds its data as shared and const, so the test alters a copy and puts a new
    // pointer in its place before the next showing.
    BossBattleData twice = *Page().BossBattleData;
    twice.BossesInfoEasyMode.BossesInfoEasyMode = LadderOf({2, 5, 2});
    Page().BossBattleData = std::make_shared<const BossBattleData>(std::move(twice));
    Show();
    // Key 2 stands first and third in {2, 5, 2}; the second one raises the error, and both the
    // loader and the list must still hold all three earlier places.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("An item with same key has already been added : 2")));
    EXPECT_EQ(Loader().BossesEasyKey, before);
    EXPECT_EQ(Page().Ladder(BossBattleMode::Easy).Object().Get<ScrollLevelBossBattleController>().Keys(), before);
}

TEST_F(LadderPage, ShadesPassedBossesTheNextInFullAndThoseBeyondBlackAndDoesNotDriftWhenShownAgain) {
    Open({1, 2, 3, 4, 5}, {1, 2}, {1, 2});
    struct Case {
        int furthest;
        std::vector<std::string> shades;
    };
    // The shades read from the last boss down. With 2 passed out of 5, the two at the end are
    // passed, boss 3 before them is white, and bosses 5 and 4 are black. With 5 passed no boss is
    // next, so none is white.
    const Case cases[] = {
        {2, {"black", "black", "white", "passed", "passed"}},
        {5, {"passed", "passed", "passed", "passed", "passed"}},
        {0, {"black", "black", "black", "black", "white"}},
    };
    for (const auto& [furthest, shades] : cases) {
        ModeUnlockedBB progress = ModeUnlockedBB::Load();
        progress.EasyUnlockedUiIndex = furthest;
        progress.Save();
        // The second showing catches a tint worked out from the card's present colour instead of
        // its original one, which would change each time.
        for (int showing = 0; showing < 2; ++showing) {
            Show();
            EXPECT_EQ(Shading(BossBattleMode::Easy), shades) << furthest;
        }
    }
    // A furthest stage beyond a ladder that has shrunk is brought down to it.
    ModeUnlockedBB progress = ModeUnlockedBB::Load();
    // Progress of 7 on a ladder of 5 is saved back as 5.
    progress.EasyUnlockedUiIndex = 7;
    progress.Save();
    Show();
    EXPECT_EQ(ModeUnlockedBB::Load().EasyUnlockedUiIndex, 5);
}

TEST_F(LadderPage, TheSliderNumbersTheLongestLadderAndMovesToADifficultyAtItsFirstBoss) {
    Open({1, 2, 3, 4, 5}, {6, 7, 1, 2, 3, 4, 5}, {8, 1, 2, 3, 4, 5});
    Show();
    SlideBossBattleController& slider = Page().Slider();
    const auto& numbers = slider.IconButtonLevels();
    ASSERT_EQ(numbers.size(), 7u);
    std::vector<bool> shown;
    shown.reserve(numbers.size());
    for (const Handle<ButtonAnimation>& number : numbers)
        shown.push_back(number->Object().ActiveSelf());
    // Seven numbers are made for Medium, the longest ladder, with the highest first. Easy has 5
    // bosses, so the two at the front are hidden.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, true, true, true, true}));
    EXPECT_EQ(Loader().CurrentMode(), BossBattleMode::Easy);

    Run(0.5f);
    // Both presses come before any time passes. The first starts the slide and blocks the next, so
    // the index ends at 1 rather than 2.
    slider._nextButton->Press();
    slider._nextButton->Press();
    EXPECT_FALSE(slider.AllowSlide());
    Run(1);
    EXPECT_EQ(slider.IndexLOD(), 1) << "a second press during the slide is ignored";
    EXPECT_EQ(Loader().CurrentMode(), BossBattleMode::Medium);
    // Each ladder here begins with a different boss, 1, 6 and 8, so the key alone proves that
    // Medium's first boss was chosen.
    EXPECT_EQ(Loader().CurrentBossKey, 6);
    EXPECT_TRUE(slider.AllowSlide());
    EXPECT_TRUE(slider._preButton->Object().ActiveSelf());
    EXPECT_TRUE(Shows("简单"));
    EXPECT_TRUE(Shows("地狱"));
    EXPECT_TRUE(Shows("x3"));
    std::vector<float> xs;
    xs.reserve(std::size(BossBattleModes));
    for (const BossBattleMode mode : BossBattleModes)
        xs.push_back(Page().Ladder(mode).Object().Get<RectTransform>().AnchoredPosition().x);
    // The ladders stand 1080 apart, and the chosen one, Medium, is at 20: Easy is at 20 - 1080 =
    // -1060 and Hard at 20 + 1080 = 1100.
    EXPECT_EQ(xs, (std::vector<float>{-1060, 20, 1100}));
    EXPECT_EQ(slider._iLevelOfDifficult->RectTrans().Size(), slider._iLevelOfDifficult->Sprite->Size())
        << "the badge has its picture's own size";
    shown.clear();
    for (const Handle<ButtonAnimation>& number : numbers)
        shown.push_back(number->Object().ActiveSelf());
    EXPECT_EQ(shown, std::vector<bool>(7, true));

    // Back on the page after another, the difficulty stays and its own first boss is the next.
    Loader().CurrentBossKey = 3;
    Show();
    EXPECT_EQ(Loader().CurrentMode(), BossBattleMode::Medium);
    EXPECT_EQ(Loader().CurrentBossKey, 6);
}

TEST_F(LadderPage, AStageNumberBringsItsBossIntoView) {
    Open({1, 2, 3, 4, 5}, {1, 2}, {1, 2});
    Show();
    const auto& numbers = Page().Slider().IconButtonLevels();
    auto& list = Page().Ladder(BossBattleMode::Easy).Object().Get<ScrollLevelBossBattleController>();
    // The number chooses the card, and the finger's release brings it, to x 0.
    const Vec2 number = Screen::ToPixel(numbers.at(numbers.size() - 3)->Object().Position());
    InputFeed::PointerDown(0, number);
    // A step between press and release puts them in different frames, as the number answers the
    // one and the list the other.
    Step();
    InputFeed::PointerUp(0, number);
    Run(0.5f);
    EXPECT_EQ(list.CurrentIndex(), 2);
    EXPECT_EQ(list.RectTrans().AnchoredPosition(),
              (Vec2{ScrollLevelBossBattleController::ReleaseAnchorX, list.ContentY(2)}));
    // The content's y falls by one card's height for each index, so two stages apart means two
    // heights.
    EXPECT_FLOAT_EQ(list.ContentY(0) - list.ContentY(2), 2 * list.HeightContent());

    // Enabled again, the list goes back to its first boss, to x 5.
    list.SetEnabled(false);
    list.SetEnabled(true);
    Run(0.5f);
    EXPECT_EQ(list.CurrentIndex(), 0);
    EXPECT_EQ(list.RectTrans().AnchoredPosition(),
              (Vec2{ScrollLevelBossBattleController::EnableAnchorX, list.ContentY(0)}));
}

// A list shown before its cards are made has no stage to bring into view, and must not reach for one.
TEST_F(LadderPage, AListShownBeforeItsCardsAreMadeStaysWhereItIs) {
    Open({1, 2, 3}, {1, 2}, {1, 2});
    auto& list = Page().Ladder(BossBattleMode::Easy).Object().Get<ScrollLevelBossBattleController>();
    const Vec2 place = list.RectTrans().AnchoredPosition();
    // Activating the objects directly goes round ShowPage, which makes the cards, so the list is
    // enabled while still empty.
    Page().Object().SetActive(true);
    list.Object().SetActive(true);
    Run(0.5f);
    EXPECT_EQ(list.RectTrans().AnchoredPosition(), place);
    EXPECT_EQ(list.CurrentIndex(), 0);
}

TEST_F(LadderPage, ASwipeOfATenthOfTheScreenMovesOneCardAndNeverPastTheEnds) {
    Open({1, 2, 3}, {1, 2}, {1, 2});
    Show();
    auto& list = Page().Ladder(BossBattleMode::Easy).Object().Get<ScrollLevelBossBattleController>();
    EXPECT_FLOAT_EQ(list.DeltaSlide(), Screen::Size().y / 10);
    const Vec2 from = Screen::Size() * Vec2{0.6f, 0.6f};
    // The share is measured in the list's own threshold, a tenth of the screen's height: 0.8 falls
    // short of it and 1.05 just passes it.
    const auto swipe = [&](float share) {
        InputFeed::PointerDown(0, from);
        Step();
        InputFeed::PointerUp(0, from + Vec2{0, share * list.DeltaSlide()});
        Run(0.5f);
        return list.CurrentIndex();
    };
    // The swipes run on from one another in the same list. The index stays 0 for a short swipe and
    // for one before the start, goes to 1 and 2, stays at 2 beyond the last of three cards, and
    // returns to 1.
    struct Case {
        float share;
        int index;
    };
    // Downwards brings on the next boss, upwards the one before.
    for (const auto& [share, index] :
         {Case{-0.8f, 0}, Case{1.05f, 0}, Case{-1.05f, 1}, Case{-1.05f, 2}, Case{-1.5f, 2}, Case{1.2f, 1}}) {
        EXPECT_EQ(swipe(share), index) << share;
        EXPECT_FLOAT_EQ(list.RectTrans().AnchoredPosition().y, list.ContentY(index));
    }
}

TEST_F(LadderPage, PlayOpensTheStartPageOnceHoweverOftenThePageWasShown) {
    Open({1, 2}, {1, 2}, {1, 2});
    Show();
    Page().HideToBackToPrePage();
    Run(1);
    Show();
    int played = 0;
    // The counter is added after the last showing, so it can tell whether pressing Play replaces
    // the listeners or adds to them.
    Page().PlayGameActionEvent.Add(&Page(), [&played] { ++played; });
    Page().PlayButton().Press();
    Run(1);
    EXPECT_TRUE(Ui().StartPage->IsShown());
    EXPECT_FALSE(Page().IsShown());
    // Called directly because the page is already hidden; a counter still attached would raise
    // played.
    Page().PlayGameAction();
    EXPECT_EQ(played, 0) << "the start page's listener replaced any other";
    EXPECT_EQ(Loader().BossBattleEditData, BossBattleEditData::Instance());
}

TEST_F(LadderPage, AWaitingCompletionGiftIsOfferedAtEachShowingAndPaidOnce) {
    Open({1, 2}, {1, 2}, {1, 2});
    GiftWonModeInfo::Award(2, 3);
    // The award is of kind 2 and is paid into slot 1, so the amount before it is kept to measure
    // the gain of 3.
    const int normal = Data().Inventory.Treasures.at(1).num;
    Show();
    GetRewardBossBattlePopUp& claim = Page().ClaimPopup();
    ASSERT_TRUE(claim.Object().ActiveInHierarchy());
    EXPECT_EQ(claim.Count().Text(), "3");
    // Closing the popup without claiming must leave the gift waiting, so the next showing offers
    // it again.
    Ui().Announce->HideToBackToPrePage();
    Run(1);
    Show();
    ASSERT_TRUE(claim.Object().ActiveInHierarchy());
    claim.ClaimButton().Press();
    Run(1);
    EXPECT_EQ(Data().Inventory.Treasures.at(1).num, normal + 3);
    // Claiming clears the saved mark, which is why the third showing offers nothing and the count
    // stays at 3 more.
    EXPECT_FALSE(GiftWonModeInfo::Load().isWon);
    Show();
    EXPECT_FALSE(claim.Object().ActiveInHierarchy());
    EXPECT_EQ(Data().Inventory.Treasures.at(1).num, normal + 3);
}

} // namespace
