/*
 * Keeps the open pages twice: as handles with the top last, and as names with the top first.
 * Pushing and popping change both lists. The handles die with their scene, while the names stay
 * and rebuild the stack when `PeekCustome` finds a dead handle on top. `RemovePage` and
 * `ClearFromTopToHome` therefore edit the names and rebuild the handles from them.
 */
#include "ui/pages/page_stack.h"

#include "ui/pages/ui_manager.h"

namespace {

auto Containing(RemovePageNameFromStack name) {
    // Matches a name that contains the enum's name anywhere, not just an equal one.
    return [name](const std::string& kept) { return kept.find(EnumName(name)) != kept.npos; };
}

} // namespace

void UIManagerStatic::PushCustome(PageBase& page) {
    if (PeekCustome() != &page)
        PageStack->emplace_back(page);
    ConvertStackToListName();
}

PageBase* UIManagerStatic::PeekCustome() {
    if (!PageStack->empty() && !PageStack->back())
        UpdateStackWhenBackUiScene();
    return PageStack->empty() ? nullptr : PageStack->back().Get();
}

PageBase* UIManagerStatic::PopCustome() {
    PageBase* top = PeekCustome();
    if (top)
        PageStack->pop_back();
    if (top && !PagesName->empty())
        PagesName->erase(PagesName->begin());
    return top;
}

void UIManagerStatic::ConvertStackToListName() {
    PagesName->clear();
    for (auto page = PageStack->rbegin(); page != PageStack->rend() && *page; ++page)
        PagesName->push_back((*page)->Object().Name);
}

UIManagerStatic::Stack UIManagerStatic::GetPageStackByListName(const std::vector<std::string>& names) {
    const std::vector<PageBase*> pages = UIManager::Instance->ListPageBase();
    Stack stack;
    for (const std::string& name : names) {
        const auto found = std::ranges::find(pages, name, [](const PageBase* page) { return page->Object().Name; });
        // A name without a page in this scene is skipped, so the stack can end up shorter than the
        // list of names.
        if (found != pages.end())
            stack.emplace_back(*found);
        else
            Log::Info("Get Element By Name Null : {}", name);
    }
    return stack;
}

void UIManagerStatic::UpdateStackWhenBackUiScene() {
    // Reversed, since the names start at the top: {"B", "HomePage"} is rebuilt as HomePage and
    // then B, which leaves B on top.
    PageStack = GetPageStackByListName({PagesName->rbegin(), PagesName->rend()});
}

void UIManagerStatic::RemovePage(RemovePageNameFromStack name) {
    if (const auto found = std::ranges::find_if(*PagesName, Containing(name)); found != PagesName->end())
        PagesName->erase(found);
    UpdateStackWhenBackUiScene();
}

bool UIManagerStatic::RemovePageFromStack(RemovePageNameFromStack name) {
    return !PagesName->empty() && Containing(name)(PagesName->front()) && PopCustome();
}

void UIManagerStatic::ClearCustome() {
    // A copy, because `HideToBackToPrePage` can pop entries from `PageStack` while the loop runs.
    const Stack open(PageStack->rbegin(), PageStack->rend());
    for (const Handle<PageBase>& page : open)
        if (page && page != UIManager::Instance->HomePage)
            page->HideToBackToPrePage();
    PageStack->clear();
}

void UIManagerStatic::ClearFromTopToHome() {
    std::erase_if(*PagesName, [](const std::string& name) { return name != "HomePage"; });
    UpdateStackWhenBackUiScene();
}
