/*
 * Slides three ladder lists sideways so that one stands in view, and keeps the title, badge, gift,
 * fuel price, side buttons and column of stage numbers in step with it. InitVariable has to come
 * before a slide, as it makes the numbers and hands the column and marker to the lists. Start and
 * Press both lead to SlideLevelOfDifficult, which also sets the loader's mode. Press closes
 * _allowSlide, and the callback given to Jump when a slide settles opens it again.
 */
#include "modes/ladder/difficulty_slider.h"

#include "engine/tween/tween.h"
#include "engine/widgets/image.h"
#include "ui/pages/ui_manager.h"

namespace {

struct Look {
    const char* title;
    Color color;
};
// Indexed by difficulty, so the order must match that of BossBattleMode, of _contentsLOD and of
// the badge array in SlideLevelOfDifficult.
constexpr std::array Looks{Look{"简单", Theme::Green}, Look{"困难", Theme::Gold}, Look{"地狱", Theme::Red}};

} // namespace

void SlideBossBattleController::InitVariable(const BossBattleData& data) {
    _iFocus = _focusTrans->Get<Image>();
    _cFocus = _iFocus->Tint;
    const DataConfig& theme = DataConfig::Instance();
    _iBadGift = theme.BadBoxSprite;
    _iNormalGift = theme.NormalBoxSprite;
    _iGoodGift = theme.GoodBoxSprite;
    SpawnIconLevel(data);
    SetEventToSlideButton();
    for (const Handle<ScrollLevelBossBattleController>& list : _contentsLOD) {
        list->LeftIconLevel(*_leftIconLevel);
        list->FocusTrans(*_focusTrans);
    }
}

void SlideBossBattleController::SpawnIconLevel(const BossBattleData& data) {
    std::size_t longest = 0;
    for (const BossBattleMode mode : BossBattleModes)
        longest = std::max(longest, data.Ladder(mode).size());
    SpawnIconLevels(int(longest));
}

void SlideBossBattleController::SpawnIconLevels(int iconLevels) {
    SceneObject& column = _leftIconLevel->Object();
    // Counting down puts the highest number at index 0 and stage 1 at the back.
    // SetButtonCountLevel and ShowIFocus rely on this order.
    for (int k = iconLevels; k >= 1; --k) {
        ButtonAnimation& number =
            AddButton(column, std::to_string(k), Place::Centered({96, 96}), std::to_string(k), "button_blue");
        number.SizeScaleClick = 0.95f;
        _iconButtonLevels.emplace_back(number);
        Image& link =
            AddPicture(column, "IconVertical", Place::Centered({14, 34}), Theme::Picture("interface/map/route_dot"));
        _iconVerticalLevels.emplace_back(link.Object());
        if (k == 1)
            link.Object().SetActive(false);
    }
}

void SlideBossBattleController::SetEventToSlideButton() {
    _preButton->OnClick.Add(this, [this] { Press(-1); });
    _nextButton->OnClick.Add(this, [this] { Press(1); });
}

void SlideBossBattleController::Press(int step) {
    if (!_allowSlide || UIManager::IsLockClick)
        return;
    const int next = _indexLOD + step;
    // The range is checked before _allowSlide is closed; otherwise a press past either end would
    // lock the buttons with no slide to free them.
    if (next < 0 || next > 2)
        return;
    ClickSound();
    _allowSlide = false;
    ShowIFocus(false, false);
    _indexLOD = next;
    SlideLevelOfDifficult(_indexLOD, 0.2f);
}

void SlideBossBattleController::Start() {
    _indexLOD = int(BossBattleLoader::Instance().CurrentMode());
    if (_indexLOD >= 0 && _indexLOD <= 2)
        SlideLevelOfDifficult(_indexLOD, 0.15f);
}

void SlideBossBattleController::SlideLevelOfDifficult(int indexVisible, float time) {
    if (indexVisible < 0 || indexVisible > 2)
        return;
    BossBattleLoader& loader = BossBattleLoader::Instance();
    const auto mode = BossBattleMode(indexVisible);
    ScrollLevelBossBattleController& visible = *_contentsLOD[indexVisible];
    // One number is shown for each child of the list, so its rows must be in place by now.
    SetButtonCountLevel(visible.Object().ChildCount());

    const Look& look = Looks[indexVisible];
    _tLevelOfDifficult->SetText(look.title);
    _iLevelOfDifficult->Sprite = std::array{_easyTopIcon, _mediumTopIcon, _hardTopIcon}[indexVisible];
    _iLevelOfDifficult->Tint = look.color;
    _tLevelOfDifficult->Style.color = look.color;
    if (loader.BossBattleData) {
        const BossInforBase& terms = loader.BossBattleData->Terms(mode);
        AssignGiftInfoInView(terms.KindOfGift, terms.NumOfGift);
    }
    // The mode is set before the fuel is read, so that the price belongs to the difficulty now in
    // view.
    loader.SetMode(mode);
    if (_fuelNeed)
        _fuelNeed->SetText(std::to_string(loader.GetFuelNeed()));
    _preButton->Object().SetActive(indexVisible > 0);
    _nextButton->Object().SetActive(indexVisible < 2);
    if (indexVisible > 0)
        _preButton->SetText(Looks[indexVisible - 1].title);
    if (indexVisible < 2)
        _nextButton->SetText(Looks[indexVisible + 1].title);

    visible.Object().SetActive(true);
    _iLevelOfDifficult->SetNativeSize();
    for (const Handle<ScrollLevelBossBattleController>& list : _contentsLOD)
        Tween::KillAll(list->RectTrans());
    for (int i = 0; i < 3; ++i) {
        ScrollLevelBossBattleController& list = *_contentsLOD[i];
        // With a spacing of 1080 and index 1 in view, the lists go to _constAnchorX - 1080,
        // _constAnchorX and _constAnchorX + 1080.
        const float x = _constAnchorX + Spacing() * float(i - indexVisible);
        // This runs after the function has returned, hence the copies of i, indexVisible and x.
        const auto settle = [this, i, indexVisible, x] {
            for (int j = 0; j < 3; ++j) {
                _contentsLOD[j]->SetEnabled(true);
                _contentsLOD[j]->Object().SetActive(j == indexVisible);
            }
            _contentsLOD[i]->Jump(0, 0.000001f, {this, &SlideBossBattleController::BeforeJumpEleInScroll}, x);
        };
        RectTransform& rect = list.RectTrans();
        const float from = rect.AnchoredPosition().x;
        // Only x is driven: y is read afresh at each step, so a vertical move made meanwhile is
        // kept.
        Tween::Value(rect, from, x, time, [&rect](float value) {
            rect.SetAnchoredPosition({value, rect.AnchoredPosition().y});
        }).OnStart(this, [this] {
              ShowIFocus(true, true);
          }).OnKill(this, settle);
    }
    _preIndexVisible = indexVisible;
}

void SlideBossBattleController::SetButtonCountLevel(int contentChildCount) {
    const int m = int(_iconButtonLevels.size());
    for (int i = 0; i < m; ++i) {
        // With 10 numbers made and 8 children, indices 2 to 9 are shown, which are stages 8 to 1.
        const bool shown = i >= m - contentChildCount;
        _iconButtonLevels[i]->Object().SetActive(shown);
        _iconVerticalLevels[i]->SetActive(shown && i != m - 1);
    }
}

void SlideBossBattleController::AssignGiftInfoInView(int kindOfGift, int numOfGift) {
    _giftWinModeTrans->FindInChildren<Label>()->SetText("x" + std::to_string(numOfGift));
    Image& image = *_giftWinModeTrans->FindChild("Icon")->Find<Image>();
    // A kind outside 1 to 3 leaves the icon as it was, though the count has already changed.
    if (kindOfGift == 3)
        image.Sprite = _iGoodGift;
    else if (kindOfGift == 2)
        image.Sprite = _iNormalGift;
    else if (kindOfGift == 1)
        image.Sprite = _iBadGift;
}

// A true state moves the marker to stage 1 and makes it opaque; def then hides it again. So (true,
// true), used as a slide starts, places the marker without showing it.
void SlideBossBattleController::ShowIFocus(bool state, bool def) {
    if (state && !_iconButtonLevels.empty())
        _focusTrans->SetPosition(_iconButtonLevels.back()->Object().Position());
    _iFocus->Tint = _cFocus.WithAlpha(state ? 1 : 0);
    if (def)
        _iFocus->Tint = _cFocus.WithAlpha(0);
}

void SlideBossBattleController::ReloadUI() {
    const BossBattleLoader& loader = BossBattleLoader::Instance();
    const BossBattleMode mode = loader.CurrentMode();
    _contentsLOD.at(int(mode))->LoadUnlockedlevel(mode, int(loader.GetCurrentBossesKey()->size()));
}

// A parent 1440 wide gives 1440, while one 900 wide, or none, gives 1080.
float SlideBossBattleController::Spacing() const {
    const SceneObject* lists = _contentsLOD[0]->Object().Parent();
    return std::max(_widthScreen, lists ? lists->Get<RectTransform>().Size().x : 0);
}
