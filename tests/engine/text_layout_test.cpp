/*
 * Lays out short texts and checks where lines break, how large the block is, how many characters
 * are drawn and which glyphs no font has. Lines are joined with a bar, so an empty line shows as
 * two bars in a row.
 */
#include "engine/render/text.h"
#include "support/engine_test.h"

namespace {

using TextLayoutTest = EngineTest;

TEST_F(TextLayoutTest, BreaksLinesByChineseAndLatinRules) {
    // At size 10 a Chinese character is 10 wide, so four fill the width of 40. A closing mark may
    // not open a line and takes 四 down with it; an opening bracket may not end one.
    const std::pair<const char*, const char*> cases[] = {{"一二三四五六", "一二三四|五六|"},
                                                         {"一二三四，五", "一二三|四，五|"},
                                                         {"一二三（四）", "一二三|（四）|"},
                                                         {"一二三1200", "一二三|1200|"},
                                                         {"hello world", "hello|world|"},
                                                         {"00000000", "0000000|0|"},
                                                         {"一\n\n二", "一||二|"},
                                                         {"一二<color=#ff0000>三四</color>", "一二三四|"},
                                                         {"一二<color=yellow>三四</color>", "一二三四|"},
                                                         {"a<b\xff", "a<b\uFFFD|"}};
    for (const auto& [text, wanted] : cases) {
        const TextLayout layout(text, {.size = 10}, 40);
        std::string lines;
        for (int i = 0; i < layout.LineCount(); ++i)
            lines += layout.Line(i) + "|";
        EXPECT_EQ(lines, wanted);
    }
}

TEST_F(TextLayoutTest, MeasuresAndRevealsCharactersOneByOne) {
    const TextLayout layout("一二三\n<color=#00ff00>四</color>", {.size = 40, .lineSpacing = 2});
    // A line is 50 high at this size, and a spacing of 2 doubles the step to the next: 50 + 100 =
    // 150.
    EXPECT_EQ(layout.Size(), Vec2(120, 150));
    DrawList list;
    layout.Draw(list, {}, Affine::Of({}, 0, Vec2(1 / ArtUnitsPerWorldUnit)), {}, 2);
    EXPECT_EQ(list.QuadCount(), 2);
}

TEST_F(TextLayoutTest, TheTitleFontFallsBackOnTheBodyFont) {
    // A missing glyph is listed once, however often it occurs.
    EXPECT_EQ(MissingGlyphs(Font::Title, "战机龘\n🚀🚀"), "🚀");
}

} // namespace
