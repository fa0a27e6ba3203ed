// The open pages of the menus. The pages end with their scene, but their names are kept, so that the same stack is
// there again after a battle.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/per_run.h"

#include <string>
#include <vector>

class PageBase;

enum class RemovePageNameFromStack { StartPage, BossBattlePage, DailyChallengePage };

class UIManagerStatic {
public:
    /// The top is its last entry.
    using Stack = std::vector<Handle<PageBase>>;

    static inline PerRun<Stack> PageStack;
    /// Top first.
    static inline PerRun<std::vector<std::string>> PagesName;

    /// Unless it is on top already.
    static void PushCustome(PageBase& page);
    /// Both are null on an empty stack.
    static PageBase* PeekCustome();
    static PageBase* PopCustome();

    /// Turns the names into this scene's pages.
    static void UpdateStackWhenBackUiScene();
    /// From anywhere in the stack. The page is not hidden.
    static void RemovePage(RemovePageNameFromStack name);
    /// Only from the top.
    static bool RemovePageFromStack(RemovePageNameFromStack name);
    /// Every page but the home page goes back, and the stack is emptied.
    static void ClearCustome();
    /// Leaves only the home page, and hides nothing.
    static void ClearFromTopToHome();

private:
    static void ConvertStackToListName();
    /// The last name ends on top.
    static Stack GetPageStackByListName(const std::vector<std::string>& names);
};
