// A save or settings file that can't be read, and a disk that takes no more: the player is told in the message popup,
// once, and loses nothing else.
#include "data/saved_record.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "framework/prefs/sercure_player_prefs.h"
#include "support/full_disk.h"
#include "support/menus_test.h"
#include "ui/messages/popup_announce.h"

using testing::HasSubstr;

namespace {

using Folder = const std::string&;

std::string SavePath(Folder folder) {
    return folder + "/save.db";
}

// Cuts the save to its first `share`: 0.5 of 40,000 bytes keeps 20,000. The file must exist, as
// value() throws otherwise, and it is read whole before it is overwritten.
void ResizeSave(Folder folder, double share) {
    const std::string whole = ReadFile(SavePath(folder)).value();
    WriteFile(SavePath(folder), whole.substr(0, std::size_t(double(whole.size()) * share)));
}

void WriteSettings(Folder folder, const std::string& text) {
    WriteFile(folder + "/settings.json", text);
}

// The count is also the seed, so a given length yields the same bytes on every run and a failure
// can be repeated.
std::string RandomBytes(int count) {
    RandomSource random(count);
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += char(random.Range(0, 256));
    return bytes;
}

class SaveTroubles : public MenusTest {
protected:
    /// The texts of the message popup, while it shows.
    static std::string Told() {
        std::string told;
        if (Ui().Announce->IsShown())
            for (const Label* label : Ui().Announce->Object().FindAllInChildren<Label>(SceneObject::Among::Active))
                told += label->Text() + "|";
        return told;
    }

    // Loads the scene as OpenMenus registered it, so that must have been called first in the same
    // run.
    void ReopenMenus() {
        Scene::Load(SceneName::Menus);
        Run(2);
    }

    void CloseMessages() {
        // Closing a message may bring up another that waits, hence the loop. The limit of five
        // keeps a popup that won't close from hanging the test.
        for (int i = 0; i < 5 && Ui().Announce->IsShown(); ++i) {
            Ui().Announce->HideToBackToPrePage();
            Run(1);
        }
    }
};

TEST_F(SaveTroubles, EachDamagedFileIsToldOfOnceAndCostsNothingElse) {
    // What the damage may cost. Settings and Nothing both leave the player's gold and candies as
    // they were saved.
    enum class Lost { Nothing, Save, Player, Settings };
    const struct Case {
        std::string name;
        std::function<void(Folder)> damage;
        std::string message;
        Lost lost;
    } cases[] = {
        {"a truncated save", [](Folder at) { ResizeSave(at, 0.5); }, "存档文件已损坏", Lost::Save},
        {"a zeroed save", [](Folder at) { WriteFile(SavePath(at), std::string(ReadFile(SavePath(at))->size(), '\0')); },
         "存档文件已损坏", Lost::Save},
        {"a save of random bytes", [](Folder at) { WriteFile(SavePath(at), RandomBytes(40'000)); }, "存档文件已损坏",
         Lost::Save},
        {"a record of the wrong type", [](Folder) { SercurePlayerPrefs::SetInt("_playerData", 5); },
         "部分存档数据已损坏", Lost::Player},
        {"a record that is not JSON", [](Folder) { Saved::WriteText("_playerData", "{\"_gold\":"); },
         "部分存档数据已损坏", Lost::Player},
        {"a record of an older version", [](Folder) { Saved::WriteText("_playerData", R"({"_gold":4321})"); }, "",
         Lost::Nothing},
        {"truncated settings", [](Folder at) { WriteSettings(at, R"({"Publisher": {"GameId": "12)"); }, "settings.json",
         Lost::Settings},
        {"settings of random bytes", [](Folder at) { WriteSettings(at, RandomBytes(300)); }, "settings.json",
         Lost::Settings},
        {"settings of the wrong type", [](Folder at) { WriteSettings(at, R"({"Publisher": 5})"); }, "settings.json",
         Lost::Settings},
    };
    for (const Case& trouble : cases) {
        SCOPED_TRACE(trouble.name);
        UseDataFolder();
        Launch();
        Player().SetGold(4321);
        Data().Inventory.Candies = 55;
        Data().Inventory.SaveData();
        Data().SavePlayerInfo();
        Step();
        // Records are damaged through the running game's own storage, so that has to happen before
        // the runtime is reset. Whole files are damaged between the reset and the next start, when
        // the old runtime can no longer write over the damage.
        const bool whileRunning = trouble.lost == Lost::Player || trouble.lost == Lost::Nothing;
        if (whileRunning) {
            trouble.damage(options.dataFolder);
            Step();
        }
        runtime.reset();
        if (!whileRunning)
            trouble.damage(options.dataFolder);
        runtime.emplace(options);
        Launch();
        OpenMenus();

        const std::string told = Told();
        if (trouble.message.empty())
            EXPECT_FALSE(Ui().Announce->IsShown()) << told;
        else
            EXPECT_THAT(told, HasSubstr(trouble.message));
        // Gold falls back to 1000 when the player's record or the whole save is lost. Candies are
        // a record of their own, so they drop to 0 with the whole save but stay at 55 when just
        // the player's record is damaged.
        EXPECT_EQ(Player().Gold(), trouble.lost == Lost::Save || trouble.lost == Lost::Player ? 1000 : 4321);
        EXPECT_EQ(Data().Inventory.Candies, trouble.lost == Lost::Save ? 0 : 55);
        TakeErrors();

        // Once in a run, though the menus are built again after every battle.
        CloseMessages();
        ReopenMenus();
        EXPECT_FALSE(Ui().Announce->IsShown()) << Told();
    }
}

TEST_F(SaveTroubles, AFullDiskIsToldOfAndTheOlderSaveStandsUntilItHasRoom) {
    OpenMenus();
    Player().SetGold(500);
    Data().SavePlayerInfo();
    Step();
    {
        // The disk is full for as long as this object lives, so the end of the block is what gives
        // the room back.
        const FullDisk full;
        Player().SetGold(800);
        Data().SavePlayerInfo();
        // Adds 200,000 bytes to what must be written, far more than the changed gold alone would
        // need.
        Preferences::SetString("ballast", RandomBytes(200'000));
        Run(1);
        EXPECT_THAT(Told(), HasSubstr("无法保存进度"));
        EXPECT_EQ(TakeErrors().size(), 1);
        CloseMessages();
        // The disk is still full during these 3 s, and the player must not hear of it a second
        // time.
        Run(3);
        EXPECT_FALSE(Ui().Announce->IsShown()) << "told again";
    }
    // Nothing is set or saved again after the block, so the write that failed has to be repeated
    // by the game itself.
    Run(1);
    EXPECT_THAT(Told(), HasSubstr("进度已重新保存"));
    // A kill leaves just what has reached the disk: 800 proves the repeated write, where 500 would
    // be the older save.
    KillAndLaunch();
    EXPECT_EQ(Player().Gold(), 800);
}

} // namespace
