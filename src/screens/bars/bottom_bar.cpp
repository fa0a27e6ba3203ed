/*
 * Builds the tabs and moves between their pages. A tap goes to OnClickButton, which resizes the
 * tabs, records the new index and, if the tab has changed, lets OnChangePage slide the two pages.
 * The page that leaves is hidden by a delayed call, which a further change completes early.
 * `_btaList` and `_pageList` are filled together, so one index serves both.
 */
#include "screens/bars/bottom_bar.h"

#include "engine/widgets/layout.h"
#include "engine/widgets/widget_tweens.h"

namespace {

// These are positions in the order of the AddTab calls in OnAttach, and must change along with it.
constexpr int MissionTab = 0, AchievementTab = 1, HomeTab = 2;
constexpr float _btaActiveScaleIncs = 1.2f, _timeScale = 0.3f, _highActiveIcon = 60;
constexpr float _durationTransition = 1, _pixelNumberTransition = 1080;
constexpr Ease _kindOfEaseTransition = Ease::OutCubic;

} // namespace

void BottomOverlayViewer::OnAttach() {
    const UIManager& ui = *UIManager::Instance;
    Object().Add<Image>(Theme::Skin("bar_bottom"));
    Object().Add<HorizontalLayout>(LineOptions{.alignment = Anchor::Bottom});
    AddTab("Mission", "任务", "quest", ui.MissionPage.Get(), NotifiKey::Mission);
    AddTab("Achievement", "成就", "trophy", ui.AchievementPage.Get(), NotifiKey::Achie);
    AddTab("Home", "基地", "home", ui.HomePage.Get(), {});
    AddTab("Market", "黑市", "market", ui.BlackMarketPage.Get(), NotifiKey::BlackMarket);
    AddTab("Storage", "仓库", "storage", ui.StoragePage.Get(), NotifiKey::Storage);
    // No index is recorded yet, so this only marks the tab; no page slides or is shown from here.
    OnClickButton(HomeTab);
}

// A null page still takes its place in both lists, which keeps the indexes of the later tabs
// right. Its tab cannot be tapped, is greyed under a lock, and gets no badge.
void BottomOverlayViewer::AddTab(const char* name, const char* text, const char* icon, PageBase* page,
                                 std::optional<NotifiKey> badge) {
    ButtonAnimation& button =
        AddTapArea(Object(), fmt::format("{}Tab", name), Place::Centered({216, BottomBarHeight - 14}));
    SceneObject& tab = button.Object();
    tab.Add<Image>();
    button.canUseAni = false;
    button.SetInteractable(page);
    // The index is captured before the tab joins the list, so the size at that moment is its own
    // position: 0 for the first.
    button.OnClick.Add(this, [this, index = int(_btaList.size())] { OnClickButton(index); });
    _btaList.push_back({button, AddPicture(tab, "Icon", Place::Centered({112, 112}), Theme::Icon(icon)),
                        AddText(tab, "Text", Place::AlongBottom(60, 8), text, Theme::Headline(44))});
    _pageList.emplace_back(page);
    AddDot(tab, "INotify");
    if (page && badge)
        IngameNotifiController::Instance->AddBadge(tab, *badge);
    // Inside the tab, so that the last one's is not cut off by the edge of the screen.
    const Place inside = Place::At(Anchor::TopRight, {48, 48}, {-4, 10}).WithPivot(Anchor::Center);
    // Must come after AddDot and AddBadge, as it moves the children they have added, which it
    // knows by name.
    for (SceneObject* dot : tab.Children())
        if (dot->Name == "INotify" || dot->Name.starts_with("Notifi"))
            dot->Get<RectTransform>().SetPlace(inside);
    if (!page) {
        _btaList.back().icon->Greyscale = true;
        _btaList.back().icon->Tint.a = 0.45f;
        AddPicture(tab, "Lock", Place::Centered({56, 56}, {44, -34}), Theme::Icon("lock"));
    }
}

// ShowChosen stores the width it used, so the tabs are sized again once for each change of the
// bar's width.
void BottomOverlayViewer::Update() {
    if (barWidth != Object().Get<RectTransform>().Size().x && _currentIndexPage >= 0)
        ShowChosen(_currentIndexPage);
}

void BottomOverlayViewer::ShowChosen(int chosen) {
    barWidth = Object().Get<RectTransform>().Size().x;
    const auto tabs = float(_btaList.size());
    // The widths always fill the bar: at 1080 with five tabs, the chosen one gets 259.2 and each
    // of the others 205.2. At least two tabs are needed, or the division is by zero.
    const float wide = _btaActiveScaleIncs * barWidth / tabs, narrow = (barWidth - wide) / (tabs - 1);
    for (const ButtonInformation& tab : _btaList) {
        const bool active = &tab == &_btaList[chosen];
        RectTransform &rect = tab.MyButton->RectTrans(), &icon = tab.icon->RectTrans();
        tab.MyButton->BtnSkin()->Sprite = Theme::Skin(active ? "tab_selected" : "tab");
        tab.label->Object().SetActive(active);
        Tween::KillAll(rect.Object());
        WidgetTween::SizeDelta(rect, {active ? wide : narrow, rect.Size().y}, _timeScale);
        Tween::KillAll(icon.Object());
        // A stopped lift may leave the icon halfway, so it starts from its base again. The icons
        // of the other tabs simply drop back there.
        icon.SetAnchoredPosition({});
        // Rises to 60, then settles at 50.
        if (active)
            Sequence(icon.Object())
                .Append(WidgetTween::AnchorPosY(icon, _highActiveIcon, _timeScale))
                .Append(WidgetTween::AnchorPosY(icon, _highActiveIcon - 10, _timeScale * 0.3f));
    }
}

// Tapping the current tab only replays its animation. A change needs a page at both indexes, which
// holds for taps because locked tabs take none.
void BottomOverlayViewer::OnClickButton(int nextIndexActive) {
    ShowChosen(nextIndexActive);
    const int last = std::exchange(_currentIndexPage, nextIndexActive);
    if (last >= 0 && last != nextIndexActive)
        OnChangePage(*_pageList[last], *_pageList[nextIndexActive], nextIndexActive > last ? 1 : -1);
}

// With direction 1 the next page starts at 1080 and moves to 0, while the current one moves from 0
// to -1080. All pages are first stopped and centred, so that a slide cut short leaves none of them
// astray.
void BottomOverlayViewer::OnChangePage(PageBase& current, PageBase& next, float direction) {
    for (const Handle<PageBase>& page : _pageList) {
        if (page) {
            Tween::KillAll(page->Object());
            page->RectTrans().SetAnchoredPosition({});
        }
    }
    const float distance = _pixelNumberTransition * direction;
    next.RectTrans().SetAnchoredPosition({distance, 0});
    WidgetTween::AnchorPosX(next.RectTrans(), 0, _durationTransition).Ease(_kindOfEaseTransition);
    WidgetTween::AnchorPosX(current.RectTrans(), -distance, _durationTransition).Ease(_kindOfEaseTransition);

    // Hides the page of the previous change now. Left to its time, that call could hide a page the
    // player has meanwhile gone back to and that was just shown.
    callHidePage.Complete();
    showing = true;
    next.ShowPage();
    showing = false;
    // The page is captured by reference, so it must outlive the delay.
    callHidePage = Tween::DelayedCall(this, _durationTransition, [&current] {
                       current.HideToNextToNewPage();
                       // So that it is in its place when something other than a tab shows it.
                       Tween::KillAll(current.Object());
                       current.RectTrans().SetAnchoredPosition({});
                   }).RealTime();
}

// Takes the index from the page itself, as it may have been opened by something other than its
// tab. A page of tab 4 thus slides out to the right as home comes in from the left. A page without
// a tab gives -1, so the home tab is marked and nothing slides.
void BottomOverlayViewer::BackToHome(PageBase& currentPage) {
    // The home page sends every other page back as it is shown.
    if (showing)
        return;
    const auto tab = std::ranges::find(_pageList, Handle(&currentPage));
    _currentIndexPage = tab == _pageList.end() ? -1 : int(tab - _pageList.begin());
    OnClickButton(HomeTab);
}

void BottomOverlayViewer::ShowNotiInButton(KindOfNotiBottomBar noti, bool state) {
    // Indexed by the kind of notice, whose order differs from that of the tabs: kind 0 lights tab
    // 1 and kind 1 lights tab 0. Other values are ignored.
    constexpr std::array Tabs{AchievementTab, MissionTab, HomeTab};
    if (int(noti) >= 0 && int(noti) < int(Tabs.size()))
        _btaList[std::size_t(Tabs[std::size_t(noti)])].MyButton->Object().FindChild("INotify")->SetActive(state);
}
