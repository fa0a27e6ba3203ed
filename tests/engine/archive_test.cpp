/*
 * Checks that a single Fields method serves both reading and writing JSON, and that a mistake in
 * the text is reported with the path or line where it stands.
 */
#include "engine/core/archive.h"

#include <gmock/gmock.h>

namespace {

enum class Size { None = -1, Small, Huge = 99 };

struct Crate {
    // A key missing from the text leaves the member's initial value, so a crate without Count is
    // written back with 7.
    int Count = 7;
    float Weight = 0;
    Size Kind = Size::Small;
    void Fields(Archive& archive) { archive("Count", Count)("Weight", Weight)("Kind", Kind); }
};

struct Hold {
    std::string Name;
    std::vector<Crate> Crates;
    std::vector<bool> Flags;
    Vec2 At;
    Color Paint;
    void Fields(Archive& archive) { archive("Name", Name)("Crates", Crates)("Flags", Flags)("At", At)("Paint", Paint); }
};

TEST(Archive, OneListOfFieldsReadsAndWrites) {
    // Keys may come in any order and the unknown "Old" is passed over, but writing follows the
    // order of Fields. An enum is read by name or number and written as a number.
    const auto hold = FromJson<Hold>(R"({"Paint": "#ff8000", "Old": 1, "At": [1, 2.5], "Flags": [true, false],
                                         "Crates": [{"Weight": 0.1, "Kind": "Huge"}, {"Kind": -1}], "Name": "货舱"})");
    EXPECT_EQ(ToJson(hold), R"({"Name":"货舱","Crates":[{"Count":7,"Weight":0.1,"Kind":99},)"
                            R"({"Count":7,"Weight":0.0,"Kind":-1}],"Flags":[true,false],"At":[1.0,2.5],)"
                            R"("Paint":"#ff8000ff"})");
    EXPECT_EQ(EnumName(Size::None), "None");
    EXPECT_EQ(EnumName(Size(5)), "5");
}

TEST(Archive, AMistakeIsReportedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Crates": [{}, {"Count": 1.5}]})", "Crates[1].Count: expected a whole number"},
        {R"({"Crates": [{"Count": 4000000000}]})", "Crates[0].Count: the number is too large"},
        {R"({"Crates": [{"Kind": "Tiny"}]})", "Crates[0].Kind: \"Tiny\" is not a Size"},
        {R"({"Crates": [{"Cuont": 1}]})", "Crates[0].Cuont: unknown key"},
        {R"({"At": [1]})", "At: expected a list of 2"},
        {R"({"Paint": "red"})", "Paint: expected a colour"},
        {"{ // fine\n\"Name\" 1}", "line 2"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([text = text] { FromJson<Hold>(text, JsonKind::Authored); },
                    testing::ThrowsMessage<ArchiveError>(testing::HasSubstr(message)));
}

} // namespace
