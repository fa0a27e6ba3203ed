/*
 * Plays the campaign through the game's own screens, from a new player's first start up to the
 * level that the options name, and reads the game's data directly to decide what to tap. Play runs
 * the tutorial and then Clear for each level, which goes round chores, launch and flight until the
 * player's record shows the level as passed. Play time advances through the driver, and each step,
 * tap and Back is followed by a look at the purse, so that coins are booked under the level being
 * played. Most errands start and end at the home page. An exception in the tutorial or a level
 * ends the run, but the figures so far are still returned.
 */
#include "playtest/campaign.h"

#include "data/aircraft/aircraft_tables.h"
#include "data/economy/market/black_market_data.h"
#include "data/economy/market/black_market_slot_data.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/levels/level_service.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "hangar/equipment/item_show.h"
#include "playtest/driver.h"
#include "playtest/on_screen.h"
#include "playtest/values.h"
#include "screens/battle/popups/popup_page.h"
#include "ui/pages/loading.h"
#include "ui/pages/ui_manager.h"
#include "ui/theme.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/widgets/button_animation.h"

#include <fmt/core.h>

namespace {

// In seconds of game time, as RunUntil turns it into steps. Running out of it is a failure only
// where the caller checks the result.
constexpr float Patience = 10;
/// Longer than any level lasts, with its revivals.
constexpr float LongestBattle = 420;
// Levels 1 to 6 make up the first sector, 7 to 12 the second. Coins are summed by sector, and the
// first one also has its replays counted.
constexpr int SectorLevels = 6;
// The lives of one battle: the first, and one for each revival that the game allows.
constexpr int MaximumDeaths = PopupPage::MaximumNumberRevive + 1;
/// One unit of fuel comes back in this time, and the game is closed a little longer than it needs.
constexpr int FuelMinutes = 5;
/// In a row, before a level: the fuel should be back after the first.
constexpr int MostFuelWaits = 3;
/// So many levels before the top of its rank, a craft's parts are worth buying.
constexpr int PartsAhead = 8;
/// Cards fed at once.
constexpr int FeedSlots = 5;

// A reference to the game's own record, fetched anew on each call, so a read after a step sees
// what that step changed.
PlayerInfo& Player() {
    return GameData::Instance().PlayerInfo;
}

int Power() {
    return int(GameData::Instance().GetPlayerCp());
}

// Says only that something matches, not that a tap would reach it: for that, ask TapPoint or
// WhenReady.
bool Shows(std::string_view thing) {
    return !FindOnScreen(thing).empty();
}

// Joins all the digits and drops the rest: "1,250" gives 1250, but "0/3" gives 3, so a caller must
// rule such texts out first. A text without digits gives 0, and a minus sign is lost. The digits
// together must fit an int.
int NumberIn(const std::string& text) {
    int number = 0;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            number = number * 10 + (c - '0');
    return number;
}

/// A button that a player reads as one to press: the page's gold one.
bool Golden(const SceneObject& object) {
    // An animated button names its own skin; only an object without that component is judged by
    // its own image.
    const auto* button = object.Find<ButtonAnimation>();
    const Image* skin = button ? button->BtnSkin() : object.Find<Image>();
    return skin && skin->Sprite == Theme::Skin("button_gold");
}

// A ship or a drone, held as its place in the roster and nothing more. Levels, rank and parts are
// read from the player's record at each call, so a Craft kept across an upgrade still tells the
// present state. An index outside the lists throws.
struct Craft {
    bool isShip = true;
    int index = 0;

    ShipDataInfor& Record() const { return GameData::Instance().CurrentAircraftData.List(isShip).at(index); }
    // WithRoster passes the lambda either the ships' rows or the drones', hence the generic
    // parameter here and below.
    int PowerAt(int level) const {
        return WithRoster(isShip, [&](const auto& rows) { return rows.at(index).PowerAt(level); });
    }
    std::string Name() const {
        return WithRoster(isShip, [&](const auto& rows) { return rows.at(index).Name; });
    }
    int Levels() const {
        return WithRoster(isShip, [&](const auto& rows) { return rows.at(index).LevelCount(); });
    }
    /// Of the next level; 0 at the top.
    int Price() const {
        // The row at the present level holds the cost of the next: at level 3, Levels[3] is what
        // level 4 costs. A negative level marks a craft that is not owned, and gives 0 as well.
        const int level = Record().Level;
        return WithRoster(isShip, [&](const auto& rows) {
            const auto& row = rows.at(index);
            return level >= 0 && level < row.LevelCount() ? row.Levels.at(level).Coin : 0;
        });
    }
    /// What it takes to evolve, when it stands at the top of its rank.
    std::optional<AircraftEvolveData> Evolution() const {
        const ShipDataInfor& record = Record();
        return WithRoster(isShip, [&](const auto& rows) -> std::optional<AircraftEvolveData> {
            const auto& data = rows.at(index).EvolveDatas;
            // Ranks count from 1 and the rows from 0, so rank 2 reads data[1]. The level has to
            // equal that row's top exactly; one level short, or a rank with no row, yields
            // nothing.
            if (record.Level <= 0 || !HasIndex(data, record.Rank - 1) || record.Level != data[record.Rank - 1].MaxLvl)
                return std::nullopt;
            return data[record.Rank - 1];
        });
    }
};

// One playthrough, with the driver that it plays on and the figures that it fills. Helpers that
// need something to happen throw a Failure; those named with "If" report by their result and let
// the caller go on.
class Campaign {
public:
    Campaign(const CampaignOptions& options, const std::function<void(const Battle&)>& print)
        : options(options), print(print), driver(options.seed) {}

    CampaignFigures Play() {
        // Outside the try, so a game that does not even start is the caller's exception and not a
        // figure.
        driver.Start();
        try {
            Tutorial();
            for (int level = 1; level <= options.to; ++level)
                Clear(level);
        } catch (const std::exception& failure) {
            // Keeps only the message. What follows still runs, so a failed run also reports its
            // last level, power and gems.
            figures.failure = failure.what();
        }
        figures.cleared = Player().CurrentLevel();
        figures.finalPower = Power();
        figures.finalGems = Player().Gem();
        // Index, level, rank and parts in store: "2:30/3+15" is the craft at index 2, at level 30
        // and rank 3, with 15 parts.
        const auto describe = [](const Craft& craft) {
            const ShipDataInfor& record = craft.Record();
            return fmt::format("{}:{}/{}+{}", craft.index, record.Level, record.Rank, record.EvolveItemNum);
        };
        figures.ship = describe({true, Player().IndexShip()});
        figures.drone = Player().IndexDrone() >= 0 ? describe({false, Player().IndexDrone()}) : "none";
        // Steps count only while the game is open, so the time away is added: 7200 s of play and
        // 3600 s away make 3 hours.
        figures.gameHours = (double(driver.Steps()) / Time::StepsPerSecond + awaySeconds) / 3600;
        return figures;
    }

private:
    // Time, and what it does to the purse.

    void Run(float seconds) {
        // Cut down to whole steps; zero or less runs none.
        for (int left = int(seconds * Time::StepsPerSecond); left > 0; --left)
            Step();
    }

    // The condition is tested before the first step and again after the last, so one that already
    // holds costs no time. False means that time ran out; many callers ignore that and let the
    // next tap find out.
    bool RunUntil(const std::function<bool()>& condition, float seconds) {
        for (int left = int(seconds * Time::StepsPerSecond); !condition(); --left) {
            if (left <= 0)
                return false;
            Step();
        }
        return true;
    }

    void Step() {
        driver.Step();
        // After every single step, so that coins gained in one step and spent in another do not
        // cancel out.
        CountCoins();
    }

    void CountCoins() {
        const int gold = Player().Gold();
        if (std::min({gold, Player().Gem(), Player().Fuel()}) < 0)
            throw Failure(fmt::format("a balance is negative: {} coins, {} gems, {} fuel", gold, Player().Gem(),
                                      Player().Fuel()));
        // Level 6 gives 5 / 6 = 0 and level 7 gives 6 / 6 = 1. The tutorial counts towards the
        // first sector, as currentLevel starts at 1.
        const std::size_t sector = std::size_t(std::max(0, currentLevel - 1) / SectorLevels);
        // Both lists grow together, so the size of one stands for both; new sectors start at zero.
        if (figures.coinsEarned.size() <= sector) {
            figures.coinsEarned.resize(sector + 1);
            figures.coinsSpent.resize(sector + 1);
        }
        // Only the net change since the last look is known. Without an earlier balance nothing is
        // booked, and this look becomes the baseline.
        if (lastGold && gold > *lastGold)
            figures.coinsEarned[sector] += gold - *lastGold;
        else if (lastGold && gold < *lastGold)
            figures.coinsSpent[sector] += *lastGold - gold;
        lastGold = gold;
    }

    /// Closes the game for a while, and opens it again.
    void Away(TimeSpan away) {
        awaySeconds += away.TotalSeconds();
        driver.Start(Driver::Exit::Orderly, away);
        // The first step after the restart then sets a new baseline, and a balance that differs on
        // reopening is booked neither as earned nor as spent.
        lastGold.reset();
        RunUntil([] { return Scene::Name() == SceneName::Menus && TakesInput(); }, 30);
        // Needed when the menus were ready at once and no step has set it.
        lastGold = Player().Gold();
        // A new day is greeted with its calendar a moment after the home page.
        Run(1.5f);
    }

    // Taps, as a player gives them: on what has come to rest, and is not covered.

    bool TapIf(std::string_view thing, float patience = 2) {
        // Waits up to the given seconds for the thing to become tappable, and gives false without
        // a tap if it does not.
        const std::optional<Vec2> point = WhenReady(driver, thing, patience);
        if (point)
            Tap(*point);
        return bool(point);
    }

    void Tap(std::string_view thing) {
        if (!TapIf(thing, Patience))
            throw Failure(fmt::format("{} ({})", WhyNotTappable(thing), Screen()));
    }

    void Tap(const SceneObject& object) {
        // Unlike a tap by name this does not wait: the object has to be within reach now.
        const std::optional<Vec2> point = TapPoint(object);
        if (!point)
            throw Failure(fmt::format("{} is covered ({})", object.Path(), Screen()));
        Tap(*point);
    }

    void Tap(Vec2 point) {
        driver.Tap(point);
        // Books at once what the tap itself spent or earned, instead of leaving it to the next
        // step.
        CountCoins();
    }

    void Back() {
        // The key is pressed even if the wait ran out.
        RunUntil(TakesInput, Patience);
        driver.PressKey(Key::Back);
        CountCoins();
    }

    /// The scene and the pages, for a failure's message.
    std::string Screen() { return fmt::format("{}: {}", Scene::Name(), ReadValue(driver, "pages")); }

    // Whatever the game puts in front of the player.

    /// Deals with one thing that is over the page, if there is one.
    bool Tend() {
        // One thing per call, the tutorial first. True means that something was there and was
        // acted on, not that it has gone, so callers ask again until it is false.
        if (Shows("Tutorial/Screen")) {
            // Its words are typed out first: a tap then only shows them whole.
            Run(1);
            // With no spotlight to tap, any tap moves the words on, and it goes a little off the
            // middle of the screen. The screen is looked for again because it may have closed
            // during the second of waiting.
            if (const std::optional<Vec2> spot = TapPoint("Tutorial/Spotlight"))
                Tap(*spot);
            else if (Shows("Tutorial/Screen"))
                Tap(Vec2{0.5f, 0.45f} * Screen::Size());
            return true;
        }
        if (Shows("OpenedPanel")) {
            // Cards that are not there, or are already turned, cost up to a second each and are
            // passed over.
            for (int card = 0; card < 5; ++card)
                TapIf(fmt::format("Card{}/BackSide/btnFlip", card), 1);
            TapIf("OpenedPanel/btnClaim", 4);
            RunUntil([] { return !Shows("OpenedPanel"); }, 3);
            return true;
        }
        if (Shows("DailyRewardPage")) {
            // It eases in, and its claim comes to rest last.
            Run(1);
            // Only a claimed day counts as a login; when there is nothing to claim the page is
            // just closed.
            if (TapIf("DailyRewardPage/Claim", 2))
                ++figures.logins;
            else
                TapIf("DailyRewardPage/Close", 1);
            Run(1);
            return true;
        }
        return false;
    }

    // A start button that is shown but covered does not count: the player is home only when it can
    // be pressed.
    bool AtHome() { return TakesInput() && TapPoint("HomePage/StartGame"); }

    void GoHome() {
        // Each round does one thing and then looks again: first whatever lies over the page, then
        // the test for home, and only then a step back. The limit turns a page that cannot be left
        // into a failure instead of an endless loop.
        for (int tries = 0; tries < 60; ++tries) {
            RunUntil([] { return TakesInput() && Scene::Name() == SceneName::Menus; }, Patience);
            if (Tend())
                continue;
            if (AtHome())
                return;
            // The question about leaving the game is answered before another Back is tried.
            if (TapIf("ExitPanel/Stay", 0.5f))
                continue;
            Back();
            Run(0.5f);
        }
        throw Failure(fmt::format("there is no way home from {}", Screen()));
    }

    // Between battles.

    void Chores() {
        // The order matters: rewards are fetched before coins are spent, and the strongest craft
        // is equipped before Upgrade, which raises only what is equipped. Cards get the coins that
        // remain.
        GoHome();
        if (Shows("ToDailyRewardPage/NotifiDailyReward") && TapIf("ToDailyRewardPage")) {
            // Only waits for the page; the claim itself is made by Tend, which GoHome calls.
            RunUntil([] { return Shows("DailyRewardPage") && TakesInput(); }, Patience);
            GoHome();
        }
        ClaimQuests("MissionTab");
        ClaimQuests("AchievementTab");
        FreeSpin();
        OpenChests();
        BuyParts();
        for (const bool isShip : {true, false})
            EquipStrongest(isShip);
        Upgrade();
        Cards();
    }

    void ClaimQuests(std::string_view tab) {
        if (!TapIf(tab))
            return;
        Run(1.5f);
        for (int claims = 0; claims < 40; ++claims) {
            std::optional<Vec2> point;
            // Looked up afresh for each claim, as the last one may have changed the list. The
            // first gold button that can be reached wins; covered ones are passed over.
            for (const SceneObject* claim : FindOnScreen("Claim"))
                if (!point && Golden(*claim))
                    point = TapPoint(*claim);
            if (!point)
                break;
            Tap(*point);
            ++figures.claims;
            Run(1);
            while (Tend()) {
            }
        }
        GoHome();
    }

    void FreeSpin() {
        if (!Shows("NotifiSpin") || !TapIf("ToSpinPage"))
            return;
        // A spin counts only once the button that confirms its result has appeared.
        if (TapIf("FreeSpin", 3) && RunUntil([] { return Shows("确定"); }, 12)) {
            ++figures.spins;
            TapIf("确定", 3);
        }
        GoHome();
    }

    void OpenChests() {
        if (!TapIf("ToTreasurePage"))
            return;
        Run(1);
        for (int kind = 0; kind < 3; ++kind) {
            // The store is read anew each time, and the limit of 20 ends the loop even if the
            // number does not go down.
            for (int opened = 0; opened < 20 && GameData::Instance().Inventory.Treasures.at(kind).num > 0; ++opened) {
                TapIf(fmt::format("TreasureCell{}/btnTreasure", kind));
                Run(0.5f);
                if (!TapIf("OpenBox"))
                    break;
                ++figures.chestsOpened;
                RunUntil([] { return Shows("OpenedPanel"); }, 3);
                Run(2);
                // Turns the cards over, claims them and closes the panel, so that the next chest
                // can be reached.
                Tend();
            }
        }
        GoHome();
    }

    /// Spends coins where they raise the power most, and evolves what has reached the top of its rank.
    void Upgrade() {
        // Buys one level at a time and compares again, since each purchase changes prices and
        // gains.
        for (int bought = 0; bought < 400; ++bought) {
            std::vector<Craft> crafts{{true, Player().IndexShip()}};
            if (Player().IndexDrone() >= 0)
                crafts.push_back({false, Player().IndexDrone()});
            std::optional<Craft> best;
            float bestGain = 0;
            for (const Craft& craft : crafts) {
                if (const auto evolution = craft.Evolution()) {
                    // An evolution goes before any level, and everything is then weighed anew. A
                    // craft at the top of its rank that lacks parts or gems is skipped, and the
                    // coins can go to the other.
                    if (craft.Record().EvolveItemNum >= evolution->ItemNum && Player().Gem() >= evolution->GemNum) {
                        Evolve(craft);
                        return Upgrade();
                    }
                    continue;
                }
                const int level = craft.Record().Level, price = craft.Price();
                if (price <= 0 || price > Player().Gold() || level >= craft.Levels())
                    continue;
                // Power per coin: 40 for 200 coins is 0.2 and beats 90 for 600, which is 0.15,
                // though the second adds more.
                const float gain = float(craft.PowerAt(level + 1) - craft.PowerAt(level)) / float(price);
                if (!best || gain > bestGain) {
                    best = craft;
                    bestGain = gain;
                }
            }
            if (!best)
                break;
            OpenCraft(*best);
            // Read before the tap, so that the wait below has something to compare with.
            const int level = best->Record().Level;
            Tap("RightPanel/UpgradeByCoin");
            if (!RunUntil([&] { return best->Record().Level > level; }, 3))
                throw Failure(fmt::format("a level of the {} for {} coins was not bought",
                                          best->isShip ? "ship" : "drone", best->Price()));
        }
        GoHome();
    }

    /// Of the ships or the drones, the one with the most power as it stands, as soon as it is owned.
    void EquipStrongest(bool isShip) {
        const std::vector<ShipDataInfor>& owned = GameData::Instance().CurrentAircraftData.List(isShip);
        const int equipped = isShip ? Player().IndexShip() : Player().IndexDrone();
        // Starts from what is equipped and changes only for strictly more power, so a tie causes
        // no trip to the hangar. It is negative when no drone is equipped, and then the first one
        // owned is taken.
        int best = equipped;
        for (int index = 0; index < std::ssize(owned); ++index) {
            const Craft craft{isShip, index};
            if (owned[index].Level >= 0 &&
                (best < 0 || craft.PowerAt(owned[index].Level) > Craft{isShip, best}.PowerAt(owned[best].Level)))
                best = index;
        }
        if (best == equipped)
            return;
        OpenCraft({isShip, best});
        Tap(fmt::format("EquipmentPage/Item{}", best));
        Run(0.5f);
        const std::string name = Craft{isShip, best}.Name();
        // Cells are addressed by roster index; the name proves that this cell really holds that
        // craft before it is equipped.
        if (TextOn("RightPanel/Name") != name)
            throw Failure(fmt::format("cell {} of the hangar shows {}, not {}", best, TextOn("RightPanel/Name"), name));
        Tap("LeftPanel/Equip");
        if (!RunUntil([&] { return (isShip ? Player().IndexShip() : Player().IndexDrone()) == best; }, 3))
            throw Failure(fmt::format("{} was not equipped", name));
        ++figures.equips;
    }

    /// The cards that the hangar's grid shows, by what a player sees of them.
    static std::vector<std::pair<SceneObject*, std::shared_ptr<IItemShowable>>> CardCells() {
        // The object pointers hold only while this grid is on the screen, so the list has to be
        // asked for again after a page changes.
        std::vector<std::pair<SceneObject*, std::shared_ptr<IItemShowable>>> cells;
        for (int cell = 0; cell < 60; ++cell)
            for (SceneObject* object : FindOnScreen(fmt::format("EquipmentPage/Item{}", cell)))
                if (const auto* show = object->Find<ItemShow>(); show && show->Data())
                    cells.emplace_back(object, show->Data());
        return cells;
    }

    /// A power card first, and then the more stars the better.
    static int Worth(const IItemShowable& card) {
        // A power card with 1 star is worth 11 and beats any other with 5, as long as stars stay
        // below ten.
        return (card.CardType() == CardType::CombatPower ? 10 : 0) + card.NumberStarShow();
    }

    /// Equips the best card that it holds, and feeds it the lesser ones with the coins that are left.
    void Cards() {
        if (GameData::Instance().Inventory.Cards.empty())
            return;
        GoHome();
        // The card tab takes the place of the craft page, so OpenCraft must not rely on what it
        // remembered.
        hangarOf.reset();
        Tap("ToShip");
        RunUntil([] { return Shows("EquipmentPage") && TakesInput(); }, Patience);
        Tap("CardTab");
        Run(1);
        const auto cells = CardCells();
        const auto equipped = std::ranges::find_if(cells, [](const auto& cell) { return cell.second->IsEquip(); });
        // The equipped card projects to -1, so it comes out best only when there is no other; the
        // test below rules that case out.
        const auto best = std::ranges::max_element(
            cells, {}, [](const auto& cell) { return cell.second->IsEquip() ? -1 : Worth(*cell.second); });
        if (best != cells.end() && !best->second->IsEquip() &&
            (equipped == cells.end() || Worth(*best->second) > Worth(*equipped->second))) {
            const int before = Player().Card().Index;
            Tap(*best->first);
            Tap("LeftPanel/Equip");
            if (RunUntil([&] { return Player().Card().Index != before; }, 3))
                ++figures.equips;
            // Feeding is left to the next round of chores, when the new card is the equipped one.
            return GoHome();
        }
        if (equipped == cells.end())
            return GoHome();
        const int worth = Worth(*equipped->second);
        Tap(*equipped->first);
        if (!TapIf("RightPanel/CardUpgrade"))
            return GoHome();
        RunUntil([] { return Shows("UpgradePanel") && TakesInput(); }, Patience);
        Run(0.5f);
        int chosen = 0;
        // Only cards worth strictly less are fed. The equipped card is worth exactly the limit, so
        // it can never be chosen itself.
        for (const auto& [object, card] : CardCells())
            if (chosen < FeedSlots && Worth(*card) < worth) {
                Tap(*object);
                ++chosen;
            }
        const int price = NumberIn(TextOn("UpgradePanel/Price/Cost"));
        if (chosen > 0 && price <= Player().Gold() && TapIf("UpgradePanel/Upgrade")) {
            ++figures.feeds;
            Run(0.5f);
            RunUntil([] { return !UIManager::IsLockClick; }, Patience);
        }
        GoHome();
    }

    /// Its page in the hangar, from wherever the player is.
    void OpenCraft(const Craft& craft) {
        // Spares the way home and back during a row of upgrades. What is remembered is not cleared
        // when the hangar is left, so the page and the name have to be checked as well.
        if (hangarOf && *hangarOf == craft.isShip && Shows("EquipmentPage") && TakesInput() &&
            TextOn("RightPanel/Name") == craft.Name())
            return;
        GoHome();
        // The home page shows no drone until one is equipped, but the hangar always has their tab.
        Tap("ToShip");
        RunUntil([] { return Shows("EquipmentPage") && TakesInput(); }, Patience);
        Tap(craft.isShip ? "ShipTab" : "DroneTab");
        Run(1);
        // A cell is tapped only if the tab opened on another craft.
        if (TextOn("RightPanel/Name") != craft.Name())
            Tap(fmt::format("EquipmentPage/Item{}", craft.index));
        Run(0.5f);
        hangarOf = craft.isShip;
    }

    /// The parts that the equipped craft will soon need to evolve, from the black market, when they are offered.
    void BuyParts() {
        std::vector<Craft> wanting;
        for (const bool isShip : {true, false}) {
            const int index = isShip ? Player().IndexShip() : Player().IndexDrone();
            if (index < 0)
                continue;
            const Craft craft{isShip, index};
            const ShipDataInfor& record = craft.Record();
            // Unlike Evolution, this gives the row before the top level is reached, as parts are
            // bought ahead.
            const auto need = WithRoster(isShip, [&](const auto& rows) -> std::optional<AircraftEvolveData> {
                const auto& data = rows.at(index).EvolveDatas;
                return HasIndex(data, record.Rank - 1) ? std::optional(data[record.Rank - 1]) : std::nullopt;
            });
            // With a top level of 30, buying starts at level 22 and stops once the parts suffice.
            if (need && record.Level >= need->MaxLvl - PartsAhead && record.EvolveItemNum < need->ItemNum)
                wanting.push_back(craft);
        }
        if (wanting.empty() || !TapIf("MarketTab"))
            return;
        Run(1);
        const BlackMarketSlotData& market = GameData::Instance().BlackMarketSlotData;
        for (int slot = 0; slot < BlackMarketData::MaxSlots; ++slot) {
            if (!market.CheckUnlock(slot) || market.GetSold(slot))
                continue;
            // Each slot has a list of possible offers, and the player's market record says which
            // one it holds now.
            const BlackMarketSlotInfor& offer =
                BlackMarketData::Instance()->Slot.at(slot).SlotInfor.at(market.GetSlotInforId(slot));
            const bool wanted = std::ranges::any_of(wanting, [&](const Craft& craft) {
                return offer.ItemType == (craft.isShip ? AllRewardType::ShipPart : AllRewardType::DronePart) &&
                       offer.ItemExtendId == craft.index;
            });
            const std::string price = TextOn(fmt::format("Slot{}/btnBuy", slot));
            // Only for coins: a price in videos reads "0/3".
            if (!wanted || price.find('/') != price.npos || NumberIn(price) > Player().Gold())
                continue;
            const int gold = Player().Gold();
            Tap(fmt::format("Slot{}/btnBuy", slot));
            // Falling coins are the proof of the purchase.
            if (RunUntil([&] { return Player().Gold() < gold; }, 3))
                ++figures.partsBought;
            while (Tend()) {
            }
        }
        GoHome();
    }

    void Evolve(const Craft& craft) {
        OpenCraft(craft);
        const int rank = craft.Record().Rank;
        Tap("RightPanel/Evolve");
        RunUntil([] { return Shows("EvolvePopup/Infor"); }, Patience);
        Tap("Infor/Evolve");
        // The rank in the player's record decides, not the animation, which is only waited for
        // afterwards.
        if (!RunUntil([&] { return craft.Record().Rank > rank; }, 3))
            throw Failure("an evolution that was paid for did not happen");
        ++figures.evolutions;
        RunUntil([] { return Shows("Evolving/Completed"); }, 30);
        TapIf("Completed", Patience);
        RunUntil([] { return !Shows("EvolvePopup"); }, Patience);
        hangarOf.reset();
        GoHome();
    }

    // Battles.

    /// The first start takes a new player through a battle of its own, which is none of the campaign's levels.
    void Tutorial() {
        // The still and sweeping styles are not used here, whatever the options say: they apply
        // only to the campaign's levels.
        driver.SetAutopilot(true, options.human ? Autopilot::Style::Human : Autopilot::Style::Aiming);
        // The stored key alone is not enough: the chest's panel and the lesson's screen must also
        // be gone, with the menus up.
        const auto done = [] {
            return TutorialController::Instance().CheckHasKey(TutorialKey::OpenBox) && !Shows("OpenedPanel") &&
                   !Shows("Tutorial/Screen") && Scene::Name() == SceneName::Menus;
        };
        for (const std::int64_t start = driver.Steps(); !done(); Run(0.25f)) {
            if (float(driver.Steps() - start) > LongestBattle * Time::StepsPerSecond)
                throw Failure(fmt::format("the tutorial has not ended after {} s ({})", LongestBattle, Screen()));
            Tend();
        }
        driver.SetAutopilot(false);
        GoHome();
    }

    void Clear(int level) {
        // CountCoins books by this, so it has to be set before any chore of the level.
        currentLevel = level;
        // A level that the record already shows as passed is left at once, without an attempt.
        for (int attempt = 1; Player().CurrentLevel() < level; ++attempt) {
            if (attempt > options.attempts)
                throw Failure(fmt::format("gave up at level {} after {} attempts", level, options.attempts));
            figures.mostAttempts = std::max(figures.mostAttempts, attempt);
            // Once for each level that needs a second attempt, however many more follow.
            if (attempt == 2 && level <= SectorLevels)
                ++figures.firstSectorReplays;
            // Coming back after a wait for fuel, it sees to its chores again.
            for (int waits = 0;; ++waits) {
                Chores();
                if (Launch(level))
                    break;
                if (waits == MostFuelWaits)
                    throw Failure(fmt::format("level {} was short of fuel after {} waits", level, waits));
            }
            Fly(level, attempt);
        }
    }

    /// From home to the start of the battle, by the map and the start page. False when there was too little fuel.
    bool Launch(int level) {
        GoHome();
        Tap("HomePage/StartGame");
        Tap("Mark");
        RunUntil([] { return Shows("StartPage") && TakesInput(); }, Patience);
        // The game counts levels from 0: level 7 is selected as 6. A mismatch stops the run before
        // fuel is spent on the wrong level.
        if (GamePlayState::Instance().CurrentLevelSelect + 1 != level)
            throw Failure(fmt::format("the map offers level {}, not {}",
                                      GamePlayState::Instance().CurrentLevelSelect + 1, level));
        Run(1);
        const int fuel = NumberIn(TextOn("StartPage/Play/Cost"));
        if (Player().Fuel() < fuel) {
            GoHome();
            ++figures.fuelWaits;
            // Two units short means 2 * 5 + 1 = 11 minutes away. Launch then gives false, and the
            // caller starts over from the chores.
            Away(TimeSpan::FromMinutes(double((fuel - Player().Fuel()) * FuelMinutes + 1)));
            return false;
        }
        // The strongest start that it has in store.
        for (int item = 2; item >= 0; --item)
            if (Player().GetNumberItem(item) > 0 && TapIf(fmt::format("Item{}", item)))
                break;
        Tap("StartPage/Play");
        const auto inBattle = [] { return Scene::Name() == SceneName::Battle; };
        // Either the battle begins directly or a warning asks first; both end this wait, and the
        // scene tells which it was.
        if (!RunUntil([&] { return inBattle() || TapPoint("Warning/Yes"); }, Patience))
            throw Failure(fmt::format("the battle did not start ({})", Screen()));
        if (!inBattle())
            Tap("Warning/Yes");
        if (!RunUntil(inBattle, Patience))
            throw Failure(fmt::format("the battle did not start ({})", Screen()));
        return true;
    }

    void Fly(int level, int attempt) {
        Battle battle{.level = level,
                      .attempt = attempt,
                      .power = Power(),
                      .levelPower = LevelService::Instance().GetById(level - 1)->CombatPower};
        const std::int64_t start = driver.Steps();
        int deaths = 0;
        // If several options are set, still goes before sweep, and sweep before human.
        driver.SetAutopilot(true, options.still   ? Autopilot::Style::Still
                                  : options.sweep ? Autopilot::Style::Sweeping
                                  : options.human ? Autopilot::Style::Human
                                                  : Autopilot::Style::Aiming);
        std::vector<std::string> waves;
        // The headings of the two result pages, for a mission completed and a mission failed.
        const auto over = [] { return Shows("任务完成") || Shows("任务失败"); };
        bool quit = false;
        for (; !over() && !quit; Run(0.25f)) {
            // A battle that goes on far longer than a level lasts is one that the player has no way to win.
            if (float(driver.Steps() - start) > LongestBattle * Time::StepsPerSecond) {
                Tap("Pause");
                Tap("GamePause/Map");
                quit = true;
                continue;
            }
            if (Shows("Tutorial/Screen")) {
                Tend();
                continue;
            }
            // Sampled once per round, so this counts quarter seconds and leaves out the time that
            // taps and waits take.
            if (ReadValue(driver, "boss") != "0")
                battle.bossSeconds += 0.25f;
            // Revived with coins while it has them, or else with gems, and otherwise let go.
            if (TakesInput() && TapPoint("ByCoin")) {
                // Counted when the offer to revive comes up, whether or not it is taken up.
                ++deaths;
                waves.push_back(ReadValue(driver, "wave"));
                if (NumberIn(TextOn("ByCoin")) <= Player().Gold() && TapIf("ByCoin", 1))
                    continue;
                if (NumberIn(TextOn("ByGem")) <= Player().Gem() && TapIf("ByGem", 1))
                    continue;
                // With neither price within reach it waits for the offer to go away, or the next
                // round would count the same death again.
                RunUntil([] { return !Shows("ByCoin"); }, 30);
            }
        }
        // The share of steered steps spent dodging, in percent: 30 of 200 gives 15. With nothing
        // steered it is left as it was.
        if (const Autopilot* pilot = driver.Pilot(); pilot && pilot->Steered() > 0)
            battle.dodging = int(std::lround(100.0 * pilot->Dodged() / pilot->Steered()));
        // Matched by order: the first death with the first wave noted. A death for which no offer
        // to revive was seen gets "?". All this is read before the autopilot is switched off
        // below.
        if (const Autopilot* pilot = driver.Pilot())
            for (std::size_t death = 0; death < pilot->Deaths().size(); ++death)
                battle.deaths.push_back(fmt::format("{}@{}", Autopilot::NameOf(pilot->Deaths()[death]),
                                                    death < waves.size() ? waves[death] : "?"));
        driver.SetAutopilot(false);
        battle.won = !quit && Shows("任务完成");
        battle.seconds = float(driver.Steps() - start) / Time::StepsPerSecond;
        battle.livesLeft = battle.won ? MaximumDeaths - deaths : 0;
        Run(1.5f);
        // Read only after the pause above, which gives the result page time to settle. A battle
        // that was quit has no such page and counts as 0.
        battle.percent = battle.won ? 100 : quit ? 0 : NumberIn(TextOn("Percent"));
        figures.battles.push_back(battle);
        print(battle);
        // A battle that was quit has already been left by the pause menu.
        if (!quit)
            TapIf("Map", Patience);
        GoHome();
    }

    // Held by reference, so the caller's options must outlive the campaign; PlayCampaign sees to
    // that by finishing within one call.
    const CampaignOptions& options;
    std::function<void(const Battle&)> print;
    Driver driver;
    CampaignFigures figures;
    int currentLevel = 1;
    // Empty until the first look at the purse, and again for a moment after a restart.
    std::optional<int> lastGold;
    double awaySeconds = 0;
    /// Which of the hangar's craft pages is open.
    std::optional<bool> hangarOf;
};

} // namespace

CampaignFigures PlayCampaign(const CampaignOptions& options, const std::function<void(const Battle&)>& print) {
    return Campaign(options, print).Play();
}
