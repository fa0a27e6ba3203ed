/*
 * Fills one ladder with boss cards and slides it to the chosen one. LoadModeFromData makes the
 * cards or reuses them, passes the boss keys to the scroller on the same object, and calls
 * BeforeSpawnElement, which measures the column, wires the stage buttons and shades the previews.
 * From then on Update watches the pointer, and a release starts a jump whose routine moves the
 * column and the marker. Children run from the last boss down to the first, while stage indices
 * count up from the first boss, so the two orders mirror each other.
 */
#include "modes/ladder/boss_ladder_view.h"

#include "battle/enemies/spawning/loaders.h"
#include "engine/animation/skeleton.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"

namespace {

/// The previews' own colour, to which a passed boss's grey is added.
constexpr Color Authored = White;
constexpr Color Beyond{0, 0, 0, 1};

Color Sum(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

SceneObject* Holder(const SceneObject& card) {
    SceneObject* render = card.FindChild(BossBattleDataViewLoader::BOSSRENDER);
    return render ? render->FindChild("SkeletonAnimation") : nullptr;
}

} // namespace

// ---- The list's movement -------------------------------------------------------------------------------------------

void ScrollLevelBossBattleController::BeforeSpawnElement(BossBattleMode mode, int realLevelCount) {
    InitVariable();
    SetEventToLevelButton();
    LoadUnlockedlevel(mode, realLevelCount);
}

void ScrollLevelBossBattleController::InitVariable() {
    _deltaSLide = Screen::Size().y / 10;
    if (_focusTrans) {
        _iFocus = _focusTrans->Get<Image>();
        _cFocus = _iFocus->Tint;
    }
    _originScrollPos = RectTrans().AnchoredPosition();
    const Vec2 screen = Screen::Size();
    _scrollRect = {{screen.x * 0.1f, 0}, {screen.x * 0.9f, screen.y * 0.85f}};
    _eleContentCount = Object().ChildCount();
    if (_eleContentCount == 0)
        return;
    const float spacing = Object().Get<VerticalLayout>().Options().spacing;
    // The step from card to card, which assumes cards of one height: 520 and a spacing of 30 give
    // 550.
    _heightContent = Object().Children().front()->Get<RectTransform>().Size().y + spacing;
    RectTrans().SetAnchoredPosition({_constAnchorX, RectTrans().AnchoredPosition().y + 300});
    prepared = true;
    if (int(BossesKey.size()) != _eleContentCount)
        Log::Error("Boss Count {} Of Other Boss Key Count {} Mode {}", _eleContentCount, BossesKey.size(),
                   EnumName(BossBattleLoader::Instance().CurrentMode()));
}

// Walks the column backwards, because its lowest button is its last child and must become index 0,
// the first boss. Buttons beyond the number of cards are left out: 12 buttons and 11 cards keep
// the lowest 11.
void ScrollLevelBossBattleController::SetEventToLevelButton() {
    _levelIconButtons.clear();
    if (!_leftIconLevel)
        return;
    const std::vector<SceneObject*>& column = _leftIconLevel->Object().Children();
    for (auto child = column.rbegin(); child != column.rend(); ++child) // NOLINT(modernize-loop-convert)
        if (auto* button = (*child)->Find<ButtonAnimation>())
            _levelIconButtons.emplace_back(*button);
    _levelIconButtons.resize(std::min<std::size_t>(_levelIconButtons.size(), Object().ChildCount()));
    for (int i = 0; i < int(_levelIconButtons.size()); ++i) {
        ButtonAnimation& button = *_levelIconButtons[i];
        // The page has one column of numbers for its three ladders, so the list that wires it last
        // takes the taps over; OnEnable must therefore wire it again for the list being shown.
        button.OnClick.Clear();
        // The release that ends the tap makes the jump.
        button.OnClick.Add(this, [this, i] {
            _isAllowTouch = false;
            _currentIndexElement = i;
        });
    }
}

void ScrollLevelBossBattleController::ShowIFocus(bool state) {
    if (!_iFocus && _focusTrans)
        _iFocus = _focusTrans->Get<Image>();
    if (_iFocus)
        _iFocus->Tint = _cFocus.WithAlpha(state ? 1 : 0);
}

// A list that is shown before its cards are made has nothing to bring into view.
void ScrollLevelBossBattleController::OnEnable() {
    // Makes the first jump put the marker straight onto its number instead of gliding there from
    // wherever another list left it.
    _isDefault = true;
    ShowIFocus(false);
    if (!prepared || Object().ChildCount() == 0)
        return;
    SetEventToLevelButton();
    _currentIndexElement = 0;
    Jump(0, 0.3f, {}, EnableAnchorX);
}

void ScrollLevelBossBattleController::OnDisable() {
    _isDefault = true;
    ShowIFocus(false);
}

void ScrollLevelBossBattleController::ScrollLvl() {
    if (!prepared || _levelIconButtons.empty())
        return;
    if (Input::PointerDown())
        _touchPosition = Input::PointerPosition();
    if (!Input::PointerUp())
        return;
    int c = _currentIndexElement;
    const float d = Input::PointerPosition().y - _touchPosition.y;
    // A move of more than a tenth of the screen's height counts as a swipe: on a screen 1920 high,
    // 250 downwards from card 2 leads to card 3, while 100 jumps to card 2 again. A downward swipe
    // climbs the ladder, as the column sinks with it.
    if (std::abs(d) > _deltaSLide) {
        c += d < 0 ? 1 : -1;
        c = std::clamp(c, 0, std::max(int(BossesKey.size()) - 1, 0));
        _currentIndexElement = c;
    }
    Jump(c, 0.3f, {}, ReleaseAnchorX);
}

void ScrollLevelBossBattleController::ScrollLevel() {
    if (Input::PointerDown()) {
        _touchPosition = Input::PointerPosition();
        _isAllowTouch = _scrollRect.Contains(_touchPosition);
        if (_isAllowTouch && _heightContent > 0)
            _currentIndexElement = -int((RectTrans().AnchoredPosition().y - _originScrollPos.y) / _heightContent);
    }
    if (!Input::PointerUp() || !_isAllowTouch)
        return;
    const float d = Input::PointerPosition().y - _touchPosition.y;
    if (d > _deltaSLide)
        _currentIndexElement = std::max(_currentIndexElement - 1, 0);
    else if (d < -_deltaSLide)
        _currentIndexElement = std::min(_currentIndexElement + 1, _eleContentCount - 1);
    Jump(_currentIndexElement, 0.3f, {}, ReleaseAnchorX);
}

void ScrollLevelBossBattleController::Jump(int index, float time, Delegate<> onBeforeJump, float xTarget) {
    if (!Object().ActiveInHierarchy() || _levelIconButtons.empty())
        return;
    index = std::clamp(index, 0, int(_levelIconButtons.size()) - 1);
    _lastIndexJump = index;
    // An unfinished slide is dropped, or two routines would pull at the same column; the new one
    // starts from where it stood. The dropped one never runs its callback.
    StopAllRoutines();
    StartRoutine(JumpElement(index, time, std::move(onBeforeJump), xTarget));
}

Routine ScrollLevelBossBattleController::JumpElement(int index, float time, Delegate<> onBeforeJump, float xTarget) {
    const Vec2 markerStart = _focusTrans ? _focusTrans->Position() : Vec2{};
    const Vec2 markerTarget = _levelIconButtons.at(index)->Object().Position();
    if (_isDefault && _focusTrans) {
        _focusTrans->SetPosition(markerTarget);
        ShowIFocus(true);
    }
    const Vec2 contentStart = RectTrans().AnchoredPosition();
    // With cards 550 apart, card 0 rests at 75 and card 2 at -1025: the column sinks as the index
    // grows.
    const Vec2 contentTarget{xTarget, ContentY(index)};
    for (int i = 0; i < int(_levelIconButtons.size()); ++i) {
        const float alpha = i == index ? 1 : 0.3f;
        ButtonAnimation& button = *_levelIconButtons[i];
        if (Image* skin = button.BtnSkin())
            skin->Tint = White.WithAlpha(alpha);
        if (auto* text = button.Object().FindInChildren<Label>())
            text->Tint = White.WithAlpha(alpha);
    }
    for (float angle = 0;;) {
        if (!Object().ActiveInHierarchy())
            co_return;
        // The angle grows from 0 to 90 degrees over the given time, and its sine slows the slide
        // towards the end: at 45 degrees, half the time, about 0.71 of the way is done. The cap at
        // 90 keeps the sine from falling again.
        const float t = std::sin(std::min(angle, 90.0f) * RadiansPerDegree);
        // While game time stands still, real time carries the slide on.
        const float delta = Time::Delta() > 0 ? Time::Delta() : Time::RealDelta;
        angle += delta / std::max(time, 1e-6f) * 90;
        RectTrans().SetAnchoredPosition(Lerp(contentStart, contentTarget, t));
        if (!_isDefault && _focusTrans) {
            _focusTrans->SetPosition(Lerp(markerStart, markerTarget, t));
            // The marker fades out until the middle of the way and back in after it: alpha is 1 at
            // t 0, 0.5 at 0.25, 0 at 0.5 and 1 at the end.
            _iFocus->Tint = _cFocus.WithAlpha(t < 0.5f ? std::abs(2 * t - 1) : (t - 0.5f) * 2);
        }
        co_await NextFrame();
        // The angle was raised after t was taken, so the last step may stop short; the exact
        // targets are set here.
        if (angle > 90) {
            RectTrans().SetAnchoredPosition(contentTarget);
            if (!_isDefault && _focusTrans) {
                _focusTrans->SetPosition(markerTarget);
                ShowIFocus(true);
            }
            _isDefault = false;
            if (onBeforeJump)
                onBeforeJump();
            co_return;
        }
    }
}

void ScrollLevelBossBattleController::Tint(SceneObject& card, const std::function<Color(Color)>& tint) {
    SceneObject* holder = Holder(card);
    if (!holder)
        return;
    // Works from white and not from the present tint, so shading a reused card again does not
    // darken it further.
    for (Skeleton* skeleton : holder->FindAllInChildren<Skeleton>(SceneObject::Among::All))
        skeleton->Tint = tint(Authored);
    for (SpriteRenderer* sprite : holder->FindAllInChildren<SpriteRenderer>(SceneObject::Among::All))
        sprite->Tint = tint(Authored);
}

Color ScrollLevelBossBattleController::CardTint(const SceneObject& card) {
    SceneObject* holder = Holder(card);
    const auto skeletons =
        holder ? holder->FindAllInChildren<Skeleton>(SceneObject::Among::All) : std::vector<Skeleton*>();
    return skeletons.empty() ? Authored : skeletons.front()->Tint;
}

// Card n - 1 is the first boss. With 11 cards and 3 passed, cards 8 to 10 are greyed, card 7 is
// the next boss in full colour, and 0 to 6 are black. With all passed there is no next card, and a
// count above the number of cards changes nothing.
void ScrollLevelBossBattleController::LoadUnlockedlevel(BossBattleMode mode, int realLevelCount) {
    const int a = BossBattleLoader::Instance().GetLevelUnlockedUI(mode, realLevelCount);
    const std::vector<SceneObject*> cards = Object().Children();
    const int n = int(cards.size());
    if (a > n)
        return;
    for (int i = n - a; i < n; ++i)
        Tint(*cards[i], [this](Color authored) { return Sum(authored, _grayColor); });
    if (n - a >= 1)
        Tint(*cards[n - a - 1], [](Color) { return White; });
    for (int i = 0; i <= n - a - 2; ++i)
        Tint(*cards[i], [](Color) { return Beyond; });
}

// ---- The cards ------------------------------------------------------------------------------------------------------

void BossBattleDataViewLoader::OnAttach() {
    const DataConfig& theme = DataConfig::Instance();
    _iBadGift = theme.BadBoxSprite;
    _iNormalGift = theme.NormalBoxSprite;
    _iGoodGift = theme.GoodBoxSprite;
}

// Added to the holder's own -20: boss 3 ends at -90, boss 7 at 20, and a key not listed stays at
// -20.
int BossBattleDataViewLoader::HeightOf(int bossKey) {
    switch (bossKey) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 10:
        return -70;
    case 7:
        return 40;
    case 9:
        return 30;
    case 11:
        return 65;
    default:
        return 0;
    }
}

void BossBattleDataViewLoader::LoadModeFromData(BossBattleMode mode, const BossInfoData& bossEditData,
                                                const std::vector<BossBattleInfo>& bossInfoMode) {
    _bossEditData = &bossEditData;
    SceneObject& content = Object();
    if (content.ChildCount() > 0) {
        for (SceneObject* card : content.Children())
            card->SetActive(true);
    } else {
        // Made from the last entry to the first, so that the first boss is the last child and
        // lands at the bottom.
        for (std::size_t i = bossInfoMode.size(); i-- > 0;) {
            const BossBattleInfo& entry = bossInfoMode[i];
            const int index = entry.BossKey - 1;
            // Keys start at 1 and templates at 0, so key 4 needs template 3. Without it the load
            // ends here, before the keys and the scroller are touched.
            if (!HasIndex(BossResouceLoader::Instance().BossTemplates, index))
                return;
            const std::string name = fmt::format("Boss{:02}", entry.BossKey);
            if (SceneObject* card = SpawnObjectFromInfo(&entry, name, entry.Gifts, entry.Gem, entry.Coin))
                SetObjectIntoContent(content, *card);
        }
    }
    // Maps each boss key to its place, counted from 1. A repeated key ends the load before the
    // scroller gets anything.
    BossBattleLoader::BossesKey keys;
    for (int place = 1; const BossBattleInfo& entry : bossInfoMode) {
        if (!keys.emplace(entry.BossKey, place++).second) {
            Log::Error("Mode {} An item with same key has already been added : {}",
                       EnumName(BossBattleLoader::Instance().CurrentMode()), entry.BossKey);
            return;
        }
    }
    auto& scroll = content.Get<ScrollLevelBossBattleController>();
    scroll.SetBossesKey(keys);
    BossBattleLoader& loader = BossBattleLoader::Instance();
    // The swap leaves the loader's former keys in the local map, so the count below is taken from
    // the scroller's copy.
    std::array{&loader.BossesEasyKey, &loader.BossesMediumKey, &loader.BossesHardKey}.at(int(mode))->swap(keys);
    scroll.BeforeSpawnElement(mode, int(scroll.Keys().size()));
}

SceneObject* BossBattleDataViewLoader::SpawnObjectFromInfo(const BossBattleInfo* bossInfo,
                                                           const std::string& nameNewBoss,
                                                           const std::vector<int>& giftID, int gem, int coin) {
    if (!bossInfo)
        return nullptr;
    SceneObject& card = Object().AddChild(nameNewBoss);
    card.Add<RectTransform>(Place::Centered(CardSize));
    card.Add<Image>(Theme::Skin("card_2"));
    SceneObject& render = AddRect(card, BOSSRENDER, Place::Fill({0, 0, 0, 120})).Object();
    // Holder finds this object by its name and its parent's; under another name the card would
    // silently stay unshaded.
    RectTransform& holder = AddRect(render, "SkeletonAnimation", Place::Centered({640, 330}, {0, -20}));
    EditHeightBoss(holder, HeightOf(bossInfo->BossKey));
    AddSkin(render, "NamePlate", Place::AlongTop(78, 10, 150), "ribbon");
    AddText(render, "TName", Place::AlongTop(78, 10, 190),
            _bossEditData ? _bossEditData->GetNameBoss(bossInfo->BossKey) : "", Theme::Headline(44));

    if (const TemplateRef figure = BossAnimationLoader::Instance().LoadAnimationBossByKey(bossInfo->BossKey)) {
        SceneObject& space = AddWorldSpace(holder.Object(), "Preview");
        SceneObject& preview = figure->Build(&space);
        preview.SetActive(true);
        // Fitted to its holder by its own measure, since the bosses differ so much in size.
        float scale = 1;
        if (const auto* skeleton = preview.Find<Skeleton>()) {
            const Vec2 size = skeleton->Bounds().Size() * space.LocalScale();
            // An empty measure would divide by zero, so the scale then stays 1. Otherwise the
            // tighter side decides: a figure of 800 by 600 in 640 by 330 gives the smaller of 0.8
            // and 0.55, times 0.92, about 0.51.
            if (size.x > 0 && size.y > 0)
                scale = std::min(holder.Size().x / size.x, holder.Size().y / size.y) * _bossRenderScale;
        }
        for (const char* smaller : {"Boss04", "Boss05", "Boss08", "Boss09"})
            if (nameNewBoss.find(smaller) != std::string::npos)
                scale *= 0.92f;
        preview.SetLocalScale(Vec2(scale));
        preview.SetLocalPosition({0, 0});
    }

    SceneObject& reward = AddSkin(card, "Reward", Place::AlongBottom(110, 14, 40), "well").Object();
    AddText(reward, "Caption", Place::Fill({30, 0, 0, 0}), "击败奖励", Theme::Plain(36, Theme::Mist, TextAlign::Left));
    AddWidget<HorizontalLayout>(reward, "GiftGroup", Place::Fill({200, 0, 20, 0}),
                                LineOptions{.spacing = 30, .alignment = Anchor::Right});
    SpawnGift(card, giftID, gem, coin);
    return &card;
}

void BossBattleDataViewLoader::SpawnGift(SceneObject& bossTrans, const std::vector<int>& giftID, int gem,
                                         int coin) const {
    SceneObject& group = *bossTrans.FindChild("Reward")->FindChild("GiftGroup");
    const auto cell = [&](const SpriteRef& icon, const std::string& text) {
        SceneObject& item = AddRect(group, "Cell", Place::Centered({210, 96})).Object();
        AddPicture(item, "Icon", Place::At(Anchor::Left, {84, 84}), icon);
        AddText(item, "Text", Place::Fill({92, 0, 0, 0}), text, Theme::Headline(44, White, TextAlign::Left));
    };
    // Shows one sort of reward: chests before gems, gems before coins, and an empty row if there
    // is none. Chests 1, 1 and 3 give a first cell with x2 and a second with x1.
    if (!giftID.empty()) {
        const std::array sprites{_iBadGift, _iNormalGift, _iGoodGift};
        for (const int kind : {1, 2, 3})
            if (const int count = int(std::ranges::count(giftID, kind)); count > 0)
                cell(sprites[kind - 1], fmt::format("x{}", count));
    } else if (gem >= 1) {
        cell(DataConfig::Instance().GemSprite, std::to_string(gem));
    } else if (coin >= 1) {
        cell(DataConfig::Instance().CoinSprite, std::to_string(coin));
    }
}

void BossBattleDataViewLoader::SetObjectIntoContent(SceneObject& content, SceneObject& bossInfoTrans) {
    if (bossInfoTrans.Parent() != &content)
        bossInfoTrans.SetParent(&content);
    bossInfoTrans.SetLocalScale({1, 1});
}

void BossBattleDataViewLoader::EditHeightBoss(RectTransform& rectTrans, int height) {
    // Relative to the present position, so a second call would shift the holder again.
    rectTrans.SetAnchoredPosition(rectTrans.AnchoredPosition() + Vec2{0, float(height)});
}
