/*
 * Checks the text and reward helpers on their own, then drives the profile page in running menus
 * by pressing its buttons, letting time pass and reading what the labels, the balances and the
 * player's data say. The fixture adds the profile page, shows it and keeps a plain pointer to it.
 * Where a change has to last, a test calls KillAndLaunch and from then on reads only the player's
 * data and the settings, not the page from before. One share test also plays the part of the
 * screen drawer, since a share waits for its capture ticket.
 */
#include "data/cards/card_data.h"
#include "data/quests/quest_controller.h"
#include "engine/core/files.h"
#include "engine/render/screen_capture.h"
#include "engine/storage/data_folder.h"
#include "engine/widgets/input_field.h"
#include "framework/config/settings.h"
#include "hangar/profile/profile_cards.h"
#include "hangar/profile/profile_change_popup.h"
#include "hangar/profile/profile_gift_code_popup.h"
#include "hangar/profile/profile_page.h"
#include "hangar/profile/profile_panels.h"
#include "support/menus_test.h"

#include <filesystem>
#include <regex>

namespace {

class ProfileTest : public MenusTest {
protected:
    void SetUp() override {
        OpenMenus([](UIManager& ui) { ui.ProfilePage = AddPage<ProfilePage>(*ui.Pages); });
        page = dynamic_cast<ProfilePage*>(Ui().ProfilePage.Get());
        // By the time a test body starts the page has been shown and given time to settle, so a
        // new player already has a made-up name.
        page->ShowPage();
        Run(1);
    }

    static OfferSettings& Offers() { return Settings::Current().Offers; }
    // The amounts come back as a copy in the order gold, gem, fuel, so a snapshot taken before a
    // payment doesn't move with it.
    static std::array<int, 3> Balances() { return {Player().Gold(), Player().Gem(), Player().Fuel()}; }

    ProfilePage* page = nullptr;
};

TEST(GiftRewards, ReadsEachEntryThatItCanAndSkipsTheRest) {
    // The three texts are lists split at blanks and read side by side: entry n of each of them
    // makes one reward of kind, id and number.
    struct Case {
        const char *kinds, *numbers, *ids;
        std::vector<GiftReward> rewards;
    };
    // A skipped entry still uses up its place. In "Coin Bogus Box" with numbers "5 6 2" and ids "0
    // 0 1", Bogus takes the 6 with it, so Box gets number 2 and id 1. Kinds match in either case,
    // a kind without a number is dropped, "1x" is refused as a whole rather than read as 1, and
    // None pays nothing.
    const Case cases[] = {
        {"Coin Gem", "1000 50", "0 0", {{AllRewardType::Coin, 0, 1000}, {AllRewardType::Gem, 0, 50}}},
        {"coin FUEL", "7 3", "0 0", {{AllRewardType::Coin, 0, 7}, {AllRewardType::Fuel, 0, 3}}},
        {"Coin Bogus Box", "5 6 2", "0 0 1", {{AllRewardType::Coin, 0, 5}, {AllRewardType::Box, 1, 2}}},
        {"Coin Gem", "1000", "0 0", {{AllRewardType::Coin, 0, 1000}}},
        {"Coin Gem", "1x 20", "0 0", {{AllRewardType::Gem, 0, 20}}},
        {"None Coin", "5 5", "0 0", {{AllRewardType::Coin, 0, 5}}},
        {"", "5", "0", {}},
    };
    for (const Case& c : cases) {
        const OfferSettings offers{.GiftType = c.kinds, .Number = c.numbers, .GiftExtendId = c.ids};
        EXPECT_EQ(GiftRewards(offers), c.rewards) << c.kinds << " / " << c.numbers;
    }
    // Settings that were never filled in give no rewards either.
    EXPECT_TRUE(GiftRewards({}).empty());
}

TEST(ProfileTexts, NamesAndWinRates) {
    // The number is padded with zeros to four digits, so 42 becomes 0042 and 9999 just fills the
    // width.
    const std::pair<int, const char*> names[] = {
        {1, "VUNN#0001"}, {42, "VUNN#0042"}, {999, "VUNN#0999"}, {9999, "VUNN#9999"}};
    for (const auto& [number, name] : names)
        EXPECT_EQ(ProfilePlayerInforPanel::DefaultName(number), name);
    // No fights at all counts as a full rate, written without decimals, which also keeps a
    // division by zero out of the result. Otherwise the rate has two decimals: 1 win in 3 fights
    // gives 33.33.
    const std::tuple<int, int, const char*> rates[] = {{0, 0, "100 %"}, {1, 3, "33.33 %"}, {2, 2, "100.00 %"}};
    for (const auto& [win, fight, text] : rates)
        EXPECT_EQ(ProfileAircraftPanel::WinRate(win, fight), text);
}

// A code that the settings leave out, or leave empty, matches nothing, also an empty entry. The one that they name
// pays once, and again only when a new code replaces it.
TEST_F(ProfileTest, GiftCodePaysOnceAndOnlyForTheNamedCode) {
    // Unset and empty are tried apart because a plain comparison would let an empty entry equal an
    // empty code and pay out.
    for (const std::optional<std::string>& code : {std::optional<std::string>(), std::optional<std::string>("")}) {
        Offers() = {.GiftType = "Coin", .Number = "500", .Code = code, .GiftExtendId = "0"};
        for (const char* entry : {"", "welcome"})
            EXPECT_EQ(RedeemGiftCode(entry), GiftCodeResult::Wrong) << '"' << entry << '"';
    }
    const OfferSettings welcome{.GiftType = "Coin Gem", .Number = "1000 50", .Code = "welcome", .GiftExtendId = "0 0"};
    Offers() = welcome;
    const std::array before = Balances();
    // Codes are matched by exact case, unlike the kinds of reward.
    EXPECT_EQ(RedeemGiftCode("Welcome"), GiftCodeResult::Wrong);
    EXPECT_EQ(RedeemGiftCode("welcome"), GiftCodeResult::Granted);
    // Fuel isn't in the offer and must stay as it was. The same expected balances serve again
    // after the refused second tries.
    const std::array paid{before[0] + 1000, before[1] + 50, before[2]};
    EXPECT_EQ(Balances(), paid);
    EXPECT_EQ(RedeemGiftCode("welcome"), GiftCodeResult::AlreadyRedeemed);
    KillAndLaunch();
    // The offer is set again after the launch, so that a refusal can only come from the player's
    // saved record of the code.
    Offers() = welcome;
    EXPECT_EQ(RedeemGiftCode("welcome"), GiftCodeResult::AlreadyRedeemed);
    EXPECT_EQ(Balances(), paid);
    // Only the code changes here. The kinds and numbers stay, so the new code pays another 1000
    // gold on top of paid[0].
    Offers().Code = "spring";
    EXPECT_EQ(RedeemGiftCode("spring"), GiftCodeResult::Granted);
    EXPECT_EQ(Player().Gold(), paid[0] + 1000);
}

// Wrong codes walk through the messages and then repeat the last; the popup starts over when it opens again.
TEST_F(ProfileTest, GiftCodePopupTellsWhatBecameOfTheCode) {
    Offers() = {.GiftType = "Gem", .Number = "5", .Code = "welcome", .GiftExtendId = "0"};
    ProfileGiftCodePopup& popup = page->GiftCodePopup();
    popup.Show();
    // The messages must number at least one, since size() - 1 wraps round on an empty list and the
    // index would then run past its end.
    const std::vector<std::string> wrong = popup._lsNotifi;
    // Two more tries than there are messages show the repeat: with three messages the expected
    // indexes are 0, 1, 2, 2, 2.
    for (std::size_t attempt = 0; attempt < wrong.size() + 2; ++attempt) {
        popup.Field().SetText("nope");
        popup.OnEnterClick();
        EXPECT_EQ(popup.Notice(), wrong[std::min(attempt, wrong.size() - 1)]);
    }
    popup.Hide();
    popup.Show();
    EXPECT_EQ(popup.Notice(), "");
    EXPECT_EQ(popup.Field().Text(), "");
    popup.Field().SetText("welcome");
    popup.OnEnterClick();
    EXPECT_EQ(popup.Notice(), "Successful");
    // The field isn't filled again, so this answer also shows that the entry stays in it after a
    // success. An emptied field would count as a wrong code.
    popup.OnEnterClick();
    EXPECT_EQ(popup.Notice(), "This code has already been redeemed");
    popup.Field().SetText("nope");
    popup.OnEnterClick();
    // Neither the granted nor the repeated entry moves the walk through the messages on, so the
    // first wrong code since the reopening gets the first message.
    EXPECT_EQ(popup.Notice(), wrong[0]);
}

TEST_F(ProfileTest, NameIsMadeForANewPlayerAndKeptWithoutBlanks) {
    const std::string made = Player().PlayerProfile().Name;
    EXPECT_TRUE(std::regex_match(made, std::regex("VUNN#[0-9]{4}"))) << made;
    ProfilePlayerInforPanel& panel = page->PlayerPanel();
    // The order matters: the empty entry expects the name that the entry before it left. Blanks go
    // from the inside too, and the wide ideographic one counts as a blank. The last entry has 14
    // characters and is cut to 12, counted as characters and not as bytes.
    const std::pair<const char*, const char*> entries[] = {
        {" Ace  Pilot ", "AcePilot"},
        {"", "AcePilot"},
        {"星际　王牌", "星际王牌"},
        {"一二三四五六七八九十壹贰叁肆", "一二三四五六七八九十壹贰"},
    };
    for (const auto& [entry, kept] : entries) {
        panel.Rename(entry);
        EXPECT_EQ(Player().PlayerProfile().Name, kept) << entry;
        EXPECT_EQ(panel.NameField().Text(), kept);
    }
    // A single blank is not the same as an empty entry. An empty entry leaves the name alone,
    // while a blank is stripped to nothing and stored as an empty name, which GetInfor then
    // replaces with a made-up one.
    panel.Rename(" ");
    EXPECT_EQ(Player().PlayerProfile().Name, "");
    page->PlayerPanel().GetInfor();
    EXPECT_TRUE(std::regex_match(Player().PlayerProfile().Name, std::regex("VUNN#[0-9]{4}")));
}

// The ship list shows each owned ship's picture 150 wide, in the middle of its cell.
TEST_F(ProfileTest, TheShipListShowsEachOwnedShip150Wide) {
    // The purchase gives the list its second cell; without it at(1) below would throw.
    Aircraft().Buy(true, 1, true);
    ProfileChangePopup& popup = page->ChangePopup();
    popup.OpenChangeItem(ProfileChangeType::Ship);
    for (const int cell : {0, 1}) {
        const RectTransform& icon = popup.Items().at(cell)->Object().FindChild("Icon")->Get<RectTransform>();
        EXPECT_FLOAT_EQ(icon.Size().x, 150) << cell;
        EXPECT_EQ(icon.AnchoredPosition(), Vec2(0, 0)) << cell;
    }
}

TEST_F(ProfileTest, LockedAvatarCannotBeChosenUntilItsProgressArrives) {
    ProfileChangePopup& popup = page->ChangePopup();
    popup.OpenChangeItem(ProfileChangeType::Avatar);
    // This reference is read again after the popup has been opened a second time, so the popup has
    // to keep its cells from one opening to the next.
    ProfileChangeItem& locked = *popup.Items().at(3);
    ASSERT_TRUE(locked.IsLock);
    locked.OnPointerDown({});
    const SceneObject& bubble = *popup.Object().FindChild("Panel/DescriptFrame");
    EXPECT_TRUE(bubble.ActiveSelf()) << "a press on a locked avatar tells how to earn it";
    EXPECT_EQ(bubble.Position(), locked.Object().Position() + Vec2(0, 1));
    locked.OnPointerUp({});
    EXPECT_FALSE(bubble.ActiveSelf());
    // A press on a locked avatar leaves both the choice and the popup as they were, whereas a
    // valid choice closes the popup.
    locked.Object().Get<ButtonAnimation>().Press();
    EXPECT_EQ(Player().PlayerProfile().AvatarID, 0);
    EXPECT_TRUE(popup.IsOpen());

    QuestController::Instance().AddAvatarProgress(AvatarMissionType::DefeatBoss, 6, false);
    // The lock is checked after a new opening, once the progress has come in.
    popup.OpenChangeItem(ProfileChangeType::Avatar);
    EXPECT_FALSE(locked.IsLock);
    locked.Object().Get<ButtonAnimation>().Press();
    EXPECT_EQ(Player().PlayerProfile().AvatarID, 3);
    EXPECT_FALSE(popup.IsOpen());
    KillAndLaunch();
    EXPECT_EQ(Player().PlayerProfile().AvatarID, 3);
}

// The ribbon's gold chevrons reach 77 units in from each of its ends, as its art draws them.
TEST_F(ProfileTest, EveryTitleOfTheChooserIsWrittenBetweenTheChevronsOfItsRibbon) {
    // Both ends together take 154 units, so a ribbon 600 wide would leave 446 for the title.
    constexpr float ChevronReach = 77;
    ProfileChangePopup& popup = page->ChangePopup();
    const std::pair<std::function<void()>, const char*> choosers[] = {
        {[&popup] { popup.OpenChangeItem(ProfileChangeType::Avatar); }, "选择你的头像"},
        {[&popup] { popup.OpenChangeItem(ProfileChangeType::Ship); }, "选择你最喜欢的飞机"},
        {[&popup] { popup.OpenChangeCard(); }, "选择你最喜欢的装置"},
    };
    for (const auto& [open, title] : choosers) {
        open();
        Run(1);
        const Label& label = popup.Object().FindChild("Panel/Ribbon/Title")->Get<Label>();
        // The three choosers share one title label, so the text is checked first to be sure that
        // the right title is measured.
        ASSERT_EQ(label.Text(), title);
        const float ribbon = label.Object().Parent()->Get<RectTransform>().Size().x;
        EXPECT_LE(label.Layout().Size().x, ribbon - 2 * ChevronReach) << title;
        // The narrow box alone proves nothing, as text can run out of it; only both checks
        // together keep the words off the chevrons.
        EXPECT_FALSE(label.Overflows()) << title;
        EXPECT_GE(label.Layout().Size().y, 50) << title;
    }
}

// Every kind of card, in the chooser and in the slots, shows all of its effect within its frame.
TEST_F(ProfileTest, EveryCardShowsItsWholeEffectInTheChooserAndTheSlots) {
    const auto catalogue = CardData::Instance();
    const int kinds = int(catalogue->Cards.size());
    for (int index = 0; index < kinds; ++index) {
        // The effect is asked for with the same 9 that the card itself is given.
        PlayerCard card(index, 0, 9, catalogue->Cards[std::size_t(index)].GetEffect(9, true));
        // Each card is marked for one slot by its remainder: cards 0, 3 and 6 for the first, 1 and
        // 4 for the second, 2 and 5 for the third.
        card.IsFavorite = {index % 3 == 0, index % 3 == 1, index % 3 == 2};
        Data().Inventory.AddCard(card);
    }
    // The page was already shown before the cards were added, so it is shown again to pick them
    // up.
    page->ShowPage();
    page->ChangePopup().OpenChangeCard();
    Run(1);
    std::vector<const ProfileCard*> shown;
    for (const Handle<ProfileCardForChoose>& choice : page->ChangePopup().Cards())
        shown.push_back(choice.Get());
    for (const ProfileCard* slot :
         page->Object().FindChild("Body/Content/Cards/Slots")->FindAllInChildren<ProfileCard>())
        shown.push_back(slot);
    // An empty list would let the loop below pass without having looked at a single card.
    ASSERT_GE(shown.size(), std::size_t(kinds));
    for (const ProfileCard* card : shown) {
        const Label& effect = card->Object().FindChild("txtEffect")->Get<Label>();
        EXPECT_FALSE(effect.Overflows()) << card->Object().Path() << ": " << effect.Text();
    }
}

// The chooser's cards are the records of the moment, even after a resume has loaded new ones.
TEST_F(ProfileTest, FavouriteCardLandsOnTheLiveRecordAfterAResume) {
    Data().Inventory.AddCard(PlayerCard(0));
    Data().Inventory.AddCard(PlayerCard(5));
    // The cards are saved before the pause, since the resume loads the inventory again and would
    // otherwise not bring them back.
    Data().SaveInventory();
    page->ShowPage();
    PauseFor(60);
    Run(1);

    page->Object().FindChild("Body/Content/Cards/Slots/Card2")->Get<ButtonAnimation>().Press();
    ProfileChangePopup& popup = page->ChangePopup();
    // The chooser offers the inventory's cards and, when its index isn't negative, the one that
    // Player().Card() holds.
    ASSERT_EQ(popup.Cards().size(), Data().Inventory.Cards.size() + (Player().Card().Index >= 0 ? 1 : 0));
    // The last choice stands for the last inventory record, which is the one read back below.
    const int last = int(page->AllCards().size()) - 1;
    popup.Cards().at(last)->Object().Get<ButtonAnimation>().Press();
    // Slot names count from 1 and the flags from 0, so Card2 sets flag 1. A choice still tied to a
    // record from before the resume would leave this one unmarked.
    EXPECT_TRUE(Data().Inventory.Cards.back().IsFavorite[1]);
    EXPECT_FALSE(popup.IsOpen());
    KillAndLaunch();
    EXPECT_TRUE(Data().Inventory.Cards.back().IsFavorite[1]);
}

// With no one to draw the screen the share stops at once, and cleanly.
TEST_F(ProfileTest, ShareStopsCleanlyWhenTheCaptureFails) {
    // No ScreenCapture::Server exists in this test, which is what makes the capture fail.
    page->OnShareClick();
    Run(1);
    EXPECT_FALSE(page->Sharing());
    EXPECT_FALSE(page->Object().FindChild("ScreenshotMask")->ActiveSelf());
    EXPECT_FALSE(page->Object().FindChild("ShareCard")->ActiveSelf());
    EXPECT_FALSE(Shows("分享成功！"));
}

// An old picture is removed first, and the share goes on only once the new one is written.
TEST_F(ProfileTest, ShareWaitsForItsOwnPicture) {
    const std::string path = DataFolder::PathOf(ProfilePage::ShareFile);
    WriteFile(path, "old");
    // The server has to live until the end of the test: while it exists, a capture waits for
    // someone to take it instead of failing.
    const ScreenCapture::Server server;
    page->OnShareClick();
    // This is checked before any time passes, so the old picture goes within the click itself and
    // can't be taken for the new one.
    EXPECT_FALSE(std::filesystem::exists(path));
    Run(2);
    EXPECT_TRUE(page->Sharing());
    EXPECT_TRUE(page->Object().FindChild("ShareCard")->ActiveSelf());
    EXPECT_FALSE(Shows("分享成功！"));

    // The test draws in the server's place. The file is written before its ticket says so, because
    // the page goes on as soon as it sees Written.
    for (const std::shared_ptr<ScreenCapture::Ticket>& ticket : ScreenCapture::TakeWaiting()) {
        WriteFile(ticket->Path, "new");
        ticket->Progress = ScreenCapture::State::Written;
    }
    Run(0.2f);
    // The mask outlasts the capture for a short while, and it takes the longer run below for the
    // share to finish.
    EXPECT_TRUE(page->Object().FindChild("ScreenshotMask")->ActiveSelf());
    Run(3);
    EXPECT_FALSE(page->Sharing());
    EXPECT_FALSE(page->Object().FindChild("ShareCard")->ActiveSelf());
    EXPECT_TRUE(Shows("分享成功！"));
}

} // namespace
