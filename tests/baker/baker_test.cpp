/*
 * Runs the real baker as a separate program on small sources written to a temporary folder, then
 * checks its exit status, its printed log and the files it leaves. Many tests bake again in the
 * same folder after a change, so what the earlier bake left behind is part of the case and the
 * order of the steps matters.
 */
#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "engine/render/bitmap.h"
#include "support/engine_test.h"

#include <nlohmann/json.hpp>

#include <filesystem>

using testing::HasSubstr;
using Json = nlohmann::json;

namespace {

struct BakerTest : testing::Test {
    void Sheet(const std::string& name, const std::string& content) {
        WriteFile(sources + "art/" + name + ".svg", "<svg xmlns='http://www.w3.org/2000/svg'>" + content + "</svg>");
    }

    /// At two beats a second.
    void Score(const std::string& bars) {
        // A 4/4 bar at 120 quarter notes a minute lasts four half seconds, so 2 seconds.
        WriteFile(sources + "sound/Tune.abc", "X:1\nT:Tune\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n" + bars + "\n");
    }

    /// Returns what the baker printed.
    std::string Bake(bool succeeds = true) {
        // Kept beside the source and output folders, so that it is neither baked nor taken for a
        // stale result. Each bake overwrites it.
        const std::string log = folder.Path() + "/log";
        const std::string command = fmt::format("'{}' '{}' '{}' >'{}' 2>&1", BAKER, sources, output, log);
        EXPECT_EQ(std::system(command.c_str()) == 0, succeeds);
        return ReadFile(log).value_or("");
    }

    // Must stay above the paths, whose initialisers read it: members are initialised in the order
    // of their declaration.
    TempFolder folder;
    std::string sources = folder.Path() + "/in/", output = folder.Path() + "/out/";
    std::string dot = "<symbol id='dot' viewBox='-50 -50 100 100'><rect width='10' height='20'/></symbol>";
};

TEST_F(BakerTest, RedoesOnlyWhatChangedAndRemovesWhatIsStale) {
    Sheet("a/one", dot);
    Sheet("a/two", dot);
    Sheet("b/three", dot);
    Bake();
    // The 10 by 20 rectangle begins at the origin and gains a rim of 2 on each side: 10 + 4 = 14
    // and 20 + 4 = 24.
    EXPECT_THAT(ReadFile(output + "art/a.json").value(), HasSubstr(R"("Trimmed":[-2.0,-2.0,14.0,24.0])"));
    // Written again with the same content, so a newer file time alone must not cause a bake.
    Sheet("a/one", dot);
    EXPECT_EQ(Bake(), "");

    // Materials reach the sheets of their own folder, so both sheets of a are redone and b is left
    // alone.
    Sheet("a/materials", "<defs><g id='new'/></defs>");
    EXPECT_EQ(Bake(), "Assets baked: 3\n") << "Two sheets and their atlas";
    // A lost page brings back its atlas, which is the one asset counted. Removing the outputs of b
    // adds nothing to the count.
    std::filesystem::remove(output + "art/half/a-0.png");
    std::filesystem::remove_all(sources + "art/b");
    EXPECT_EQ(Bake(), "Assets baked: 1\n");
    EXPECT_FALSE(std::filesystem::exists(output + "art/full/b-0.png"));
}

TEST_F(BakerTest, ASpriteWithWideClearGapsIsDescribedInItsPaintedPieces) {
    // In the first sprite 230 clear units part the top circle from the lower pair, while the pair
    // is only 20 apart. The top one spans -10 to 10 across, so with a rim of 2 its piece starts at
    // -12 and is 24 wide. The second sprite's gap is 10.
    Sheet("a/lane",
          "<symbol id='far' viewBox='-50 -200 100 400'><circle cy='-150' r='10'/><circle cx='20' cy='100' r='10'/>"
          "<circle cx='-20' cy='100' r='10'/></symbol>"
          "<symbol id='near' viewBox='-50 -200 100 400'><circle cy='-15' r='10'/><circle cy='15' r='10'/></symbol>");
    Bake();
    const Json sprites = Json::parse(ReadFile(output + "art/a.json").value());
    // Each circle with a rim; the two below are nearer each other than a cut is worth.
    EXPECT_EQ(sprites["a/lane/far"]["Pieces"], Json::parse("[[-12,-162,24,24],[-32,88,64,24]]"));
    EXPECT_FALSE(sprites["a/lane/near"].contains("Pieces")) << "One piece";
}

TEST_F(BakerTest, MaterialsAreMergedAndAStripKeepsItsEdges) {
    // The strip reaches far beyond the 8 by 8 view box, so the blur has paint to draw on past
    // every edge. If it were cut to the box first, its edges would fade.
    Sheet("materials",
          "<defs><style>.paint { fill: blue; fill-opacity: .5 }</style>"
          "<filter id='soft' color-interpolation-filters='sRGB'><feGaussianBlur stdDeviation='2'/></filter>"
          "<rect id='strip' class='paint' x='-99' y='-99' width='200' height='200'/></defs>");
    Sheet("a/materials", "<defs><style>.paint { fill: red }</style></defs>");
    Sheet("a/beam", "<symbol id='strip' viewBox='0 0 8 8'><use href='#strip' filter='url(#soft)'/></symbol>");
    Bake();
    // The folder's red replaces the shared blue, but the shared opacity of .5 stays: about 128 of
    // 255. Colour is stored multiplied by alpha, so red equals alpha. Every pixel is tested, as a
    // faded edge would show in only a few.
    for (const char* page : {"art/full/a-0.png", "art/half/a-0.png"})
        for (const Pixel pixel : Bitmap::LoadPng(output + page).pixels)
            ASSERT_TRUE(std::abs(pixel.a - 128) <= 2 && pixel.r == pixel.a && pixel.b == 0) << page;
}

TEST_F(BakerTest, EachSkinOfACraftIsAlsoAStillPictureOfThePartsThatItShows) {
    // A hull drawn on the right only, so that its mirror image shows, and a gun that the second skin adds.
    Sheet("battle/ships/kite",
          "<symbol id='hull' viewBox='-100 -100 200 200'><rect width='40' height='20'/></symbol>"
          "<symbol id='gun' viewBox='-100 -100 200 200'><rect x='50' width='10' height='10'/></symbol>");
    // The gun part names no sprite of its own, so it appears only in the skin that gives it one.
    // The remark inside the string is part of the file, so the baker has to accept comments in its
    // JSON.
    const std::string skeleton = R"({"Sheet": "battle/ships/kite",
        // The flame is light that a still picture leaves out.
        "Parts": [{"Name": "flame", "Sprite": "gun", "Additive": true, "Mirror": true},
                  {"Name": "hull_right", "Sprite": "hull"}, {"Name": "hull_left", "Sprite": "hull", "Mirror": true},
                  {"Name": "gun"}],
        "Skins": [{"Name": "Skin_Lv0"}, {"Name": "Skin_Lv1", "Base": "Skin_Lv0", "Sprites": {"gun": "gun"}}]})";
    WriteFile(sources + "data/Skeletons/Ships/Ship1.json", skeleton);
    Bake();
    // The craft are packed apart from the rest of the battle's art.
    EXPECT_FALSE(ReadFile(output + "art/battle.json"));
    const auto catalogue = Json::parse(ReadFile(output + "art/craft.json").value());
    const auto box = [&](const std::string& skin, const char* key) {
        return catalogue.at("battle/ships/kite/" + skin).at(key).get<std::array<float, 4>>();
    };
    // Left, top, width and height, y down; the trimmed box keeps a rim of about two units.
    const auto plain = box("Skin_Lv0", "Trimmed"), armed = box("Skin_Lv1", "Trimmed");
    // The hull covers 0 to 40 and its mirror image -40 to 0, so the rim brings the box to about 42
    // each way. The gun ends at 60, hence 62 for the armed skin.
    EXPECT_NEAR(plain[0], -42, 3);
    EXPECT_NEAR(plain[0] + plain[2], 42, 3);
    EXPECT_NEAR(armed[0], -42, 3) << "no mirrored flame at -60";
    EXPECT_NEAR(armed[0] + armed[2], 62, 3);
    for (const char* skin : {"Skin_Lv0", "Skin_Lv1"}) {
        const auto frame = box(skin, "Frame");
        EXPECT_EQ(frame, box("Skin_Lv0", "Frame")) << "one size for every rank";
        EXPECT_EQ(frame[0], -frame[2] / 2) << "square, around the centre";
        EXPECT_EQ(frame[1], frame[0]);
        EXPECT_EQ(frame[2], frame[3]);
        EXPECT_GE(frame[0] + frame[2], armed[0] + armed[2]);
    }

    // The sheet has only a hull and a gun. The message names the sheet and the skin, though it is
    // the skeleton that changed.
    WriteFile(
        sources + "data/Skeletons/Ships/Ship1.json",
        R"({"Sheet": "battle/ships/kite", "Parts": [{"Name": "hull", "Sprite": "wing"}], "Skins": [{"Name": "Skin_Lv0"}]})");
    EXPECT_THAT(
        Bake(false),
        HasSubstr(R"(art/battle/ships/kite.svg: skin "Skin_Lv0" shows the sprite "wing", which the sheet lacks)"));
}

TEST_F(BakerTest, AnErrorNamesTheFileAndThePlaceUntilItIsMended) {
    // In turn: three numbers where a view box takes four, slices of 5 and 5 in a width of 9, a
    // size over the limit, a repeated name, and a tag left open on the third line.
    const std::pair<std::string, const char*> cases[] = {
        {"<symbol id='x' viewBox='0 0 9'/>", "symbol \"x\": viewBox"},
        {"<symbol id='x' viewBox='0 0 9 9' data-slice='5 0 5 0'/>", "symbol \"x\": data-slice"},
        {"<symbol id='x' viewBox='0 0 9000 9'/>", "symbol \"x\": it is larger"},
        {dot + dot, "symbol \"dot\": there are two"},
        {"\n\n<g>", "Error on line 3"}};
    for (const auto& [content, message] : cases) {
        Sheet("a/bad", content);
        // The second bake finds the same bad source and must fail again, so a failure may not be
        // recorded as done.
        for (int bake = 0; bake < 2; ++bake)
            EXPECT_THAT(Bake(false), HasSubstr(std::string("art/a/bad.svg: ") + message));
    }
}

TEST_F(BakerTest, ALoopIsAsLongAsItsScoreAndBeginsWithWhatRingsOn) {
    const std::string wav = output + "sound/Tune.wav";
    // The padding puts a second of silence before the noise, so the noise cannot be what is heard
    // at the opening.
    WriteFile(sources + "sound/Tune.sound", "score Tune.abc\nsynth 0.1 whitenoise gain -50 pad 1\nloop");
    Score("z3 C |");
    Bake();
    const std::string first = ReadFile(wav).value();
    EXPECT_EQ(AudioClip::Read("Tune", wav).Length, 2);
    // Skips the 44 bytes of the WAV header. Silence would be nearly all zero bytes, so fewer than
    // half of them means that something sounds.
    const std::string_view opening = std::string_view(first).substr(44, 4000);
    EXPECT_LT(std::ranges::count(opening, '\0'), 2000) << "The score begins with a rest, so this is the last note";
    EXPECT_EQ(Bake(), "");

    // The recipe is unchanged, so the score alone must cause the bake. Its closing bar of rest
    // counts towards the length: two bars of 2 seconds.
    Score("C4 | z4 |");
    EXPECT_EQ(Bake(), "Assets baked: 1\n");
    EXPECT_EQ(AudioClip::Read("Tune", wav).Length, 4);
    Score("z3 C |");
    Bake();
    // Compared as a truth value, so that a failure does not print the whole sound.
    EXPECT_TRUE(ReadFile(wav) == first) << "The same sources give the same bytes";
}

TEST_F(BakerTest, ASoundThatCannotBeBakedIsNamed) {
    // The number in a message is the recipe's line, so the empty first line moves that error to 2.
    // The semicolon would end the command in a shell and let it succeed; here sox has to receive
    // it and fail. Among the scores, C3 leaves a bar one beat short, and the last one changes its
    // tempo midway.
    const struct {
        const char *recipe, *bars, *message;
    } cases[] = {{"\nsinth 1 sine 440", "", ":2: expected"},
                 {"synth 1 sine 440\nlevel loud", "", ":2: a level"},
                 {"score Other.abc", "", ":1: there is no score Other.abc"},
                 {"synth 1 sine 440\nloop", "", ": a loop needs a score"},
                 {"synth 1 sine 440 ; true", "", ": line 1 (synth): sox failed"},
                 {"synth 1 sine 440 gain 20", "", ": line 1 (synth): sox says"},
                 {"synth 1 sine 440 vol 0", "", ": the sound is silent"},
                 {"score Tune.abc", "C4 | C3 | C4 | C4 |", ": line 1 (Tune.abc): abc2midi says"},
                 {"score Tune.abc\nloop", "C4 | [Q:1/4=90] C4 |", ": line 1 (Tune.abc): the score of a loop"}};
    for (const auto& [recipe, bars, message] : cases) {
        // Each case replaces the same recipe and score, so an error can come only from the current
        // pair.
        WriteFile(sources + "sound/Bad.sound", recipe);
        Score(bars);
        EXPECT_THAT(Bake(false), HasSubstr(std::string("sound/Bad.sound") + message));
    }
}

} // namespace
