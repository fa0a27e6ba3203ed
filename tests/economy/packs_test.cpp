/*
 * Opens the pack popup for its different events and checks which panel it shows, when a video pack
 * can be claimed and what a claim grants. The requested panel is kept in a static event that
 * outlives the popup itself, so much of the behaviour here concerns when that event is set, kept
 * and cleared: on close, on a refused back during the opening animation, and on a reload of the
 * menus. Claims are stored per pack, so panels that offer the same pack agree.
 */
#include "data/game_data.h"
#include "data/saved_record.h"
#include "economy/packs/pack_popup.h"
#include "support/menus_test.h"
#include "ui/messages/popup_announce.h"

namespace {

using PackEvent = PackBtn::PackEvent;

class PacksTest : public MenusTest {
protected:
    void SetUp() override {
        // The event is static and would otherwise carry the panel of an earlier test into this
        // one.
        PackPopup::currentEvent = PackEvent::None;
        OpenMenus([](UIManager& ui) { ui.PackPopup = AddPage<PackPopup>(*ui.Popups); });
        popup = UIManager::Find<PackPopup>();
    }

    void Open(PackEvent event) {
        popup->ShowPack(event);
        Run(1);
    }
    void Close() {
        popup->HideToBackToPrePage();
        Run(1);
    }
    /// The panel that shows, or "" for none.
    std::string Panel() const {
        // ActiveInHierarchy takes the parents into account, so a panel that is still switched on
        // inside a hidden popup doesn't count.
        for (const char* name : {"UsaPack", "Pack4", "Pack5"})
            if (popup->Object().FindChild(fmt::format("Panel/{}", name))->ActiveInHierarchy())
                return name;
        return "";
    }
    // The panel may be a longer path: "UsaPack/Video100" leads to the Claim object inside that
    // box, and the button's name ends in the name of the pack's type.
    ButtonAnimation& Claim(const char* panel, PackType type) const {
        return popup->Object()
            .FindChild(fmt::format("Panel/{}/Claim/Claim{}", panel, EnumName(type)))
            ->Get<ButtonAnimation>();
    }
    static std::string Caption(const ButtonAnimation& button) {
        return button.Object().FindChild("Text")->Get<Label>().Text();
    }
    // A reference into the live ship list, so a later call sees what the claims have changed.
    static const ShipDataInfor& Seraph() { return GameData::Instance().CurrentAircraftData.List(true).at(5); }

    PackPopup* popup = nullptr;
};

TEST_F(PacksTest, VideoPacksUnlockAtTheirCountAndPayOnce) {
    struct Case {
        int videos;
        bool claimable100, claimable200;
        const char *text100, *text200;
    };
    // The caption shows the full count even beyond the goal, as in "200/100", while the button
    // depends only on the goal having been reached.
    for (const Case& c : {Case{99, false, false, "99/100", "99/200"}, Case{100, true, false, "100/100", "100/200"},
                          Case{200, true, true, "200/100", "200/200"}}) {
        // Written before the popup opens, so that the panel is painted from the new count.
        Saved::WriteInt("PlayVideosCount", c.videos);
        Open(PackEvent::USA);
        ButtonAnimation& pack100 = Claim("UsaPack/Video100", PackType::Pack100Videos);
        ButtonAnimation& pack200 = Claim("UsaPack/Video200", PackType::Pack200Videos);
        EXPECT_EQ(pack100.Interactable(), c.claimable100) << c.videos;
        EXPECT_EQ(pack200.Interactable(), c.claimable200) << c.videos;
        EXPECT_EQ(Caption(pack100), c.text100);
        EXPECT_EQ(Caption(pack200), c.text200);
        Close();
    }

    ASSERT_EQ(Seraph().Level, -1);
    const int parts = Seraph().EvolveItemNum;
    Open(PackEvent::USA);
    // The handlers are called directly, past the state of the buttons, so the second round proves
    // that the claim itself refuses to pay again. The 110 parts are what both packs give together,
    // once.
    for (int i = 0; i < 2; ++i) {
        popup->Object().FindChild("Panel/UsaPack/Video100/Claim")->Get<PackBtnSet>().OnBuyClick();
        popup->Object().FindChild("Panel/UsaPack/Video200/Claim")->Get<PackBtnSet>().OnBuyClick();
    }
    EXPECT_GE(Seraph().Level, 0);
    EXPECT_EQ(Seraph().EvolveItemNum, parts + 110);
    EXPECT_TRUE(PackBtnSet::Complete(PackType::Pack100Videos));
    EXPECT_TRUE(PackBtnSet::Complete(PackType::Pack200Videos));
    // A claim grants and repaints, and announces nothing.
    EXPECT_FALSE(Ui().Announce->IsShown());
    Close();

    // The starter panel's copy of the same pack reads the same stored claim.
    Open(PackEvent::StarterPack4);
    // The stored count is still 200, so the pack is closed here because it was claimed and not for
    // want of videos.
    EXPECT_FALSE(Claim("Pack4", PackType::Pack100Videos).Interactable());
    EXPECT_TRUE(popup->Object().FindChild("Panel/Pack4/Claim/Sold")->ActiveSelf());
}

TEST_F(PacksTest, PanelFollowsTheLastOpened) {
    struct Step {
        PackEvent open;
        const char* shown;
        bool closeAfter;
    };
    // The third step asks for Pack4 while Pack5 is still open, and Pack5 stays. Once that is
    // closed the event is cleared, and the same request shows Pack4.
    for (const Step& step :
         {Step{PackEvent::StarterPack4, "Pack4", true}, Step{PackEvent::StarterPack5, "Pack5", false},
          Step{PackEvent::StarterPack4, "Pack5", true}, Step{PackEvent::StarterPack4, "Pack4", true},
          Step{PackEvent::USA, "UsaPack", true}}) {
        Open(step.open);
        EXPECT_EQ(Panel(), step.shown) << EnumName(step.open);
        if (step.closeAfter) {
            Close();
            EXPECT_EQ(PackPopup::currentEvent, PackEvent::None);
            EXPECT_EQ(Panel(), "");
        }
    }
}

TEST_F(PacksTest, BackWhileItPopsInKeepsItsPanel) {
    // No time runs after this call, so the popup is still animating and holds the click lock when
    // back is asked for.
    popup->ShowPack(PackEvent::StarterPack5);
    const bool animating = UIManager::IsLockClick;
    ASSERT_TRUE(animating);
    popup->HideToBackToPrePage();
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(Panel(), "Pack5");
    EXPECT_EQ(PackPopup::currentEvent, PackEvent::StarterPack5);
    Run(1);
    Close();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(Panel(), "");
}

TEST_F(PacksTest, OwnedStarterPack4ClosesItself) {
    // Marks the pack as bought by putting its key in the player's list, without a purchase.
    GameData::Instance().PlayerInfo.BoughtIapPacks.push_back(PackData::Instance()->Find(PackType::StarterPack4)->Key);
    Open(PackEvent::StarterPack4);
    EXPECT_FALSE(popup->IsShown());
    // A popup that closes itself must also release the click lock, or the next taps would go
    // nowhere.
    EXPECT_FALSE(UIManager::IsLockClick);
    Open(PackEvent::StarterPack5);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(Panel(), "Pack5");
}

TEST_F(PacksTest, ABattlesReturnShowsTheSamePanelOnce) {
    Open(PackEvent::StarterPack5);
    ASSERT_EQ(Stack().front(), "PackPopup");
    Scene::Load(SceneName::Menus);
    Run(2);
    // The load builds the menus anew, so the pointer from before it must be replaced before it is
    // used.
    popup = UIManager::Find<PackPopup>();
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(Panel(), "Pack5");
    // The event is used up by the return although its panel is still showing, unlike after a
    // normal open, where it lasts until the close.
    EXPECT_EQ(PackPopup::currentEvent, PackEvent::None);
    // Forgotten, so the starter pack 4 button shows its own pack again.
    Close();
    Open(PackEvent::StarterPack4);
    EXPECT_EQ(Panel(), "Pack4");
}

} // namespace
