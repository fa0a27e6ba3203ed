/*
 * Checks drawing by the pixels that a windowless display gives back, and along with it the host's
 * events and the pacing of steps. Most tests place drawables in the scene and call Seen(), which
 * renders a fresh frame and reads one point of it. Others read display.Stats(), whose numbers
 * belong to the latest frame, to see how many draw calls, quads and loaded pages it took. The two
 * last tests go another way: one pushes SDL events through Host, the other feeds moments to Pacer.
 */
#include "engine/host/display.h"
#include "engine/host/host.h"
#include "engine/host/pacer.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "support/engine_test.h"

#include <SDL.h>

namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not;

constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Dark{0, 0, 0, 255};

// Allows a difference of 2 in a channel, for rounding in the blending, and leaves the alpha out.
MATCHER_P(Looks, wanted, "") {
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= 2;
}

struct RenderTest : EngineTest {
    /// One world unit wide.
    static SpriteRenderer& Square(Pixel color) {
        return SceneObject::Create("Square").Add<SpriteRenderer>(Sprite::FromBitmap({180, 180, color}));
    }

    // Takes a world point through the screen's pixels to those of the window, which differ when
    // the picture has bars at its sides. Because it renders, Stats() afterwards speaks of this
    // frame.
    Pixel Seen(Vec2 at = {}) {
        const Vec2 point = display.ToWindow(Screen::ToPixel(at));
        return display.Capture().At(int(point.x), int(point.y));
    }

    Display display{{.windowless = true}};
};

// A plain colour is drawn by a program that reads no texture, and must look as a picture of that colour does.
TEST_F(RenderTest, PaintsOverABlueGroundFromAPictureAndInAPlainColour) {
    struct Plain : Drawable {
        void Draw(DrawList& list) override { list.Fill(area, Object().ToWorld(), paint.Tinted(color)); }
        Rect area;
        Color color;
        Paint paint;
    };
    const auto plain = [](Rect area, Color color) -> Plain& {
        Plain& plain = SceneObject::Create("Plain").Add<Plain>();
        std::tie(plain.area, plain.color) = std::tie(area, color);
        return plain;
    };
    SpriteRenderer& ground = Square(Blue);
    SpriteRenderer& top = Square({200, 100, 0, 255});
    Plain& plainGround = plain({{-9, -9}, {9, 9}}, Color::Hex(0x0000ff));
    Plain& plainTop = plain({{-0.5f, -0.5f}, {0.5f, 0.5f}}, Color::Hex(0xc86400));
    // Half alpha over blue gives 200 / 2, 100 / 2 and 255 / 2. Additive leaves the ground's blue
    // in place. Grey fits the weights 0.299 and 0.587: 59.8 + 58.7 is about 118.
    const std::pair<Paint, Pixel> cases[] = {{{}, {200, 100, 0}},
                                             {{.tint = {0.5f, 1, 1, 1}}, {100, 100, 0}},
                                             {{.tint = White.WithAlpha(0.5f)}, {100, 50, 127}},
                                             {{.additive = true}, {200, 100, 255}},
                                             {{.flash = 1}, {255, 255, 255}},
                                             {{.tint = White.WithAlpha(0.5f), .flash = 1}, {128, 128, 255}},
                                             {{.greyscale = 1}, {118, 118, 118}}};
    for (const auto& [paint, wanted] : cases) {
        for (const bool picture : {true, false}) {
            // The ground is enabled before the top one, since within a layer and an order the
            // later enabled is painted over the earlier.
            ground.SetEnabled(picture);
            top.SetEnabled(picture);
            plainGround.SetEnabled(!picture);
            plainTop.SetEnabled(!picture);
            std::tie(top.Tint, top.Additive, top.Flash, top.Greyscale) =
                std::tie(paint.tint, paint.additive, paint.flash, paint.greyscale);
            plainTop.paint = paint;
            EXPECT_THAT(Seen(), Looks(wanted)) << (picture ? "from a picture" : "in a plain colour");
            // Ground and top share one call whichever way the top is painted, so a tint, a flash
            // or additive blending doesn't split a batch.
            EXPECT_EQ(display.Stats().drawCalls, 1);
        }
    }
}

TEST_F(RenderTest, PaintsByLayerThenOrderThenEnabling) {
    SpriteRenderer &red = Square(Red), &green = Square(Green);
    EXPECT_EQ(Seen(), Green);
    // Enabling it again puts it last, and so on top.
    red.SetEnabled(false);
    red.SetEnabled(true);
    EXPECT_EQ(Seen(), Red);
    red.SetOrder(-1);
    EXPECT_EQ(Seen(), Green);
    // The layer counts before the order: even with -1, red in Effects lies above green.
    red.SetSorting(SortingLayer::Effects, -1);
    EXPECT_EQ(Seen(), Red);
    red.Object().DestroyImmediate();
    green.Object().SetActive(false);
    EXPECT_EQ(Seen(), Dark);
}

TEST_F(RenderTest, ClipsNestAndAWideWindowIsPillarboxed) {
    struct Clipped : Drawable {
        void Draw(DrawList& list) override {
            const Rect all{{-99, -99}, {99, 99}};
            list.Fill(all, {}, {Color::Hex(0x0000ff)});
            list.PushClip({{0, 0}, {2, 2}});
            // What remains is the overlap of both clips, from (1, 0) to (2, 1). The four outside
            // points below lie in one of the two clips each, so clipping by a single one would
            // paint them red.
            list.PushClip({{1, -2}, {3, 1}});
            list.Fill(all, {}, {Color::Hex(0xff0000)});
        }
    };
    SceneObject::Create("Clipped").Add<Clipped>();
    Screen::Resize(400, 200);
    // At a height of 200 pixels for 10 units, a unit has 20 pixels and the view of 7.5 units is
    // 150 wide. That leaves bars of 125 pixels on both sides, and x = 3.9 falls into one.
    EXPECT_EQ(Screen::View(), (Rect{{-3.75f, -5}, {3.75f, 5}}));
    EXPECT_EQ(Seen({1.5f, 0.5f}), Red);
    for (const Vec2& outside : {Vec2{0.5f, 0.5f}, Vec2{2.5f, 0.5f}, Vec2{1.5f, -0.5f}, Vec2{1.5f, 1.5f}})
        EXPECT_EQ(Seen(outside), Blue);
    EXPECT_EQ(Seen({3.9f, 0}), Dark);
}

TEST_F(RenderTest, TheCameraMovesTheFieldButNotTheInterface) {
    Square(Red);
    Square(Green).SetSorting(SortingLayer::Interface);
    Square(Blue).SetPosition({-2, 0});
    Camera::Main().SetPosition({2, 0});
    // With the camera at x = 2, the red square at 0 shows at -2 and the blue one would be at -4.
    // Green belongs to the interface and stays in the middle.
    EXPECT_EQ(Seen({-2, 0}), Red);
    EXPECT_EQ(Seen(), Green);
    EXPECT_EQ(display.Stats().quads, 2) << "The blue one is out of sight";
}

TEST_F(RenderTest, ATextureOffsetWrapsThePictureDownwards) {
    Bitmap stripes(180, 180, Green);
    std::fill_n(stripes.pixels.begin(), 180 * 90, Red);
    // The offset counts in heights of the picture, and its whole part has no effect. A quarter
    // moves the red upper half down to between 0.25 and -0.25, and green comes in again at the
    // top.
    SceneObject::Create("Stripes").Add<SpriteRenderer>(Sprite::FromBitmap(stripes)).TextureOffset = {0, 3.25f};
    EXPECT_EQ(Seen({0, 0.4f}), Green);
    EXPECT_EQ(Seen({0, -0.1f}), Red);
    EXPECT_EQ(Seen({0, -0.4f}), Green);
}

TEST_F(RenderTest, ASpriteInPiecesFillsOnlyThemAlsoWhenItWraps) {
    auto sprite = std::make_shared<Sprite>(*Sprite::FromBitmap({180, 180, Green}));
    // Pixels from the centre of the picture: a square at the upper left and one at the lower
    // right. The middles lie 60 of 180 pixels out, which is 0.33 units.
    sprite->pieces = {{{-90, 30}, {-30, 90}}, {{30, -90}, {90, -30}}};
    auto& picture = SceneObject::Create("Pieces").Add<SpriteRenderer>(sprite);
    EXPECT_EQ(Seen({-0.33f, 0.33f}), Green);
    EXPECT_EQ(Seen({0.33f, -0.33f}), Green);
    EXPECT_NE(Seen(), Green);
    EXPECT_NE(Seen({-0.33f, -0.33f}), Green);
    EXPECT_EQ(display.Stats().quads, 2);

    // Half a height down takes the first piece from 0.33 to -0.17. The second would land at -0.83
    // and comes back in at 0.17.
    picture.TextureOffset = {0, 0.5f};
    EXPECT_EQ(Seen({-0.33f, -0.17f}), Green);
    EXPECT_EQ(Seen({0.33f, 0.17f}), Green) << "Wrapped round from the bottom";
    EXPECT_NE(Seen({-0.33f, 0.33f}), Green);
    EXPECT_NE(Seen({0.33f, -0.33f}), Green);
}

TEST_F(RenderTest, ABusyBattleTakesFewCallsAndLoadsNothingOncePreloaded) {
    Sprite::Preload({"battle", "sectors/sector01"});
    // A frame before the scene exists takes in the preloaded pages, so that the next one has none
    // left to load.
    display.Render();
    SceneObject::Create("Sky").Add<SpriteRenderer>("sectors/sector01/background");
    int count = 0;
    for (const SpriteRef& sprite : Assets::LoadAll<Sprite>("battle/enemies")) {
        auto& renderer = SceneObject::Create("Part").Add<SpriteRenderer>(sprite);
        // The sprites differ in blending and in flash, and every fifth brings a text, to give the
        // renderer reasons to break its batches.
        renderer.Additive = ++count % 2;
        renderer.Flash = float(count % 3) / 2;
        if (count % 5 == 0)
            SceneObject::Create("Score").Add<TextMesh>("+50");
    }
    display.Render();
    EXPECT_GT(display.Stats().quads, 150);
    EXPECT_LT(display.Stats().drawCalls, 20);
    EXPECT_EQ(display.Stats().pagesLoaded, 0);
}

TEST_F(RenderTest, PagesThatAFrameWantsAtOnceAreEachReadOnceAndOneThatIsMissingShowsNothing) {
    // The sky covers the middle of the screen with a page of its own, the ship and the planet have theirs.
    SceneObject::Create("Sky").Add<SpriteRenderer>("sectors/sector01/background");
    SceneObject::Create("Planet").Add<SpriteRenderer>("sectors/sector01/planet").Object().SetPosition({1, 2});
    SceneObject::Create("Ship").Add<SpriteRenderer>("battle/ships/bastion/Skin_Lv0").Object().SetPosition({0, -2});
    auto lost = std::make_shared<Sprite>(*Assets::Get<Sprite>("sectors/sector01/planet"));
    // A copy of the planet's sprite whose page doesn't exist, so the shared sprite stays as it is.
    lost->texture = std::make_shared<Texture>("nowhere-0", false);
    SceneObject::Create("Lost").Add<SpriteRenderer>(lost).Object().SetPosition({-1, 3});
    display.Render();
    // Sky, planet, ship and the missing page, which counts as well. It is reported once, and the
    // second frame neither tries it again nor complains.
    EXPECT_EQ(display.Stats().pagesLoaded, 4);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't read the picture")));
    EXPECT_THAT(Seen(), Not(Looks(Dark)));
    display.Render();
    EXPECT_EQ(display.Stats().pagesLoaded, 0);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// Read while the game loads, at the density that the window has then. A window that has changed its size by the
// first frame that draws them gets the pages of its own density.
TEST_F(RenderTest, PagesReadAheadAreThoseOfTheDensityOfTheFrameThatDrawsThem) {
    const auto halfPage = [](const std::string& page) {
        return Bitmap::LoadPng(Assets::Folder() + "/art/half/" + page + ".png");
    };
    const Bitmap sky = halfPage("sectors/sector01/background"), planet = halfPage("sectors/sector01/planet");
    // Twice the size of the half page asks for a higher density. The window then shrinks before a
    // frame is drawn, so what was read ahead no longer fits.
    Screen::Resize(2 * sky.width, 2 * sky.height);
    display.ReadAhead({"sectors/sector01/planet", "sectors/sector02/background", "no/such/sprite"});
    Screen::Resize(sky.width, sky.height);
    SceneObject& shown = SceneObject::Create("Planet");
    shown.Add<SpriteRenderer>("sectors/sector01/planet");
    display.Render();
    EXPECT_EQ(display.Stats().pagesLoaded, 1);
    // The memory is exactly that of the planet's half page. A page of the other density, or one
    // read ahead but not drawn, would add to it.
    EXPECT_EQ(display.Stats().textureBytes, planet.pixels.size() * sizeof(Pixel));
    shown.DestroyImmediate();

    display.ReadAhead({"sectors/sector01/background"});
    SceneObject::Create("Sky").Add<SpriteRenderer>("sectors/sector01/background");
    EXPECT_TRUE(display.Capture().pixels == sky.pixels);
    // A page that was read ahead counts as loaded in the frame that first draws it.
    EXPECT_EQ(display.Stats().pagesLoaded, 1);
}

// Such as the sky of a battle on a window of its page's density. Moved by part of a pixel, or tinted, it is sampled as
// ever.
TEST_F(RenderTest, AnOpaquePictureLaidTexelForPixelIsCopiedAsItIs) {
    SpriteRenderer& sky = SceneObject::Create("Sky").Add<SpriteRenderer>("sectors/sector01/background");
    const Bitmap page = Bitmap::LoadPng(Assets::Folder() + "/art/half/sectors/sector01/background.png");
    const Bitmap seen = display.Capture();
    EXPECT_EQ(display.Stats().quadsCopied, 1);
    // Texels and pixels can match one to one only if the window is as large as the page.
    ASSERT_EQ(std::pair(seen.width, seen.height), std::pair(page.width, page.height));
    EXPECT_TRUE(seen.pixels == page.pixels);

    // The width of one pixel in world units. A move by whole pixels keeps the grid and still
    // copies; half a pixel or a tint does not.
    const float pixel = 1 / Screen::PixelsPerUnit();
    const struct {
        Vec2 at;
        Color tint;
        int copied;
    } cases[] = {{{pixel, -3 * pixel}, White, 1}, {{pixel / 2, 0}, White, 0}, {{}, {1, 0.9f, 1, 1}, 0}};
    for (const auto& [at, tint, copied] : cases) {
        sky.Object().SetPosition(at);
        sky.Tint = tint;
        display.Capture();
        EXPECT_EQ(display.Stats().quadsCopied, copied) << at.x << " " << at.y;
    }
}

TEST_F(RenderTest, TextHasItsColourAndOutlineAlsoAfterTheGlyphAtlasFilledUp) {
    const TextStyle style{.size = 200, .outlineColor = Color::Hex(0x0000ff), .outlineWidth = 8};
    SceneObject::Create("Text").Add<TextMesh>("<color=#ff0000>十</color>", style);
    // Looks up large glyphs one after another until the atlas has no room, so that the text has to
    // be drawn with a full one.
    for (char32_t character = U'怀'; !GlyphAtlas::Shared().Full(); ++character)
        GlyphAtlas::Shared().Find(Font::Body, character, 200, 0);
    const Bitmap picture = display.Capture();
    // This pixel lies within the strokes of the character, where the colour from the tag must win
    // over the outline's blue.
    EXPECT_EQ(picture.At(270, 500), Red);
    EXPECT_GT(std::ranges::count(picture.pixels, Blue), 500);
}

TEST_F(RenderTest, TheHostFeedsInputAndPausesWithoutFocusAndBeforeQuitting) {
    Screen::Resize(400, 200);
    Host host(display, *runtime);
    // Pumps at once, so the event has reached the runtime or the input feed when this returns.
    const auto send = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        host.PumpEvents();
    };
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 135, .y = 20}});
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_KP_PLUS}}});
    Step(3);
    // The bar at the left is 125 pixels wide, so 135 becomes 10. SDL counts y from the top and the
    // engine from the bottom: 200 - 20 = 180.
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 180));
    EXPECT_TRUE(Input::KeyHeld(Key::Back) && Input::KeyHeld("[+]"));

    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_TRUE(runtime->Paused());
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
    EXPECT_FALSE(runtime->Paused());
    send({.type = SDL_QUIT});
    // The quit event has already been pumped, so Run comes back instead of looping, and leaves the
    // runtime paused.
    host.Run();
    EXPECT_TRUE(runtime->Paused());
}

TEST(Pacer, KeepsSixtyStepsASecondAndForgetsALongStall) {
    using namespace std::chrono_literals;
    for (const auto frame : {3ms, 17ms, 40ms}) {
        Pacer pacer({});
        int steps = 0;
        // All three frame lengths divide 2040, so the last call falls on the same moment. 2.04
        // seconds hold 122 whole steps, and the one at moment 0 makes 123.
        for (Pacer::Moment now; now <= Pacer::Moment(2040ms); now += frame)
            steps += pacer.Take(now);
        EXPECT_EQ(steps, 123);
        // The stall of almost 7 seconds is worth over 400 steps. Take gives its maximum and drops
        // the rest, which is why the next call at the same moment gives 0.
        EXPECT_EQ(pacer.Take(Pacer::Moment(9s)), Pacer::MostStepsAtOnce);
        EXPECT_EQ(pacer.Take(Pacer::Moment(9s)), 0);
    }
}

} // namespace
