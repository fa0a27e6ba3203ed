/*
 * Keeps the names of finished tutorials in memory and in the saved record, and starts a tutorial
 * when its conditions hold. `ShowTutorial` checks a request against the register and that list,
 * then hands the texts to `TutorialUI` with an end action that calls `MarkDone`.
 */
#include "ui/tutorial/tutorial_controller.h"

#include "data/saved_record.h"
#include "engine/assets/assets.h"
#include "ui/tutorial/tutorial_ui.h"

namespace {

constexpr const char *DoneKeys = "TutorialDoneKeys", *Stage = "TutorialStage", *OldTutorialDone = "TutorialKey";

// `field` is a member pointer, so one search serves both `Key` and `Order`. The entry is returned
// as a copy.
std::optional<TutorialInfor> FindInfor(auto field, auto value) {
    const auto all = Assets::Get<TutorialRegister>("Tutorials");
    const auto found = std::ranges::find(all->Infors, value, field);
    return found == all->Infors.end() ? std::nullopt : std::optional(*found);
}

} // namespace

void TutorialController::OnAwake() {
    Saved::LoadList(DoneKeys, _lsDoneKey);
    // A flag of 1 stands for all keys up to `OpenBox`. It is set to 0 as they enter the list, so
    // this happens once.
    if (Saved::ReadInt(OldTutorialDone) == 1) {
        Saved::WriteInt(OldTutorialDone, 0);
        for (int key = 0; key <= int(TutorialKey::OpenBox); ++key)
            MarkDone(TutorialKey(key), true);
    }
    _currentStage = Saved::ReadInt(Stage);
}

bool TutorialController::CheckHasKey(TutorialKey key) const {
    return key == TutorialKey::None || std::ranges::count(_lsDoneKey, EnumName(key)) > 0;
}

void TutorialController::MarkDone(TutorialKey key, bool save) {
    _lsDoneKey.emplace_back(EnumName(key));
    if (save)
        Saved::WriteList(DoneKeys, _lsDoneKey);
}

bool TutorialController::IsShowingTutorial() const {
    return TutorialUI::Instance && TutorialUI::Instance->Showing() != TutorialKey::None;
}

bool TutorialController::IsInThisTutorial(TutorialKey key) const {
    const std::optional<TutorialInfor> infor = FindInfor(&TutorialInfor::Order, _currentStage);
    return infor && infor->Key == key;
}

void TutorialController::SetDetailScale(float scale) {
    TutorialUI::Instance->SetDetailScale(scale);
}

bool TutorialController::ShowTutorial(TutorialKey key, std::function<void()> endTutorialExtend,
                                      SceneObject* targetIngame) {
    const std::optional<TutorialInfor> infor = FindInfor(&TutorialInfor::Key, key);
    if (!infor || CheckHasKey(key) || TutorialUI::Instance->Showing() == key)
        return false;
    if (infor->NotShowWhenHasKey != TutorialKey::None && CheckHasKey(infor->NotShowWhenHasKey)) {
        MarkDone(key, true);
        return false;
    }
    // Nothing is marked here, so the same request can succeed later.
    if (!CheckHasKey(infor->NeedToDoneKey) || !TutorialUI::HasTargets(*infor))
        return false;

    const Delegate<> end{this, [this, key, save = infor->SaveEndStage, extend = std::move(endTutorialExtend)] {
                             // Marked first, so that `extend` can ask for a tutorial that needs
                             // this key.
                             MarkDone(key, save);
                             if (extend)
                                 extend();
                         }};
    // A tutorial without texts is done at once, and still counts as begun for the caller.
    if (infor->DescriptInfor.empty())
        end();
    else
        TutorialUI::Instance->ShowTutorial(*infor, end, targetIngame);
    return true;
}
