/*
 * Flattens the saved records into named counts and cards, writes such a ledger as one line of text
 * and reads it back, and splits the difference between two ledgers into what was paid and what was
 * gained. ReadLedger fetches the records as JSON and passes them through small helpers that fill
 * the counts under numbered names. Line and Parse must change together, since one reads what the
 * other writes. Compare knows no names beyond the prefix "claimed.", so a new count takes part as
 * soon as ReadLedger fills it in.
 */
#include "playtest/ledger.h"

#include "engine/core/calendar.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "framework/prefs/sercure_player_prefs.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using Json = nlohmann::json;

/// The record stored under this plain name, or null when it is missing or can't be read.
Json Record(const std::string& key) {
    try {
        const std::string text = SercurePlayerPrefs::GetString(key);
        return text.empty() ? Json() : Json::parse(text);
    } catch (const std::exception&) {
        return Json();
    }
}

// A missing path gives 0, and so does a value that is neither number nor boolean. A boolean gives
// 0 or 1, so a flag that is switched on shows up in Compare as +1.
std::int64_t Number(const Json& record, const Json::json_pointer& path) {
    const Json* value = record.contains(path) ? &record.at(path) : nullptr;
    if (value && value->is_boolean())
        return value->get<bool>();
    return value && value->is_number() ? value->get<std::int64_t>() : 0;
}

// The list [5, 0, 2] under "item" gives item0=5, item1=0 and item2=2. An entry that is no number
// adds 0 but keeps its place, so those after it keep their names.
void Counts(std::map<std::string, std::int64_t>& counts, const std::string& name, const Json& list) {
    if (!list.is_array())
        return;
    for (std::size_t i = 0; i < list.size(); ++i)
        counts[fmt::format("{}{}", name, i)] += list[i].is_number() ? list[i].get<std::int64_t>() : 0;
}

std::string Card(const Json& card) {
    return fmt::format("{}.{}.{}", Number(card, "/Index"_json_pointer), Number(card, "/Level"_json_pointer),
                       Number(card, "/CurrentExp"_json_pointer));
}

void Craft(std::map<std::string, std::int64_t>& counts, const std::string& name, const Json& list) {
    // Items is looked for first because operator[] on a constant JSON object must not be given a
    // missing key.
    const Json& items = list.is_object() && list.contains("Items") ? list["Items"] : Json::array();
    for (std::size_t i = 0; i < items.size(); ++i) {
        counts[fmt::format("{}{}.level", name, i)] = Number(items[i], "/Level"_json_pointer);
        counts[fmt::format("{}{}.rank", name, i)] = Number(items[i], "/Rank"_json_pointer);
        counts[fmt::format("{}{}.parts", name, i)] = Number(items[i], "/EvolveItemNum"_json_pointer);
    }
}

} // namespace

Ledger ReadLedger(const std::set<std::string, std::less<>>& changedKeys) {
    Ledger ledger{.step = 0, .ticks = Calendar::Now().Ticks(), .scene = Scene::Name()};
    // Entries whose stored key isn't encrypted are left out of the list.
    for (const std::string& key : changedKeys)
        if (SercurePlayerPrefs::IsEncryptedKey(key))
            ledger.changed.insert(SercurePlayerPrefs::DecryptKey(key));

    auto& counts = ledger.counts;
    const Json player = Record("_playerData"), inventory = Record("Inventory"), backup = Record("BackupData");
    const std::array<std::string, 3> currencies{"gold", "gems", "fuel"};
    const std::array<std::string, 3> balances{"_gold", "_gem", "_fuel"};
    // What is put aside counts as held: a balance of 500 with 100 in the backup gives gold=600, so
    // a commit that moves the 100 over shows no change. Both lists must keep the same order, and i
    // is also the place in BackupCurrency.
    for (std::size_t i = 0; i < currencies.size(); ++i)
        counts[currencies[i]] = Number(player, Json::json_pointer("/" + balances[i])) +
                                Number(backup, Json::json_pointer(fmt::format("/BackupCurrency/{}", i)));
    Counts(counts, "item", player.value("_numberItem", Json()));
    Counts(counts, "skip",
           player.contains("/_playerEndlessInfor/SkipItemNumber"_json_pointer)
               ? player.at("/_playerEndlessInfor/SkipItemNumber"_json_pointer)
               : Json());
    counts["vip"] = Number(player, "/_playerProfile/IsVip"_json_pointer);
    counts["packs"] = std::int64_t(player.value("BoughtIapPacks", Json::array()).size());
    counts["level"] = Number(player, "/_currentLevel"_json_pointer);
    // A claim that is marked in the same record as its goods.
    counts["claimed.rank"] = Number(player, "/_playerEndlessInfor/CurRank"_json_pointer);

    counts["candies"] = Number(inventory, "/Candies"_json_pointer);
    counts["tickets"] = Number(inventory, "/DailyChallengeExTicket"_json_pointer);
    Counts(counts, "pumpkin", inventory.value("HalloweenItems", Json()));
    const Json treasures = inventory.value("Treasures", Json::array());
    for (std::size_t i = 0; i < treasures.size(); ++i)
        counts[fmt::format("chest{}", i)] = Number(treasures[i], "/num"_json_pointer);
    Counts(counts, "endless", backup.value("EndlessReward", Json()));

    Craft(counts, "ship", Record("shipData"));
    Craft(counts, "drone", Record("droneData"));
    for (const Json& card : inventory.value("Cards", Json::array()))
        ledger.cards.insert(Card(card));
    // Number gives 0 for a missing index, which would pass as a card of row 0, hence the check for
    // _card itself.
    if (player.contains("_card") && Number(player, "/_card/Index"_json_pointer) >= 0)
        ledger.cards.insert(Card(player["_card"]));
    return ledger;
}

std::string Ledger::Line() const {
    // Blanks part the entries, so no scene, key or count name may hold one. An empty set leaves
    // nothing after its equals sign, which Parse reads back as empty.
    std::string line = fmt::format("step={} ticks={} scene={} changed={} cards={}", step, ticks, scene,
                                   fmt::join(changed, ","), fmt::join(cards, "/"));
    for (const auto& [name, count] : counts)
        line += fmt::format(" {}={}", name, count);
    return line;
}

// Entries may come in a different order. Five names fill the fields of the ledger and the rest
// become counts, so a count must not be called "step" or "cards", for instance. A word without an
// equals sign throws, as does a count that doesn't start with a number.
Ledger Ledger::Parse(const std::string& line) {
    Ledger ledger;
    std::istringstream words(line);
    const auto split = [](const std::string& text, char by, auto add) {
        std::istringstream parts(text);
        for (std::string part; std::getline(parts, part, by);)
            if (!part.empty())
                add(part);
    };
    for (std::string word; words >> word;) {
        const std::size_t equals = word.find('=');
        if (equals == word.npos)
            throw std::runtime_error(fmt::format("\"{}\" is no entry of a ledger", word));
        const std::string name = word.substr(0, equals), value = word.substr(equals + 1);
        if (name == "step")
            ledger.step = std::stoll(value);
        else if (name == "ticks")
            ledger.ticks = std::stoll(value);
        else if (name == "scene")
            ledger.scene = value;
        else if (name == "changed")
            split(value, ',', [&](const std::string& key) { ledger.changed.insert(key); });
        else if (name == "cards")
            split(value, '/', [&](const std::string& card) { ledger.cards.insert(card); });
        else
            ledger.counts[name] = std::stoll(value);
    }
    return ledger;
}

LedgerChange Compare(const Ledger& before, const Ledger& after) {
    LedgerChange change;
    std::set<std::string> names;
    for (const auto* ledger : {&before, &after})
        for (const auto& [name, count] : ledger->counts)
            names.insert(name);
    // A name that one ledger lacks counts as 0 there.
    for (const std::string& name : names) {
        const auto count = [&](const Ledger& ledger) {
            const auto found = ledger.counts.find(name);
            return found == ledger.counts.end() ? 0 : found->second;
        };
        // Gold from 500 to 400 is paid, as "gold -100". Marking a claim uses it up, so
        // claimed.rank from 2 to 3 is listed as paid too, although it rises.
        if (const std::int64_t delta = count(after) - count(before); delta != 0)
            (delta < 0 || name.starts_with("claimed.") ? change.paid : change.gained)
                .push_back(fmt::format("{} {:+}", name, delta));
    }
    // A fed card leaves the list, and the card that it fed comes back in it at a new level.
    std::set<std::string> cards(before.cards.begin(), before.cards.end());
    cards.insert(after.cards.begin(), after.cards.end());
    // Two copies before and none after make a single entry, such as "card 3.0.0 -2".
    for (const std::string& card : cards)
        if (const int delta = int(after.cards.count(card)) - int(before.cards.count(card)); delta != 0)
            (delta < 0 ? change.paid : change.gained).push_back(fmt::format("card {} {:+}", card, delta));
    return change;
}

std::string LedgerChange::Describe() const {
    return fmt::format("paid [{}], gained [{}]", fmt::join(paid, ", "), fmt::join(gained, ", "));
}
