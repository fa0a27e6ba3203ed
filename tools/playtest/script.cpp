/*
 * Reads a script line by line, splits a line into words, and carries out the command that the
 * first word names. Commands take their arguments from the same Words, in the order they are
 * written, and what is left over is an error. Script owns the driver, so the commands of a file
 * and its includes act on one game and share the remembered values. Errors are thrown up to
 * PlayFile, which adds the place, and then to PlayScript, which takes a last picture.
 */
#include "playtest/script.h"

#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/storage/data_folder.h"
#include "playtest/driver.h"
#include "playtest/on_screen.h"
#include "playtest/staging.h"
#include "playtest/values.h"

#include <fmt/core.h>

#include <deque>
#include <filesystem>
#include <map>
#include <sstream>

namespace {

constexpr float DefaultPatience = 10;

/// The words of a line. Blanks inside double quotes don't part them, and a # begins a comment.
class Words {
public:
    // Either kind of quote may enclose the other, so '{"a": 1}' is one word that keeps its double
    // quotes. Quotes may also open inside a word, and "" gives an empty word. An open quote runs
    // to the end of the line.
    explicit Words(std::string_view line) {
        char quote = 0;
        bool inWord = false;
        for (const char c : line) {
            if (!quote && c == '#')
                break;
            const bool blank = !quote && c == ' ';
            if (!blank && !inWord)
                words.emplace_back();
            inWord = !blank;
            if (quote ? c == quote : c == '"' || c == '\'')
                quote = quote ? '\0' : c;
            else if (!blank)
                words.back() += c;
        }
    }

    bool Empty() const { return words.empty(); }

    std::string Next() {
        if (words.empty())
            throw Failure("a word is missing");
        std::string word = std::move(words.front());
        words.pop_front();
        return word;
    }

    /// Takes the next word if it is this one.
    bool Take(std::string_view word) {
        const bool there = !words.empty() && words.front() == word;
        if (there)
            words.pop_front();
        return there;
    }

    float Number() { return float(ToNumber(Next())); }

    /// Shares of the screen's width and height, from the bottom left.
    Vec2 Point() {
        // The two numbers are read in order, x first. On a screen of 400 by 800, "0.5 0.25" is the
        // pixel 200, 200.
        const float x = Number();
        return Vec2{x, Number()} * Screen::Size();
    }

    /// Such as "90s", "15m", "3h" or "2d"; none at the end of the line.
    TimeSpan Duration() {
        if (Empty())
            return {};
        const std::string word = Next();
        const std::map<char, double> units = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86'400}};
        if (word.empty() || !units.contains(word.back()))
            throw Failure(fmt::format("\"{}\" does not end in s, m, h or d", word));
        // "15m" is 15 times 60, so 900 seconds.
        return TimeSpan::FromSeconds(ToNumber(word.substr(0, word.size() - 1)) * units.at(word.back()));
    }

private:
    std::deque<std::string> words;
};

struct Condition {
    std::string name, relation, wanted;

    bool HoldsFor(const std::string& value) const {
        // Equality compares text, so "1" and "1.0" differ, while the relations below compare
        // numbers.
        if (relation == "==" || relation == "!=")
            return (value == wanted) == (relation == "==");
        if (relation == "contains")
            return value.find(wanted) != value.npos;
        const double excess = ToNumber(value) - ToNumber(wanted);
        // Each pair holds opposites, so one test serves both: 5 against 5 has no excess, which
        // makes "<" false and ">=" true.
        if (relation == "<" || relation == ">=")
            return (excess < 0) == (relation == "<");
        if (relation == ">" || relation == "<=")
            return (excess > 0) == (relation == ">");
        throw Failure(fmt::format("\"{}\" is no relation", relation));
    }
};

class Script {
public:
    Script(const ScriptOptions& options, ScriptFigures& figures) : options(options), figures(figures) {
        Screen::Resize(options.width, options.height);
    }
    // Counting here includes the steps of a script that ends by an exception.
    ~Script() { figures.steps += driver.Steps(); }

    void PlayFile(const std::filesystem::path& file) {
        const std::optional<std::string> text = ReadFile(file);
        if (!text)
            throw Failure(fmt::format("can't read {}", file.string()));
        std::istringstream lines(*text);
        int number = 1;
        for (std::string line; std::getline(lines, line); ++number) {
            try {
                Words words(line);
                // An included path is relative to the file that names it, not to the working
                // folder.
                if (words.Take("include"))
                    PlayFile(file.parent_path() / words.Next());
                else if (!words.Empty())
                    Obey(words);
            } catch (const std::exception& error) {
                // Other exceptions become a Failure here too, which is the type that PlayScript
                // waits for to take its picture.
                throw Failure(fmt::format("{}:{}: {}", file.string(), number, error.what()));
            }
        }
    }

    void Screenshot(const std::string& name) {
        // The capture is made even without a folder, but then nothing is saved or counted.
        const Bitmap picture = driver.GetDisplay().Capture();
        if (options.screenshotFolder.empty())
            return;
        std::filesystem::create_directories(options.screenshotFolder);
        picture.SavePng(fmt::format("{}/{}.png", options.screenshotFolder, name));
        ++figures.screenshots;
    }

private:
    void Obey(Words& words) {
        using Command = std::function<void()>;
        // Built anew for each command, because the entries capture the words of the current line.
        const std::map<std::string, Command> commands = {
            {"seed", [&] { driver.Options.seed = std::uint64_t(words.Number()); }},
            {"date", [&] { SetDate(words.Next()); }},
            {"settings", [&] { WriteFile(DataFolder::PathOf("settings.json"), words.Next()); }},
            {"set", [&] { Set(words); }},
            {"start", [&] { driver.Start(); }},
            {"restart", [&] { driver.Start(Driver::Exit::Orderly, words.Duration()); }},
            {"kill", [&] { driver.Start(Driver::Exit::Killed, words.Duration()); }},
            {"background", [&] { driver.Background(words.Duration()); }},
            {"tap", [&] { driver.Tap(WhenReady(words.Next())); }},
            {"tap-now", [&] { driver.Tap(PointOf(words.Next())); }},
            {"tap-at", [&] { driver.Tap(words.Point()); }},
            {"hold", [&] { Hold(words); }},
            {"press", [&] { driver.Press(WhenReady(words.Next())); }},
            {"lift", [&] { driver.Lift(); }},
            {"drag", [&] { Drag(words); }},
            {"type", [&] { Type(words.Next()); }},
            {"key", [&] { driver.PressKey(words.Next()); }},
            {"back", [&] { Back(); }},
            {"autopilot",
             [&] {
                 // The words are tried in this order, so they must be written in it. None of them
                 // turns the autopilot on and lets it aim.
                 const bool off = words.Take("off"), still = words.Take("still"), sweep = words.Take("sweep"),
                            human = words.Take("human");
                 driver.SetAutopilot(!off, still   ? Autopilot::Style::Still
                                           : sweep ? Autopilot::Style::Sweeping
                                           : human ? Autopilot::Style::Human
                                                   : Autopilot::Style::Aiming);
             }},
            {"fly", [&] { Fly(words); }},
            {"wait", [&] { driver.Run(words.Number()); }},
            {"wait-until", [&] { Expect(words, DefaultPatience); }},
            {"expect", [&] { Expect(words, 0); }},
            {"remember", [&] { Remember(words.Next()); }},
            {"screenshot", [&] { Screenshot(words.Next()); }},
            {"boss", [&] { StageBoss(words); }},
        };
        const std::string name = words.Next();
        if (!commands.contains(name))
            throw Failure(fmt::format("there is no command \"{}\"", name));
        commands.at(name)();
        // Checked after the command has run, so a word too many fails the script although the
        // command took effect.
        if (!words.Empty())
            throw Failure(fmt::format("\"{}\" is left over", words.Next()));
        ++figures.commands;
    }

    static void StageBoss(Words& words) {
        const int number = int(words.Number());
        ::StageBoss(number, words.Empty() ? 0 : int(words.Number()));
    }

    void Fly(Words& words) {
        // Levels count from 1 in a script and from 0 in the driver: "fly 5" passes 4. Without a
        // number the count of cleared levels is passed, so after four cleared ones a bare "fly"
        // goes to the same level.
        if (words.Take("halloween"))
            return driver.Fly(0, ModePlay::Halloween);
        driver.Fly(int(words.Empty() ? ToNumber(ReadValue(driver, "cleared")) : words.Number() - 1));
    }

    static void SetDate(const std::string& text) {
        const std::optional<DateTime> date = DateTime::Parse(text);
        if (!date)
            throw Failure(fmt::format("\"{}\" is not a date", text));
        Calendar::Set(*date);
    }

    static void Set(Words& words) {
        // Taken in a statement of its own, since the order in which a call's arguments are
        // evaluated isn't fixed.
        const std::string name = words.Next();
        SetValue(name, words.Next());
    }

    static Vec2 PointOf(const std::string& target) {
        if (const std::optional<Vec2> point = TapPoint(target))
            return *point;
        throw Failure(WhyNotTappable(target));
    }

    /// Waits, as a player would, until the thing has appeared and come to rest.
    Vec2 WhenReady(const std::string& target) {
        ::WhenReady(driver, target, DefaultPatience);
        // Looks again rather than using the result of the wait. Something that can be tapped but
        // never came to rest is still used, and something out of reach throws with the reason.
        return PointOf(target);
    }

    void Hold(Words& words) {
        const Vec2 point = WhenReady(words.Next());
        driver.Tap(point, words.Number());
    }

    void Drag(Words& words) {
        const Vec2 from = words.Point(), to = words.Point();
        driver.Drag(from, to, words.Number());
    }

    void Type(std::string text) {
        InputFeed::Text(std::move(text));
        driver.Step();
    }

    void Back() {
        // The result is ignored, so the key is pressed even if the game still takes no input when
        // the time is up.
        driver.RunUntil(TakesInput, DefaultPatience);
        driver.PressKey(Key::Back);
    }

    void Remember(const std::string& name) { remembered[name] = ReadValue(driver, name); }

    Condition ReadCondition(Words& words) const {
        if (words.Take("shows"))
            return {"shown:" + words.Next(), ">", "0"};
        if (words.Take("hides"))
            return {"shown:" + words.Next(), "==", "0"};
        // Braces evaluate from left to right, which puts the three words into the right fields.
        Condition condition{words.Next(), words.Next(), words.Next()};
        // With 500 remembered for gold, "gold >= before-100" wants 400. A plain "before" wants the
        // remembered text itself, so it also works for what isn't a number.
        if (condition.wanted.starts_with("before")) {
            if (!remembered.contains(condition.name))
                throw Failure(fmt::format("\"{}\" was not remembered", condition.name));
            const std::string before = remembered.at(condition.name), change = condition.wanted.substr(6);
            condition.wanted = change.empty() ? before : fmt::format("{}", ToNumber(before) + ToNumber(change));
        }
        return condition;
    }

    void Expect(Words& words, float patience) {
        const Condition condition = ReadCondition(words);
        if (words.Take("within"))
            patience = words.Number();
        // Kept outside the test so that the message can show the last value read. A "within"
        // replaces the patience of both commands that come here.
        std::string value;
        if (!driver.RunUntil([&] { return condition.HoldsFor(value = ReadValue(driver, condition.name)); }, patience))
            throw Failure(fmt::format("{} is \"{}\", not {} \"{}\"", condition.name, value, condition.relation,
                                      condition.wanted));
    }

    // Held by reference, so the options and figures must outlive the script.
    const ScriptOptions& options;
    ScriptFigures& figures;
    Driver driver;
    std::map<std::string, std::string> remembered;
};

} // namespace

void PlayScript(const std::string& file, const ScriptOptions& options, ScriptFigures& figures) {
    // Made outside the try block, so that the game still stands as it failed when the picture is
    // taken. A script "buy.txt" leaves "buy-failure.png", even when the fault lies in a file that
    // it includes.
    Script script(options, figures);
    try {
        script.PlayFile(file);
    } catch (const Failure&) {
        if (!options.screenshotFolder.empty())
            script.Screenshot(std::filesystem::path(file).stem().string() + "-failure");
        throw;
    }
}
