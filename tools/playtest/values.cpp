/*
 * Gives a playtest named figures of the running game to read and, for many of them, to set, all
 * passed as text. ReadValue and SetValue split a name such as "chests:2" in Lookup, find its entry
 * in one table and hand the part after the colon to that entry's callables. The table holds
 * functions and not figures, so a read looks at the game's singletons as they stand at that
 * moment. Most entries are built by ReadOnly or Settable, which turn plain numeric functions into
 * textual ones; a setter built by Settable also saves the player info. Trouble with a name or a
 * number is thrown as a Failure.
 */
#include "playtest/values.h"

#include "battle/bullet_pools.h"
#include "battle/enemies/spawning/enemy_pool.h"
#include "battle/flow/halloween_mode_controller.h"
#include "battle/game_config.h"
#include "bosses/frame/boss.h"
#include "data/cards/card_data.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/levels/level_service.h"
#include "data/modes/ladder/boss_battle_records.h"
#include "data/quests/quest_controller.h"
#include "data/saved_record.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "platform/sound/sound_controller.h"
#include "player/aircraft/player_controller.h"
#include "player/aircraft/player_movement.h"
#include "playtest/driver.h"
#include "playtest/on_screen.h"
#include "screens/battle/endgame/popup_endgame.h"
#include "ui/pages/loading.h"
#include "ui/pages/page_stack.h"
#include "ui/pages/ui_manager.h"
#include "ui/tutorial/tutorial_controller.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <numeric>

namespace {

using Text = const std::string&;

// An entry of the table. `read` is filled in for each entry, while `set` stays empty for a figure
// that can only be read, and SetValue tests for that before it calls. Both get the text after the
// colon, which is empty when the name has none.
struct Value {
    std::function<std::string(Driver&, Text argument)> read;
    std::function<void(Text argument, Text value)> set;
};

// Cuts the fraction off toward zero: "2.9" becomes 2 and "-1.5" becomes -1. An empty word throws,
// so a value that needs an index fails with a Failure when its name is given without one.
int ToInt(Text word) {
    return int(ToNumber(word));
}

/// `read` takes nothing, or the argument as an index.
template <class Read>
Value ReadOnly(Read read) {
    // The signature of `read` decides, while compiling, whether the argument counts. A function
    // without parameters ignores it, so "gold:7" reads the same as "gold". fmt writes a bool as
    // "true" or "false"; entries that should read as 1 or 0 cast to int first.
    return {[read](Driver&, [[maybe_unused]] Text argument) {
        if constexpr (std::is_invocable_v<Read>)
            return fmt::format("{}", read());
        else
            return fmt::format("{}", read(ToInt(argument)));
    }};
}

/// `set` takes a number, after the argument as an index if `read` takes that.
template <class Read, class Set>
Value Settable(Read read, Set set) {
    // Reading works just as in ReadOnly. The shape of `read` also fixes that of `set`: if `read`
    // takes an index, `set` must take the index and then the number, otherwise the number alone. A
    // pair that doesn't match won't compile.
    Value value = ReadOnly(read);
    value.set = [set]([[maybe_unused]] Text argument, Text word) {
        if constexpr (std::is_invocable_v<Read>)
            set(ToInt(word));
        else
            set(ToInt(argument), ToInt(word));
        // Runs after the setter has returned, so a setter that throws leaves this save undone.
        // Setters whose figures live in a record of their own save that record themselves, before
        // this.
        GameData::Instance().SavePlayerInfo();
    };
    return value;
}

PlayerInfo& Player() {
    return GameData::Instance().PlayerInfo;
}

// Follows the instance pointer as it stands, so the values built on it, such as "alive" or
// "bullet-level", are for times when an aircraft exists.
PlayerController& Aircraft() {
    return *PlayerController::Instance;
}

// Takes a getter and a setter of PlayerInfo as member pointers. Player() is called anew within
// each lambda, so the table, built once, keeps no reference to a player.
Value OfPlayer(int (PlayerInfo::*read)() const, void (PlayerInfo::*set)(int)) {
    return Settable([read] { return (Player().*read)(); }, [set](int value) { (Player().*set)(value); });
}

// `field` picks the figure and `isShip` the list: "drone-parts:0" is EvolveItemNum of the first
// entry in the list for drones.
Value OfCraft(bool isShip, int ShipDataInfor::*field) {
    const auto of = [=](int index) -> int& {
        return GameData::Instance().CurrentAircraftData.List(isShip).at(index).*field;
    };
    // `of` returns a reference, so the same lambda serves for reading and as the target of the
    // assignment. Were its return type left out, it would hand back a copy and the setter could
    // not write.
    return Settable(of, [of](int index, int value) { of(index) = value; });
}

/// Levels the equipped ship and drone together, evolved as far as their level needs, to the least power of at least
/// `wanted`: a player who just meets a level.
void MatchPower(int wanted) {
    GameData& data = GameData::Instance();
    const PlayerInfo& player = data.PlayerInfo;
    // Pointers into the game's own lists, so that the loop changes the real craft. They stay good
    // because nothing here adds to or removes from those lists.
    std::vector<ShipDataInfor*> crafts = {&data.CurrentAircraftData.List(true).at(player.IndexShip())};
    // A negative index means that no drone is equipped; then the ship is levelled alone.
    if (player.IndexDrone() >= 0)
        crafts.push_back(&data.CurrentAircraftData.List(false).at(player.IndexDrone()));
    constexpr int TopLevel = 150, LevelsPerRank = 30, TopRank = 5;
    for (int level = 1; level <= TopLevel; ++level) {
        for (ShipDataInfor* craft : crafts) {
            craft->Level = level;
            // The division drops the remainder, so the rank rises on every thirtieth level: level
            // 29 gives rank 1, level 30 gives 2, and level 120 gives 5. Level 150 would give 6,
            // which the cap brings back to 5.
            craft->Rank = std::min(level / LevelsPerRank + 1, TopRank);
        }
        // The game works out the power from the craft just changed, so level and rank must both be
        // written before this question. The search climbs from level 1 and stops at the first
        // level that is enough, which can also lower a craft that was stronger before.
        if (data.GetPlayerCp() >= float(wanted))
            return;
    }
    // By now the craft stand at level 150 and rank 5 in memory and are not put back. The exception
    // also passes by the save in Settable.
    throw Failure(fmt::format("no level of the craft reaches the power {}", wanted));
}

// The number is ignored: setting "tutorial-done" to 0 marks the tutorials done just as 1 does. The
// loop includes UnlockBossBattle, so a key added after it in the enum would not be marked, while
// reading the value asks for EndTutorialLvl alone.
void SkipTutorials(int /*done*/) {
    for (int key = 0; key <= int(TutorialKey::UnlockBossBattle); ++key)
        TutorialController::Instance().MarkDone(TutorialKey(key), true);
}

/// A figure of the endless record, saved when it is set.
Value OfEndless(int EndlessInfor::*field) {
    // Player() and its endless record are fetched at each call, and only the member pointer is
    // captured.
    return Settable([field] { return Player().PLayerEndlessInfor().*field; },
                    [field](int value) {
                        Player().PLayerEndlessInfor().*field = value;
                        Player().SaveData();
                    });
}

/// A figure of the endless run in hand, saved when it is set.
Value OfRun(int& (*field)(BackupData&)) {
    // Takes a function and not a member pointer, so that an element such as EndlessReward.at(0)
    // can be a figure too. The lambdas passed in must spell out `-> int&`: without it they would
    // return a copy and no longer convert to this type.
    return Settable([field] { return field(GameData::Instance().BackupData); },
                    [field](int value) {
                        field(GameData::Instance().BackupData) = value;
                        GameData::Instance().BackupData.SaveData();
                    });
}

BlackMarketSlotData& Market() {
    return GameData::Instance().BlackMarketSlotData;
}

/// Puts that offer in the slot, for the page to show when it is next shown.
void PinMarketOffer(int slot, int offer) {
    // Only the slot's offer is written here; whether the slot is sold or unlocked, and its count
    // of videos, are left as they were.
    Market().SlotInforId.at(slot) = offer;
    Market().SaveData();
}

void EquipCard(int index) {
    Player().SetCard(PlayerCard(index));
    // The reroll is done on the card that the player now holds. The other setters here that change
    // a card's index or level follow the change with a reroll as well, and a new one should keep
    // to that.
    Player().Card().Reroll();
}

DailyChallengeInfor& Challenge(int index) {
    return GameData::Instance().DailyChallengeSaver.DailyInfor.at(index);
}

PlayerTreasure& Chests(int kind) {
    return GameData::Instance().Inventory.Treasures.at(std::size_t(kind));
}

// The order of the names is the contract here: the index picks from BackupCurrency in Owed and
// from the array in Balance, so "gems" is 1 in both. Changing the order means changing it
// everywhere. An empty argument, as in plain "owed", is refused like an unknown name.
int CurrencyIndex(const std::string& currency) {
    const std::array<std::string, 3> names{"gold", "gems", "fuel"};
    const auto found = std::ranges::find(names, currency);
    if (found == names.end())
        throw Failure(fmt::format("\"{}\" is not gold, gems or fuel", currency));
    return int(found - names.begin());
}

int Owed(const std::string& currency) {
    return GameData::Instance().BackupData.BackupCurrency.at(std::size_t(CurrencyIndex(currency)));
}

int Balance(const std::string& currency) {
    // Listed in the same order as the names in CurrencyIndex. "purse" adds Owed for the same
    // currency to the balance chosen here.
    const std::array balances{Player().Gold(), Player().Gem(), Player().Fuel()};
    return balances.at(std::size_t(CurrencyIndex(currency)));
}

/// Fills the inventory with `count` cards, of every kind and grade in turn, each at a level of its own.
void FillInventory(int count) {
    const auto table = CardData::Instance();
    std::vector<PlayerCard>& cards = GameData::Instance().Inventory.Cards;
    // The old cards go first, so a count of 0 empties the inventory. The equipped card is held
    // elsewhere and is not touched.
    cards.clear();
    for (int i = 0; i < count; ++i) {
        // Walks the catalogue three rows at a time and wraps round at its end: with ten rows, the
        // cards would be of rows 0, 3, 6, 9, 2 and so on. Nothing is random in the choice, so the
        // same count gives the same rows and levels.
        PlayerCard card(i * 3 % int(table->Cards.size()));
        // Stored levels count from 0, and the remainder keeps them below CardLevelCount. If that
        // were 10, the first cards would get 0, 7, 4 and 1. The level is set before the reroll.
        card.Level = i * 7 % CardLevelCount;
        card.Reroll();
        cards.push_back(card);
    }
}

/// Puts a fresh card of catalogue row `index` at this place of the inventory, which grows to it with blank cards.
void PutCard(int slot, int index) {
    std::vector<PlayerCard>& cards = GameData::Instance().Inventory.Cards;
    // Grows until `slot` is a valid index: for slot 2 in an inventory of one card it adds two, and
    // the second of these is then replaced below. The signed size keeps the comparison right for a
    // negative slot, which skips the loop and is then refused by at().
    while (std::ssize(cards) <= slot)
        cards.emplace_back(0).Reroll();
    cards.at(std::size_t(slot)) = PlayerCard(index);
    cards.at(std::size_t(slot)).Reroll();
}

/// The shown level of the card at this place of the inventory, -1 for the equipped one; 0 when there is none.
int ShownCardLevel(int slot) {
    const std::vector<PlayerCard>& cards = GameData::Instance().Inventory.Cards;
    // Asked before the bounds check, as -1 is no index of the inventory. "card-level" reads
    // through this branch.
    if (slot == -1)
        return Player().Card().Level + 1;
    // A stored level of 4 is shown as 5. As stored levels start at 0, a shown 0 is free to mean
    // that there is no card.
    return HasIndex(cards, slot) ? cards[std::size_t(slot)].Level + 1 : 0;
}

/// The catalogue row of the card that holds this favourite slot, or -1.
int FavoriteCard(int slot) {
    // The equipped card comes first, so it wins if a card in the inventory claims the same slot.
    // The pointers hold because the inventory doesn't change during the search.
    std::vector<const PlayerCard*> cards{&Player().Card()};
    for (const PlayerCard& card : GameData::Instance().Inventory.Cards)
        cards.push_back(&card);
    // A negative Index marks a card that is no catalogue row, and such a card is passed over. The
    // bounds check comes before the flag is read, since a card's list of favourite slots may be
    // shorter than the slot asked for.
    for (const PlayerCard* card : cards)
        if (card->Index >= 0 && HasIndex(card->IsFavorite, slot) && card->IsFavorite[slot])
            return card->Index;
    return -1;
}

template <class T>
int Spawned() {
    // The pool writes into the list it is given, so a fresh one is passed for each count. The pool
    // must exist, as its instance is followed at once.
    std::vector<PoolBehaviour*> all;
    return int(T::Instance()->Pool.GetAllSpawnedAsList(all).size());
}

/// The boss that is fighting, if any: the first spawned that is still alive.
const Boss* FightingBoss() {
    std::vector<PoolBehaviour*> all;
    // Without a pool there is no boss, so "boss" and "boss-hp" read 0 and do not fail outside a
    // battle.
    if (!EnemyPool::Instance())
        return nullptr;
    // A boss may still count as spawned when its health is gone, hence the test of CurHp. Other
    // enemies from the same pool have no Boss component and are skipped.
    for (const PoolBehaviour* spawned : EnemyPool::Instance()->Pool.GetAllSpawnedAsList(all))
        if (const auto* boss = spawned->Object().Find<Boss>(); boss && boss->EnemyBase->CurHp > 0)
            return boss;
    return nullptr;
}

/// Sums up where everything solid is, so that two games can be compared.
std::size_t Fingerprint() {
    // The score goes in front, so games with equal positions but different scores differ. The
    // order in which the colliders are listed matters too: the same places in another order give
    // another text.
    std::string places = std::to_string(GamePlayState::Instance().InGameScore);
    for (const Collider* collider : Collider::AllEnabled())
        places += fmt::format(" {},{}", collider->Position().x, collider->Position().y);
    // std::hash promises equal results for equal text only within one run of a program. Comparing
    // figures across runs leans on the standard library in use, so compare those from the same
    // build.
    return std::hash<std::string>()(places);
}

std::string DrawCalls(Driver& driver, Text) {
    // Draws a frame first, so that the count is of the screen as it is now. Reading this value is
    // therefore not free of effects, unlike a plain look at a field.
    driver.GetDisplay().Render();
    return std::to_string(driver.GetDisplay().Stats().drawCalls);
}

/// What shot the aircraft down each time in the battles that the autopilot flew, or "-".
std::string KilledBy(Driver& driver, Text) {
    const Autopilot* pilot = driver.Pilot();
    // Covers both a driver that has no autopilot and an autopilot that has not lost an aircraft.
    if (!pilot || pilot->Deaths().empty())
        return "-";
    std::vector<std::string_view> names;
    // Names stay in the order of the recorded deaths and are not merged, so the same killer twice
    // appears twice, parted by a comma.
    for (const Autopilot::Killer killer : pilot->Deaths())
        names.push_back(Autopilot::NameOf(killer));
    return fmt::format("{}", fmt::join(names, ","));
}

std::string LabelText(Driver&, Text path) {
    return TextOn(path);
}

/// The skin of the first skeleton that is shown there.
std::string SkinShown(Driver&, Text path) {
    // Looks through active children only, so a hidden skeleton under a visible object doesn't
    // count. An object without a skeleton passes the search on to the next match; with none at all
    // the answer is empty text.
    for (const SceneObject* object : FindOnScreen(path))
        if (const auto* skeleton = object->FindInChildren<Skeleton>(SceneObject::Among::Active))
            return std::string(skeleton->Skin());
    return "";
}

// Counts the sounds whose clip name equals `clip` exactly; a name that was never played gives 0
// and no error.
std::string TimesPlayed(Driver&, Text clip) {
    return std::to_string(std::ranges::count(Audio::Played(), clip, &PlayedSound::Clip));
}

// Built on the first call and kept until the program ends, which lets Lookup hand out references
// into it. Some setters are triggers and not assignments: "alive" hits the player and "super"
// starts the super state, whatever the number. That number must still be given and readable,
// because Settable converts it first.
const std::map<std::string, Value>& Values() {
    static const std::map<std::string, Value> values = {
        {"scene", ReadOnly(Scene::Name)},
        {"time-scale", ReadOnly(Time::Scale)},
        {"shown", {[](Driver&, Text what) { return std::to_string(FindOnScreen(what).size()); }}},
        {"text", {LabelText}},
        {"skin", {SkinShown}},
        {"logged", {[](Driver& driver, Text text) { return std::to_string(driver.TimesLogged(text)); }}},
        {"played", {TimesPlayed}},
        {"draw-calls", {DrawCalls}},

        {"pages", ReadOnly([] { return fmt::format("{}", fmt::join(*UIManagerStatic::PagesName, " ")); })},
        {"quit", ReadOnly(Runtime::QuitRequested)},
        {"click-lock", ReadOnly([] { return *UIManager::IsLockClick; })},
        {"chosen-level", ReadOnly([] { return GamePlayState::Instance().CurrentLevelSelect + 1; })},
        // The map's length. Set it after `start`, while the splash shows.
        {"levels", Settable([] { return GameConfig::Instance().NumLevelOfGame; },
                            [](int count) { GameConfig::Instance().NumLevelOfGame = count; })},

        // The save
        {"tutorial-done",
         Settable([] { return TutorialController::Instance().CheckHasKey(TutorialKey::EndTutorialLvl); },
                  SkipTutorials)},
        {"gold", OfPlayer(&PlayerInfo::Gold, &PlayerInfo::SetGold)},
        {"gems", OfPlayer(&PlayerInfo::Gem, &PlayerInfo::SetGem)},
        {"fuel", OfPlayer(&PlayerInfo::Fuel, &PlayerInfo::SetFuel)},
        {"vip", ReadOnly([] { return int(Player().PlayerProfile().IsVip); })},
        {"name", ReadOnly([] { return Player().PlayerProfile().Name; })},
        {"avatar", ReadOnly([] { return Player().PlayerProfile().AvatarID; })},
        {"favorite-ship", ReadOnly([] { return Player().PlayerProfile().FavoriteShipID; })},
        {"favorite-card", ReadOnly(FavoriteCard)},
        {"cleared", OfPlayer(&PlayerInfo::CurrentLevel, &PlayerInfo::SetCurrentLevel)},
        {"ship", OfPlayer(&PlayerInfo::IndexShip, &PlayerInfo::SetIndexShip)},
        {"drone", OfPlayer(&PlayerInfo::IndexDrone, &PlayerInfo::SetIndexDrone)},
        {"ship-level", OfCraft(true, &ShipDataInfor::Level)},
        {"ship-rank", OfCraft(true, &ShipDataInfor::Rank)},
        {"drone-level", OfCraft(false, &ShipDataInfor::Level)},
        {"drone-rank", OfCraft(false, &ShipDataInfor::Rank)},
        {"ship-parts", OfCraft(true, &ShipDataInfor::EvolveItemNum)},
        {"drone-parts", OfCraft(false, &ShipDataInfor::EvolveItemNum)},
        {"power", Settable([] { return int(GameData::Instance().GetPlayerCp()); }, MatchPower)},
        {"level-power", ReadOnly([](int level) { return LevelService::Instance().GetById(level - 1)->CombatPower; })},
        {"card", Settable([] { return Player().Card().Index; }, EquipCard)},
        {"cards", Settable([] { return int(GameData::Instance().Inventory.Cards.size()); }, FillInventory)},
        {"inventory-card", Settable(
                               [](int slot) {
                                   const auto& cards = GameData::Instance().Inventory.Cards;
                                   // -1 stands for a place beyond the inventory, since 0 is a
                                   // catalogue row of its own.
                                   return HasIndex(cards, slot) ? cards[std::size_t(slot)].Index : -1;
                               },
                               PutCard)},
        // Shown levels, from 1: `card-level` of the equipped card, `inventory-level:N` of the inventory's card N.
        {"card-level", Settable([] { return ShownCardLevel(-1); },
                                [](int shown) {
                                    // Undoes the shift in ShownCardLevel: setting 5 stores 4,
                                    // which reads back as 5.
                                    Player().Card().Level = shown - 1;
                                    Player().Card().Reroll();
                                })},
        {"inventory-level", ReadOnly(ShownCardLevel)},
        {"card-exp", ReadOnly([] { return Player().Card().CurrentExp; })},
        {"market-offer", Settable([](int slot) { return Market().GetSlotInforId(slot); }, PinMarketOffer)},
        {"market-unlocked", ReadOnly([](int slot) { return int(Market().CheckUnlock(slot)); })},
        {"market-sold", ReadOnly([](int slot) { return int(Market().GetSold(slot)); })},
        {"market-videos", ReadOnly([](int slot) { return Market().GetAdsWatched(slot); })},
        {"items", Settable([](int item) { return Player().GetNumberItem(item); },
                           [](int item, int count) { Player().NumberItem().at(item) = count; })},
        {"candies", Settable([] { return GameData::Instance().Inventory.Candies; },
                             [](int count) { GameData::Instance().Inventory.Candies = count; })},
        {"pumpkins",
         Settable([](int kind) { return GameData::Instance().Inventory.HalloweenItems.at(kind); },
                  [](int kind, int count) { GameData::Instance().Inventory.HalloweenItems.at(kind) = count; })},
        {"all-pumpkins", ReadOnly([] {
             const std::vector<int>& counts = GameData::Instance().Inventory.HalloweenItems;
             return std::accumulate(counts.begin(), counts.end(), 0);
         })},
        // The pumpkins of the running Halloween battle, of all kinds.
        {"caught", ReadOnly([] {
             // Looks for the mode in the current scene, so outside a Halloween battle nothing is
             // found and the value is 0.
             const auto* mode = Scene::Find<Brantle::HalloweenModeController>();
             return mode ? std::accumulate(mode->halloweenItems.begin(), mode->halloweenItems.end(), 0) : 0;
         })},
        {"halloween-best", ReadOnly([] { return Player().halloweenBestWave(); })},
        {"halloween-last", ReadOnly([] { return Player().halloweenLastPlay(); })},
        // What the Halloween run has counted towards its avatar.
        {"halloween-avatar", ReadOnly([] {
             // An avatar mission without a progress entry reads as 0, the same as one that has
             // counted nothing yet.
             const auto& all = QuestController::Instance().AllAvatarProgress;
             const auto found = std::ranges::find(all, AvatarMissionType::DefeatHalloweenBoss, &AvatarProgress::Type);
             return found == all.end() ? 0 : found->Number;
         })},
        {"chests",
         Settable([](int kind) { return Chests(kind).num; }, [](int kind, int count) { Chests(kind).num = count; })},
        // The boss ladder's completion gift that waits to be claimed: "ladder-gift:KIND".
        {"ladder-gift", Settable(
                            [](int kind) {
                                // Loaded at each read, so that it shows what is stored now. The
                                // record has room for one kind of gift, so asking for any other
                                // kind gives 0, as does a gift that has not been won.
                                const GiftWonModeInfo gift = GiftWonModeInfo::Load();
                                return gift.isWon && gift.kindOfGift == kind ? gift.giftCount : 0;
                            },
                            [](int kind, int count) { GiftWonModeInfo::Award(kind, count); })},
        {"tickets", Settable([] { return GameData::Instance().Inventory.DailyChallengeExTicket; },
                             [](int count) {
                                 // Tickets belong to the inventory, which is saved here in
                                 // addition to the player info that Settable saves afterwards.
                                 GameData::Instance().Inventory.DailyChallengeExTicket = count;
                                 GameData::Instance().SaveInventory();
                             })},
        // The day's challenges by their index: the level number, and whether it has been won.
        {"challenge-level", Settable([](int index) { return Challenge(index).Lvl; },
                                     [](int index, int level) {
                                         // The level goes in as given, without the shift by one
                                         // that "card-level" makes. The challenges have a saver of
                                         // their own, so it is told to save here.
                                         Challenge(index).Lvl = level;
                                         GameData::Instance().DailyChallengeSaver.SaveData();
                                     })},
        {"challenge-done", Settable([](int index) { return int(Challenge(index).IsDone); },
                                    [](int index, int done) {
                                        Challenge(index).IsDone = done;
                                        GameData::Instance().DailyChallengeSaver.SaveData();
                                    })},
        // What an opened chest has put aside for its claim, and a balance with that added: "owed:gold", "purse:gems".
        {"owed", {[](Driver&, Text currency) { return std::to_string(Owed(currency)); }}},
        {"purse", {[](Driver&, Text currency) { return std::to_string(Balance(currency) + Owed(currency)); }}},

        {"videos", Settable([] { return Saved::ReadInt("PlayVideosCount"); },
                            [](int count) { Saved::WriteInt("PlayVideosCount", count); })},
        {"doublings", Settable(PopupEndgame::AdProgress, [](int count) { Saved::WriteInt("ad_gem_progress", count); })},
        {"music", ReadOnly([] { return SoundController::Instance->OnMusic; })},
        {"sound", ReadOnly([] { return SoundController::Instance->OnSound; })},
        {"sensitivity", ReadOnly(GameConfig::Sensitive)},
        {"move-mode", ReadOnly([] { return *GameConfig::MoveMode; })},
        {"debug", ReadOnly([] { return Player().DebugTest; })},

        // The battle
        {"mode", Settable([] { return EnumName(GamePlayState::Instance().ModePlay); },
                          [](int mode) { GamePlayState::Instance().ModePlay = ModePlay(mode); })},
        {"try-out", Settable([] { return GamePlayState::Instance().IsTry; },
                             [](int on) { GamePlayState::Instance().IsTry = on; })},
        {"endless-abandoned", ReadOnly([] { return GameData::Instance().BackupData.EndlessIsQuitApp; })},
        // The endless record, and what a run in hand has written down of itself.
        {"endless-total", OfEndless(&EndlessInfor::TotalScore)},
        {"endless-rank", OfEndless(&EndlessInfor::CurRank)},
        {"endless-best", OfEndless(&EndlessInfor::BestWave)},
        {"skip-items", Settable([](int id) { return Player().PLayerEndlessInfor().SkipItemNumber.at(id); },
                                [](int id, int count) {
                                    // Saved in the same way as the figures of OfEndless, but
                                    // written out here because the figure is an element chosen by
                                    // `id` and not a plain field.
                                    Player().PLayerEndlessInfor().SkipItemNumber.at(id) = count;
                                    Player().SaveData();
                                })},
        {"endless-run-score", OfRun([](BackupData& run) -> int& { return run.EndlessScore; })},
        {"endless-run-round", OfRun([](BackupData& run) -> int& { return run.EndlessRound; })},
        {"endless-run-coins", OfRun([](BackupData& run) -> int& { return run.EndlessReward.at(0); })},
        {"max-speed", ReadOnly([] { return Aircraft().Object().Get<PlayerMovement>().MaxMoveSpeed; })},
        {"wave", ReadOnly([] { return GamePlayState::Instance().Wave; })},
        {"killed-by", {KilledBy}},
        {"score", ReadOnly([] { return GamePlayState::Instance().InGameScore; })},
        {"alive", Settable([] { return Aircraft().Object().ActiveSelf(); }, [](int) { Aircraft().HitPlayer(); })},
        {"bullet-level", Settable([] { return Aircraft().PlayerBulletLevel(); },
                                  [](int level) { Aircraft().SetPlayerBulletLevel(level); })},
        {"super", Settable([] { return Aircraft().IsSuper; }, [](int) { Aircraft().SetSuper(); })},
        {"boss", ReadOnly([] { return FightingBoss() ? FightingBoss()->Number() : 0; })},
        {"boss-hp", ReadOnly([] { return FightingBoss() ? int(std::ceil(FightingBoss()->EnemyBase->CurHp)) : 0; })},
        {"enemies", ReadOnly(Spawned<EnemyPool>)},
        {"enemy-bullets", ReadOnly(Spawned<EnemyBulletPool>)},
        {"fingerprint", ReadOnly(Fingerprint)},
    };
    return values;
}

std::pair<const Value&, std::string> Lookup(Text name) {
    // Splits at the first colon only, so "text:a:b" has the argument "a:b". Without a colon, find
    // gives npos and substr takes the whole name.
    const std::size_t colon = name.find(':');
    const auto found = Values().find(name.substr(0, colon));
    if (found == Values().end())
        throw Failure(fmt::format("there is no value \"{}\"", name));
    // The first half refers into the static table and stays valid; the second is a string of its
    // own, as the text it was cut from belongs to the caller.
    return {found->second, colon == name.npos ? "" : name.substr(colon + 1)};
}

} // namespace

// The binding holds a reference to the entry, so its functions are not copied. An entry may do
// work when read, as "draw-calls" does.
std::string ReadValue(Driver& driver, const std::string& name) {
    const auto [value, argument] = Lookup(name);
    return value.read(driver, argument);
}

void SetValue(const std::string& name, const std::string& text) {
    const auto [value, argument] = Lookup(name);
    // An empty std::function would throw std::bad_function_call when called. The test turns that
    // into a Failure that names the value.
    if (!value.set)
        throw Failure(fmt::format("\"{}\" can't be set", name));
    value.set(argument, text);
}

// The instance is tested first, so before the UI exists the answer is false and the rest is not
// asked. The shopper's AtHome follows UIManager::Instance once this has returned true, so true
// must go on implying that the instance is there.
bool TakesInput() {
    return UIManager::Instance && !UIManager::IsLockClick && !LoadingController::Instance().IsLoading();
}

double ToNumber(const std::string& word) {
    double number = 0;
    const char* end = word.data() + word.size();
    // from_chars accepts no leading plus, so one is stepped over: "+5" gives 5. It stops at the
    // first character that doesn't belong to the number, and comparing that place with the end
    // refuses "12a" and "12 ". The empty word needs its own test, because there the start is
    // already the end.
    if (word.empty() || std::from_chars(word.data() + word.starts_with('+'), end, number).ptr != end)
        throw Failure(fmt::format("\"{}\" is not a number", word));
    return number;
}
