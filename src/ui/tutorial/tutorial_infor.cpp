/*
 * Ties each field to its name in the tutorial data; a quoted name has to change together with the
 * data, while the C++ member can be renamed freely.
 */
#include "ui/tutorial/tutorial_infor.h"

#include "engine/assets/assets.h"

void TutorialDescriptInfor::Fields(Archive& archive) {
    archive("Description", Description)("Target", Target)("SideBtn", SideBtn)("Detail", Detail);
    archive("TargetType", TargetType)("IsPause", IsPause)("ShowLeft", ShowLeft)("HighlightType", HighlightType);
    archive("DescriptType", DescriptType)("PointerPos", PointerPos);
}

void TutorialInfor::Fields(Archive& archive) {
    archive("Key", Key)("Order", Order)("NeedToDoneKey", NeedToDoneKey)("NotShowWhenHasKey", NotShowWhenHasKey);
    archive("DescriptInfor", DescriptInfor)("SaveEndStage", SaveEndStage)("EndType", EndType);
}
