// The tutorials, as they are written in assets/data/Tutorials.json.
#pragma once

#include "data/tutorial_state.h"
#include "engine/core/archive.h"
#include "engine/render/sprite.h"

/// What moves on to the next text.
enum class DescriptType { TapToNext, ClickTarget };
enum class HighlightType { Target, Detail, Both, None };
/// What ends the last text.
enum class EndType { ByClick, EndDescription, Auto };
enum class TargetType { NeedTarget, KeepOldTarget, GetIngame, None };
enum class PointerPos { TopRight, BottomLeft };

struct TutorialDescriptInfor {
    std::string Description;
    /// The names of the object to point at, and of a button to press in its place.
    std::string Target, SideBtn;
    SpriteRef Detail;
    ::TargetType TargetType = ::TargetType::NeedTarget;
    /// Only read on the first text.
    bool IsPause = false;
    bool ShowLeft = false;
    ::HighlightType HighlightType = ::HighlightType::None;
    ::DescriptType DescriptType = ::DescriptType::TapToNext;
    ::PointerPos PointerPos = ::PointerPos::TopRight;

    void Fields(Archive& archive);
};

struct TutorialInfor {
    TutorialKey Key = TutorialKey::None;
    int Order = 0;
    TutorialKey NeedToDoneKey = TutorialKey::None;
    /// When that one is done, this one counts as done too.
    TutorialKey NotShowWhenHasKey = TutorialKey::None;
    std::vector<TutorialDescriptInfor> DescriptInfor;
    /// Without it, that it is done is only saved along with a later one.
    bool SaveEndStage = true;
    ::EndType EndType = ::EndType::EndDescription;

    void Fields(Archive& archive);
};

struct TutorialRegister {
    std::vector<TutorialInfor> Infors;

    void Fields(Archive& archive) { archive("Infors", Infors); }
};
