/*
 * Builds widgets on a canvas, feeds pointer, key and text events in canvas units and checks
 * layout, clicks, scrolling, editing, tweens and drawn pixels. An event takes effect in the frame
 * that follows it, so the helpers feed one and then step, and a layout is read after a step unless
 * the test is about doing without one. Listeners append to one shared list, which a check empties
 * as it reads, so the next check sees only what came later. The screen starts at 540 by 960
 * pixels, which makes the canvas 1080 by 1920 units.
 */
#include "engine/core/time.h"
#include "engine/host/display.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/page_animator.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/widget_tweens.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Points are canvas units from the middle of the screen.
struct WidgetsTest : EngineTest {
    // While `heard` is still there: a field that is being edited reports its end.
    ~WidgetsTest() override { page.DestroyImmediate(); }

    // Goes from canvas units through world space to pixels, so the same point stays valid after
    // the window is resized.
    Vec2 PixelAt(Vec2 point) const { return Screen::ToPixel(page.ToWorld().Point(point)); }
    Vec2 CenterOf(const RectTransform& rect) const { return page.ToWorld().InversePoint(rect.WorldRect().Center()); }

    // One frame passes per event. Tests that need two events in one frame have to feed them
    // directly.
    void Press(Vec2 point, int finger = 0) {
        InputFeed::PointerDown(finger, PixelAt(point));
        Step();
    }
    void Lift(Vec2 point, int finger = 0) {
        InputFeed::PointerUp(finger, PixelAt(point));
        Step();
    }
    void Tap(Vec2 point = {}) {
        Press(point);
        Lift(point);
    }
    /// Leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int steps = 10) {
        // The press takes a frame of its own before the moves, so the defaults spread the way over
        // 10 further frames. That pace decides how fast a flick is.
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            InputFeed::PointerMove(0, PixelAt(Lerp(from, to, float(i) / float(steps))));
            Step();
        }
    }

    Button& AddButton(SceneObject& parent, const std::string& name, const Place& place = Place::Centered({200, 100})) {
        auto& button = AddWidget<Button>(parent, name, place);
        // The name is copied into the listener, since the argument may be a temporary. Bound to
        // the page, the listener also outlives a button on another canvas.
        button.OnClick.Add(&page, [this, name] { heard.push_back(name); });
        return button;
    }
    // Returns the notes and leaves the list empty for the next check.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    // The order of these members matters: `page` is taken from `canvas` and has to be initialised
    // after it.
    Canvas& canvas = Canvas::Create("Page");
    SceneObject& page = canvas.Object();
    std::vector<std::string> heard;
};

TEST_F(WidgetsTest, TheCanvasCoversEveryScreenAndAnchorsFollowIt) {
    auto& corner = AddRect(page, "Corner", Place::At(Anchor::TopRight, {100, 100}, {-20, -20}));
    auto& bar = AddRect(page, "Bar", Place::AlongBottom(200, 10, 40));
    auto& inner = AddRect(bar.Object(), "Inner", Place::Fill({.left = 100, .top = 20}));
    // The canvas keeps at least 1080 by 1920 units and grows on one side to match the window. 600
    // by 800 is wider than that, so the height stays 1920 and the width becomes 1920 * 3 / 4 =
    // 1440. A window wider than 3:4 gets no more than that.
    const std::pair<Vec2, Vec2> cases[] = {{{600, 800}, {1440, 1920}},
                                           {{540, 960}, {1080, 1920}},
                                           {{450, 1050}, {1080, 2520}},
                                           {{1920, 800}, {1440, 1920}}};
    for (const auto& [window, size] : cases) {
        Screen::Resize(int(window.x), int(window.y));
        Step();
        EXPECT_THAT(canvas.Size(), Near(size.x, size.y));
        // The top right corner of the canvas lands on the full screen size, so pixels count from
        // the bottom left.
        EXPECT_THAT(PixelAt(size / 2.0f), Near(Screen::Size().x, Screen::Size().y));
        // A margin of 20 and half of the 100 wide square put the centre 70 from both edges.
        EXPECT_THAT(CenterOf(corner), Near(size.x / 2 - 70, size.y / 2 - 70));
        // The bar loses 40 on both sides and the inner rectangle another 100 on its left: 80 + 100
        // = 180. The same 100 moves its centre 50 to the right.
        EXPECT_THAT(inner.Size(), Near(size.x - 180, 180));
        // The bar starts 10 above the bottom edge, and half of the inner height of 180 adds 90.
        EXPECT_THAT(CenterOf(inner), Near(50, 100 - size.y / 2));
    }
}

TEST_F(WidgetsTest, ASafeAreaKeepsClearOfANotch) {
    auto& safe = AddWidget<SafeArea>(page, "Safe", {}).RectTrans();
    // Insets are in pixels, and a pixel is 2 units here. 80 units go at the top and 20 at the
    // bottom, which leaves 1820 and moves the centre down by 30.
    Screen::SetSafeInsets(40, 10);
    Step();
    EXPECT_THAT(safe.Size(), Near(1080, 1820));
    EXPECT_THAT(CenterOf(safe), Near(0, -30));
}

TEST_F(WidgetsTest, ARectangleAndItsObjectMoveTogetherAlsoToANewParent) {
    // The new pivot leaves the square where it was, against the left edge at -540. Only the point
    // that is measured moves to its middle, 50 further in.
    auto& rect = AddRect(page, "Coin", Place::At(Anchor::Left, {100, 100}).WithPivot(Anchor::Center));
    EXPECT_THAT(rect.Object().LocalPosition(), Near(-490, 0));
    rect.Object().SetLocalPosition({-440, 30});
    EXPECT_THAT(rect.AnchoredPosition(), Near(100, 30));

    SceneObject& box = AddRect(page, "Box", Place::Centered({400, 400}, {100, 0})).Object();
    // By default a new parent keeps the place on the screen, so the anchored position is worked
    // out anew against the box.
    rect.Object().SetParent(&box);
    EXPECT_THAT(CenterOf(rect), Near(-440, 30));
    // The left edge of the box is at 100 - 200 = -100, and an anchored position of zero puts the
    // pivot on it.
    rect.SetAnchoredPosition({});
    EXPECT_THAT(CenterOf(rect), Near(-100, 0));
    // This mode keeps the anchored position instead, so the square jumps to the left edge of the
    // page at -540.
    rect.Object().SetParent(&page, SceneObject::Keep::LocalPlacement);
    EXPECT_THAT(CenterOf(rect), Near(-540, 0));
}

TEST_F(WidgetsTest, ALineIsLaidOutOnlyWhenItsItemsChange) {
    SceneObject& row =
        AddWidget<HorizontalLayout>(page, "Row", Place::Centered({600, 200}), LineOptions{.spacing = 20}).Object();
    auto &first = AddRect(row, "A", Place::Centered({100, 50})),
         &second = AddRect(row, "B", Place::Centered({200, 50}));
    auto& badge = AddRect(row, "Badge", Place::Centered({50, 50}, {7, 7}));
    // Keeps the badge out of the line: it takes no room and stays at its own (7, 7).
    badge.Object().Add<IgnoreLayout>();
    Step();
    // 100 + 20 + 200 is 320, centred from -160 to 160. The first item's middle is at -160 + 50 and
    // the second's at 160 - 100.
    EXPECT_THAT(CenterOf(first), Near(-110, 0));
    EXPECT_THAT(CenterOf(second), Near(60, 0));
    EXPECT_THAT(CenterOf(badge), Near(7, 7));

    first.SetAnchoredPosition(first.AnchoredPosition() + Vec2{0, 40});
    Step(2);
    EXPECT_THAT(CenterOf(first), Near(-110, 40)) << "A move alone is left alone";
    // A new width lays the line out again. It is now 220 long, which puts the first item at -110 +
    // 50 = -60 and also takes back its move upwards.
    second.SetWidth(100);
    Step();
    EXPECT_THAT(CenterOf(first), Near(-60, 0));
    // The order of the siblings is the order in the line, so the two items change places.
    first.Object().SetAsLastSibling();
    Step();
    EXPECT_THAT(CenterOf(first), Near(60, 0));
    second.Object().SetActive(false);
    Step();
    EXPECT_THAT(CenterOf(first), Near(0, 0));
}

TEST_F(WidgetsTest, NestedGroupsGrowWithWrappedTextInOneStep) {
    const auto addColumn = [](SceneObject& parent, float padding) -> SceneObject& {
        const LineOptions line{.padding = Padding::All(padding), .stretch = true};
        SceneObject& column = AddWidget<VerticalLayout>(parent, "Column", Place::Centered({240, 0}), line).Object();
        column.Add<ContentFitter>();
        return column;
    };
    SceneObject& outer = addColumn(page, 10);
    // Two paddings of 10 on both sides leave 200 of the 240, which is five characters of 40.
    // Eleven characters need three lines.
    auto& label = AddWidget<Label>(addColumn(outer, 10), "Text", {}, "一二三四五六七八九十百", TextStyle{.size = 40});
    label.Object().Add<ContentFitter>();
    // One step has to settle the whole nest, although the outer height depends on the inner one
    // and that on the wrapped text.
    Step();
    EXPECT_EQ(label.Layout().Line(0), "一二三四五");
    // Three lines of 50 and two paddings of 20 in all give 150 + 40 = 190.
    EXPECT_THAT(outer.Get<RectTransform>().Size(), Near(240, 190));
    EXPECT_THAT(CenterOf(label.RectTrans()), Near(0, 0));
    label.SetText("一");
    Step();
    EXPECT_THAT(outer.Get<RectTransform>().Size(), Near(240, 90));
}

TEST_F(WidgetsTest, AGridHasAsManyColumnsAsFit) {
    // Three cells of 100 and two gaps of 20 need 340, so this width just fits them. One unit less
    // leaves two columns.
    auto& grid = AddWidget<GridLayout>(page, "Grid", Place::Centered({340, 400}), GridOptions{.spacing = {20, 10}});
    for (int i = 0; i < 3; ++i)
        AddRect(grid.Object(), "Cell");
    auto& last = AddRect(grid.Object(), "Last");
    Step();
    // The fourth cell opens the second row: -170 + 50 = -120 across, and 200 - 100 - 10 - 50 = 40
    // up.
    EXPECT_THAT(CenterOf(last), Near(-120, 40));
    grid.RectTrans().SetWidth(339);
    Step();
    // Two columns take 220 and are centred as a block, so the second one's middle is at -110 + 120
    // + 50 = 60.
    EXPECT_THAT(CenterOf(last), Near(60, 40));
    EXPECT_THAT(grid.PreferredSize(), Near(220, 210));
}

TEST_F(WidgetsTest, ALabelShrinksNoFurtherThanItMustOrMay) {
    auto& label = AddWidget<Label>(page, "Name", Place::Centered({120, 50}), "一二三四", TextStyle{.size = 40});
    // Four characters of 40 need 160 of a width of 120, and no shrinking is allowed yet.
    EXPECT_TRUE(label.Overflows());
    label.ShrinkTo = 24;
    // The largest size that fits is 30, with 4 * 30 = 120 across and a line of 37.5. The limit of
    // 24 is not reached.
    EXPECT_THAT(label.Layout().Size(), Near(120, 37.5f));
    label.SetText("一二三四五六七八九十百");
    // Even at 24 the text takes three lines of 30, more than the height of 50. It stays at the
    // limit and overflows.
    EXPECT_TRUE(label.Overflows());
    EXPECT_EQ(label.Layout().Line(0), "一二三四五");
}

TEST_F(WidgetsTest, OnlyTheTopMostButtonIsClicked) {
    AddButton(page, "Under");
    Button& over = AddButton(page, "Over");
    // A press on the icon counts for the button it sits in. The label after it lies on top but
    // takes no presses.
    AddWidget<Image>(over.Object(), "Icon", {});
    AddWidget<Label>(page, "Caption", {}, "文字不挡");
    Tap();
    // One unit beyond the button's edge at 100.
    Tap({101, 0});
    EXPECT_THAT(Heard(), ElementsAre("Over"));

    Canvas& popup = Canvas::Create("Popup", 1);
    AddWidget<Image>(popup.Object(), "Shade", {});
    Tap();
    EXPECT_THAT(Heard(), IsEmpty());
    popup.SetOrder(-1);
    // A locked button still blocks the one beneath it; only hiding it lets the tap through.
    over.SetInteractable(false);
    Tap();
    EXPECT_THAT(Heard(), IsEmpty());
    over.Object().SetActive(false);
    Tap();
    EXPECT_THAT(Heard(), ElementsAre("Under"));
}

TEST_F(WidgetsTest, APressThatIsSpoiledEndsWithoutAClick) {
    Button& button = AddButton(page, "Buy");
    // Added after the button, so it lies above and covers it as soon as it is enabled.
    auto& shade = AddWidget<Image>(page, "Shade", {});
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"dragged off",
         [&] {
             Lift({300, 0});
         }},
        {"covered", [&] { shade.SetEnabled(true); }},
        {"locked", [&] { button.SetInteractable(false); }},
        {"hidden", [&] { button.Object().SetActive(false); }},
        {"cancelled", InputFeed::Cancel}};
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        // The cases share these widgets, so the traces of the one before have to go before the
        // press.
        shade.SetEnabled(false);
        button.SetInteractable(true);
        button.Object().SetActive(true);
        Press({});
        EXPECT_TRUE(button.Pressed());
        spoil();
        // The finger comes up over the button, where it would click if the press still counted.
        // After "dragged off" and "cancelled" it is no longer down, and the extra lift must do
        // nothing.
        Lift({});
        EXPECT_FALSE(button.Pressed());
        EXPECT_THAT(Heard(), IsEmpty());
    }
}

TEST_F(WidgetsTest, APressThatBeganWhileLockedNeverClicks) {
    Button& button = AddButton(page, "Buy");
    button.SetInteractable(false);
    Press({});
    // Unlocking in the middle of a press does not revive it: what counts is the state at the
    // moment the finger went down.
    button.SetInteractable(true);
    Lift({});
    EXPECT_THAT(Heard(), IsEmpty());
    Tap();
    EXPECT_THAT(Heard(), ElementsAre("Buy"));
}

TEST_F(WidgetsTest, TwoFingersOnAButtonClickOnce) {
    AddButton(page, "Buy");
    Press({}, 0);
    Press({}, 1);
    // The fingers leave in the reverse order of their arrival, and the button must not answer
    // both.
    Lift({}, 1);
    Lift({}, 0);
    EXPECT_THAT(Heard(), ElementsAre("Buy"));
}

TEST_F(WidgetsTest, AButtonMayDestroyItsCanvasInItsOwnClick) {
    AddButton(page, "Under");
    SceneObject& popup = Canvas::Create("Popup", 1).Object();
    // This listener runs after the one from AddButton, so "Close" is noted before the canvas goes.
    // The button is then destroyed while its own event is still being sent.
    AddButton(popup, "Close").OnClick.Add(&popup, [&] { popup.DestroyImmediate(); });
    Tap();
    Tap();
    EXPECT_THAT(Heard(), ElementsAre("Close", "Under"));
}

TEST_F(WidgetsTest, AGroupLocksItsWidgetsOrLetsPointersThrough) {
    SceneObject& panel = AddRect(AddButton(page, "Backdrop", {}).Object(), "Panel").Object();
    auto& group = panel.Add<CanvasGroup>();
    AddButton(panel, "Buy");
    // A locked group still stops the pointer, so the tap does not fall through to the backdrop
    // either.
    group.Interactable = false;
    Tap();
    EXPECT_THAT(Heard(), IsEmpty());
    // Now pointers pass through the panel and its button to the backdrop.
    group.BlocksPointer = false;
    Tap();
    // A disabled group has no effect, whatever its two flags say.
    group.SetEnabled(false);
    Tap();
    EXPECT_THAT(Heard(), ElementsAre("Backdrop", "Buy"));
}

TEST_F(WidgetsTest, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = AddWidget<Slider>(page, "Volume", Place::Centered({400, 100}));
    auto &fill = AddRect(slider.Object(), "Fill"), &knob = AddRect(slider.Object(), "Knob", Place::Centered({40, 40}));
    slider.SetParts(&fill, &knob);
    slider.SetRange(10, 20);
    std::vector<int> values;
    // Rounds to the nearest number: a plain cast would turn a value just below 19 into 18.
    slider.OnValueChanged.Add(&page, [&](float value) { values.push_back(int(std::lround(value))); });

    // (-120 + 200) / 400 is 0.2 of the way, which is 12 in the range from 10 to 20 and 80 units of
    // fill.
    Tap({-120, 0});
    EXPECT_THAT(fill.Size(), Near(80, 100));
    EXPECT_THAT(CenterOf(knob), Near(-120, 0));
    // The finger passes 0, 160, 320 and 480, which is 15, 19 and then 20 twice. It is followed
    // beyond the slider, and a value that stays the same is not reported again.
    Drag({0, 0}, {480, 300}, 3);
    Lift({480, 300});
    slider.Interactable = false;
    Tap();
    EXPECT_THAT(values, ElementsAre(12, 15, 19, 20));
}

/// A window 600 high on 20 rows of 200.
struct ScrollTest : WidgetsTest {
    ScrollTest() {
        list.SetLayout<VerticalLayout>({.stretch = true});
        // The width of 0 is replaced by the stretching layout.
        for (int i = 0; i < 20; ++i)
            AddButton(rows, std::to_string(i), Place::Centered({0, 200}));
        // Lays the rows out, so tests start with a content of 4000 and a longest way of 4000 - 600
        // = 3400.
        Step();
    }

    // Grows as the content moves up, and falls below zero when it is pulled past the top.
    float Scrolled() const { return list.Content().AnchoredPosition().y; }

    ScrollView& list = AddWidget<ScrollView>(page, "List", Place::Centered({400, 600}));
    SceneObject& rows = list.Content().Object();
};

TEST_F(ScrollTest, RowsAreClickedInsideTheWindowButNotByADrag) {
    Drag({0, 200}, {0, 210});
    Lift({0, 210});
    // Row 3 would lie from -300 to -500, just below the window, whose edge is at -300.
    Tap({0, -400});
    EXPECT_THAT(Heard(), ElementsAre("0")) << "A finger may roll a little, and the fourth row is masked";

    Drag({0, -200}, {0, 200});
    // The drag has taken the finger over from the row it began on, so that row no longer counts as
    // pressed.
    EXPECT_FALSE(rows.Child(2).Get<Button>().Pressed());
    // The finger rests before it lifts, so the speed of the drag is forgotten.
    Run(0.5f);
    Lift({0, 200});
    Run(1);
    EXPECT_NEAR(Scrolled(), 400, 0.01f) << "A finger that has come to rest throws nothing";
    // With 400 scrolled, the middle of the window shows 400 + 300 = 700, which is in row 3.
    Tap();
    EXPECT_THAT(Heard(), ElementsAre("3"));
}

TEST_F(ScrollTest, AFlickGlidesOnInRealTimeUntilItRestsOrIsCaught) {
    Time::SetScale(0);
    Drag({0, -200}, {0, 200});
    Lift({0, 200});
    Run(4);
    EXPECT_FALSE(list.Moving());
    // The finger itself moved the list by 400; the rest is the glide. The range is wide because
    // only its rough length matters.
    EXPECT_NEAR(Scrolled(), 1550, 100);

    Drag({0, 200}, {0, -200});
    Lift({0, -200});
    Step(5);
    const float caught = Scrolled();
    // A press during the glide stops the list where it is, and it must not move at all in the
    // second that follows.
    Press({});
    Run(1);
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollTest, AFlickWithinOneFrameGlidesToo) {
    // No move event comes between the two, so the lift's own position is the only sign of a
    // movement.
    Press({0, -100});
    Lift({0, 0});
    Run(4);
    EXPECT_GT(Scrolled(), 500);
}

TEST_F(ScrollTest, TheEndsGiveAndSpringBack) {
    Drag({0, 200}, {0, -200});
    // Past the end the list follows more slowly than the finger, which went 400.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    Lift({0, -200});
    Run(1);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
    EXPECT_FALSE(list.Moving());

    list.ScrollTo(Anchor::Bottom);
    EXPECT_NEAR(Scrolled(), 3400, 0.01f);
    // Leaves 400 of rows in a window of 600 while the list is scrolled far down, so the old
    // position lies beyond the new end.
    while (rows.ChildCount() > 2)
        rows.Child(0).DestroyImmediate();
    Run(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.01f) << "A short list rests at the top";

    list.Elastic = false;
    Drag({0, 200}, {0, -200});
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(ScrollTest, ARowIsCentredAsFarAsTheEndsAllow) {
    // The list is shrunk to nothing, as at the start of an opening animation, so the position
    // cannot be worked out from world coordinates.
    page.Child(0).SetLocalScale(0);
    list.CenterOn(rows.Child(10));
    // The middle of row 10 is at 2100, and half a window less is 1800.
    EXPECT_NEAR(Scrolled(), 1800, 0.01f);
    // The new row is centred without a step between, so the view has to lay it out first. Its
    // middle at 4100 would ask for 3800, but 21 rows end at 4200 - 600 = 3600.
    list.CenterOn(AddRect(rows, "New", Place::Centered({0, 200})).Object());
    EXPECT_NEAR(Scrolled(), 3600, 0.01f);
}

TEST_F(ScrollTest, NestedViewsShareDragsByDirection) {
    auto& shelf = AddWidget<ScrollView>(rows.Child(1), "Shelf", {}, Axes::Horizontal);
    shelf.Content().SetWidth(2000);
    // Without a glide the shelf stays just where the finger left it, so its position can be
    // compared after the second drag.
    shelf.Inertia = false;
    // Mostly sideways, so the shelf takes the whole drag and the list ignores the 50 upwards. The
    // next drag begins on the same shelf but goes mostly up and belongs to the list.
    Drag({150, 0}, {-150, 50});
    Lift({-150, 50});
    Drag({0, 0}, {50, 300});
    EXPECT_THAT(shelf.Content().AnchoredPosition(), Near(-300, 0));
    EXPECT_NEAR(Scrolled(), 300, 0.01f);
}

struct InputFieldTest : WidgetsTest {
    InputFieldTest() {
        field.OnEndEdit.Add(&page, [this](const std::string& text) { heard.push_back(text); });
    }

    void Type(const std::string& text) {
        InputFeed::Text(text);
        Step();
    }
    // Down and up arrive in the same frame, so the field has to react to the press itself and not
    // to a key being held.
    void Hit(std::string_view key) {
        InputFeed::KeyDown(key);
        InputFeed::KeyUp(key);
        Step();
    }

    InputField& field = AddWidget<InputField>(page, "Name", Place::Centered({448, 100}),
                                              TextStyle{.size = 40, .align = TextAlign::Left});
    // Found once here, so a test that destroys the field must not use it afterwards.
    Label& shown = *field.Object().FindInChildren<Label>();
};

TEST_F(InputFieldTest, EditsWholeCharactersThroughTheInputMethod) {
    field.CharacterLimit = 4;
    // Typed before the field is tapped, so it must be ignored.
    Type("早");
    Tap();
    EXPECT_TRUE(Input::TextWanted());
    InputFeed::Composition("xing");
    // While a composition is open, Enter belongs to the input method and does not end the edit.
    // The composed letters are shown but are not yet part of the text.
    Hit(Key::Enter);
    EXPECT_EQ(shown.Text(), "xing");
    EXPECT_EQ(field.Text(), "");

    // The line break is dropped and the text is cut at four characters.
    Type("星\n际战机队");
    EXPECT_EQ(field.Text(), "星际战机");
    // Left and Backspace remove 战, Home and Backspace change nothing, Delete removes 星, and Right
    // puts the caret behind 际. The "A" then goes between 际 and 机.
    for (const auto key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::Right})
        Hit(key);
    Type("A");
    Hit(Key::Enter);
    EXPECT_THAT(Heard(), ElementsAre("际A机"));
}

TEST_F(InputFieldTest, EveryWayOutEndsTheEditOnceAndPutsTheKeyboardAway) {
    // Hiding the field has to be the last way, since the ways before it need a field that can be
    // tapped again.
    const std::function<void()> ways[] = {[&] { Hit(Key::Back); },
                                          [&] {
                                              Tap({0, 500});
                                          },
                                          [&] { field.Object().SetActive(false); }};
    for (const auto& leave : ways) {
        Tap();
        leave();
        EXPECT_FALSE(Input::KeyDown(Key::Back)) << "The page must not close too";
        // A further frame would show an end that is reported twice.
        Step();
        EXPECT_FALSE(Input::TextWanted());
        EXPECT_EQ(Heard().size(), 1);
    }
}

TEST_F(InputFieldTest, AClickPutsTheCaretThereWithoutShiftingALongText) {
    field.SetText("一二三四五六七八九十一二三四五");
    // The text begins at -224 + 24 = -200, so the gap after two characters of 40 is at -120, the
    // nearest one to the tap.
    Tap({-115, 0});
    EXPECT_THAT(shown.RectTrans().OffsetMin(), Near(0, 0));
    Type("|");
    EXPECT_THAT(field.Text(), testing::StartsWith("一二|三"));
    Hit(Key::End);
    // The text of 600 is wider than the 400 that are visible, so it shifts left until its end
    // meets the right edge.
    EXPECT_NEAR(shown.RectTrans().OffsetMin().x + shown.PreferredSize().x, 400, 5);
}

TEST_F(InputFieldTest, AListenerMayDestroyTheField) {
    // The field is destroyed while it is reporting its end, and must not touch itself after that.
    field.OnEndEdit.Add(&page, [&](const std::string&) { field.Object().DestroyImmediate(); });
    Tap();
    Hit(Key::Enter);
    EXPECT_EQ(page.ChildCount(), 0);
    EXPECT_FALSE(Input::TextWanted());
}

TEST_F(WidgetsTest, APageAnimationReportsOnlyAnEndThatItReached) {
    SceneObject& panel = page.AddInactiveChild("Panel");
    auto& group = panel.Add<CanvasGroup>();
    auto& animator = panel.Add<PageAnimator>();
    animator.Add("Show", [&](Sequence show) { show.Append(WidgetTween::Fade(group, 1, 0.5f)); });
    animator.Add("Hide", [&](Sequence hide) { hide.Append(WidgetTween::Fade(group, 0, 0.5f)); });
    animator.Add("Empty", [](Sequence) {});
    for (const char* state : {"Show", "Hide", "Empty"})
        animator.OnEnd(state).Add(&page, [this, state] { heard.push_back(state); });
    EXPECT_THROW(animator.Play("Dance"), std::logic_error);

    // Page animations run in real time, so a paused game does not hold them.
    Time::SetScale(0);
    // Played while the panel is hidden, it waits. Nothing runs in the next second, and the fade
    // begins when the panel is shown.
    animator.Play("Hide");
    Run(1);
    panel.SetActive(true);
    Run(0.25f);
    // Half of the 0.5 s has passed, so 0.75 of the fade from 1 to 0 is done.
    EXPECT_NEAR(group.Alpha, 0.25f, 1e-3f);
    // Replaces "Hide" half way, which therefore never reports its end.
    animator.Play("Show");
    Run(0.5f);
    EXPECT_THAT(Heard(), ElementsAre("Show"));

    animator.Play("Hide");
    // Hiding the panel drops a running animation for good; showing it again does not resume it.
    panel.SetActive(false);
    Run(1);
    panel.SetActive(true);
    EXPECT_FALSE(animator.Playing());

    // The listeners start another animation and destroy the panel from inside the end report. The
    // recording ones were added earlier and run first.
    animator.OnEnd("Empty").Add(&page, [&] { animator.Play("Hide"); });
    animator.OnEnd("Hide").Add(&page, [&] { panel.DestroyImmediate(); });
    animator.Play("Empty");
    Run(1);
    EXPECT_THAT(Heard(), ElementsAre("Empty", "Hide"));
}

TEST_F(WidgetsTest, TweensOfOneWidgetRunSideBySide) {
    auto& image = AddWidget<Image>(page, "Bar", Place::At(Anchor::Top, {100, 100}));
    RectTransform& rect = image.RectTrans();
    WidgetTween::AnchorPosX(rect, 100, 1);
    WidgetTween::AnchorPosY(rect, -200, 1);
    WidgetTween::SizeDelta(rect, {200, 20}, 1);
    WidgetTween::FillAmount(image, 0, 1);
    WidgetTween::Fade(image, 0, 1);
    Run(0.5f);
    // Half time is 0.75 of the way for all five, and none stops another, even where two change the
    // same position.
    EXPECT_THAT(rect.AnchoredPosition(), Near(75, -150));
    EXPECT_THAT(rect.Size(), Near(175, 40));
    EXPECT_THAT(Vec2(image.FillAmount, image.Tint.a), Near(0.25f, 0.25f));
    image.Object().DestroyImmediate();
    // The tweens still had half a second to go and must not touch the destroyed image.
    Run(1);
}

TEST_F(WidgetsTest, TypingCountsCharactersAndNotMarkup) {
    auto& label = AddWidget<Label>(page, "Speech", {});
    // Six characters at 6 per second take 1 s, and the colour tags take no time.
    const Tween typing = WidgetTween::Type(label, "欢迎<color=#ff0000>指挥官</color>！", 6).SpeedBased();
    EXPECT_EQ(label.VisibleCharacters(), 0);
    Run(0.5f);
    // Typing runs at an even pace unless told otherwise; the usual curve would be past four by
    // now.
    EXPECT_EQ(label.VisibleCharacters(), 3);
    typing.Complete();
    EXPECT_EQ(label.VisibleCharacters(), 6);
}

struct WidgetLooksTest : WidgetsTest {
    /// How much red shows there, from 0 to 255.
    int RedAt(Vec2 point) {
        // Screen pixels and the captured picture need not agree, so the point is converted before
        // it is looked up.
        const Vec2 pixel = display.ToWindow(PixelAt(point));
        return display.Capture().At(int(pixel.x), int(pixel.y)).r;
    }

    Display display{{.windowless = true}};
};

TEST_F(WidgetLooksTest, GroupsMultiplyTheirAlphaAndMasksClip) {
    SceneObject& window = AddWidget<Mask>(page, "Window", Place::Centered({200, 200})).Object();
    window.Add<CanvasGroup>().Alpha = 0.5f;
    AddWidget<Image>(window, "Wide", Place::Centered({800, 100})).Object().Add<CanvasGroup>().Alpha = 0.5f;
    AddWidget<Image>(page, "After", Place::Centered({100, 100}, {0, 400}));
    // Two nested groups of 0.5 leave a quarter of 255, about 64.
    EXPECT_NEAR(RedAt({90, 0}), 64, 2);
    // The image is 800 wide, but the mask ends at 100.
    EXPECT_EQ(RedAt({110, 0}), 0);
    // Drawn after the groups and outside them, it must show that neither alpha nor mask carries
    // over.
    EXPECT_EQ(RedAt({0, 400}), 255);
}

TEST_F(WidgetLooksTest, EachFillGrowsFromItsSide) {
    auto& image =
        AddWidget<Image>(page, "Gauge", Place::Centered({400, 400}), Sprite::FromBitmap({8, 8, {255, 0, 0, 255}}));
    // Top left, top right, bottom right, bottom left.
    const std::tuple<FillFrom, float, std::string> cases[] = {
        {FillFrom::Left, 0.3f, "x..x"},       {FillFrom::Right, 0.3f, ".xx."},
        {FillFrom::Bottom, 0.3f, "..xx"},     {FillFrom::Top, 0.3f, "xx.."},
        {FillFrom::Clockwise, 0.25f, ".x.."}, {FillFrom::CounterClockwise, 0.75f, "x.xx"}};
    for (const auto& [fill, amount, wanted] : cases) {
        image.Fill = fill;
        image.FillAmount = amount;
        std::string seen;
        for (const Vec2& point : {Vec2{-120, 110}, Vec2{120, 110}, Vec2{120, -110}, Vec2{-120, -110}})
            seen += RedAt(point) > 128 ? 'x' : '.';
        EXPECT_EQ(seen, wanted);
    }
}

} // namespace
