/*
 * Builds the quest lists from a QuestBook, which supplies the texts, the badge and plain functions
 * for progress, table and claim. When the controller is enabled, FillData makes missing rows
 * through the page's AddRow, fills each from table and progress, and hands the page one flag for
 * the badge. A tap on a claimable row pays the reward, advances the quest through the book and
 * then refills the whole list. Row id, table index and progress index are the same number and must
 * stay so.
 */
#include "economy/quests/quest_pages.h"

#include "data/game_data.h"
#include "data/tables/item_tables.h"
#include "engine/widgets/scroll_view.h"
#include "framework/utilities/rect_transform_extend.h"
#include "ui/currency/effect_currency.h"
#include "ui/pages/ui_manager.h"
#include "ui/widgets/turn_state_scroll.h"

namespace {

constexpr float RowHeight = 216;
constexpr Color CaptionGrey{0.19607843f, 0.19607843f, 0.19607843f, 1};

QuestController& Quests() {
    return QuestController::Instance();
}

// The claim of a daily mission counts as an event of its own: after it, progress of type
// ClearMisson is reported. The achievements' book calls AchievementClaim alone.
void ClaimMission(int id) {
    Quests().MissionClaim(id);
    Quests().AddMissionProgress(QuestType::ClearMisson, -1, 1, true);
}

} // namespace

void QuestUI::OnAttach() {
    Widget::OnAttach();
    Object().Add<Image>(Theme::Skin("plate"));

    SceneObject& reward = AddSkin(Object(), "Reward", Place::At(Anchor::Left, {168, 168}, {24, 0}), "well").Object();
    SceneObject& slot = AddRect(reward, "Slot", Place::Fill({14, 6, 14, 40})).Object();
    _icon = AddPicture(slot, "Icon", Place::Centered({100, 100}));
    _rewardCount = AddText(reward, "Count", Place::AlongBottom(52, 6, 6), "", Theme::Headline(40, Theme::Gold));

    // Left and right margins of the texts. 216 is the well's offset of 24, its width of 168 and a
    // gap of 24; 290 is the button's width of 250, its offset of 26 and a gap of 14. Resizing
    // either part means changing these too.
    const float text = 216, button = 290;
    _name = AddText(Object(), "Name", Place::Fill({text, 22, button, 140}), "",
                    Theme::Headline(44, Theme::Gold, TextAlign::Left));
    _description = AddText(Object(), "Description", Place::Fill({text, 78, button, 88}), "",
                           Theme::Plain(36, White, TextAlign::Left));
    _bar = AddGauge(Object(), "Bar", Place::Fill({text, 142, button, 28}), Theme::Ice);
    _progress = AddText(*_bar->Object().Parent(), "Progress", Place::Fill(), "", Theme::Headline(32));
    // A heavier rim, to read on the light fill as well as on the dark track.
    _progress->Style.outlineWidth = 6;

    _claim = AddButton(Object(), "Claim", Place::At(Anchor::Right, {250, 124}, {-26, 0}), "领取", "button_gold");
    _caption = _claim->Object().FindChild("Text")->Get<Label>();
    // Dark on the light faces of both buttons, with no rim to thicken it.
    _caption->Style.outlineWidth = 0;
    _claim->OnClick.Add(this, &QuestUI::Claim);
}

// The level is capped at the table's last one, so that a progress level equal to the level count
// still finds a row: with quest.Lvl 3 and a progress Lvl of 3, the index is min(3, 2) = 2. The
// at() calls throw for an id or level out of range.
const QuestInfor& QuestUI::Infor() const {
    const QuestData& quest = book.table().at(_id);
    const int level = std::min(book.progress().at(_id).Lvl, quest.Lvl - 1);
    return quest.Infor.at(level);
}

bool QuestUI::CanClaim() const {
    return book.progress().at(_id).CanClaim(book.table().at(_id));
}

void QuestUI::SetQuest(int id) {
    _id = id;
    const QuestProgress& entry = book.progress().at(id);
    const QuestInfor& infor = Infor();

    const auto pictures = ImageData::Instance();
    if (infor.RewardType == AllRewardType::Coin)
        _icon->Sprite = Theme::Picture(pictures->GoldIcon);
    else if (infor.RewardType == AllRewardType::Gem)
        _icon->Sprite = Theme::Picture(pictures->GemIcon);
    Pemmet::RectTransformExtend::ResizeIconReward(_icon->RectTrans());
    _rewardCount->SetText(std::to_string(infor.RewardNum));
    _name->SetText(book.table().at(id).Name);
    _description->SetText(infor.Description);

    const bool claimable = CanClaim();
    // The grey face changes only the look. A row that is neither claimable nor done stays
    // interactable, and Claim turns its tap away.
    _claim->BtnSkin()->Sprite =
        claimable ? DataConfig::Instance().BtnItalicYellow : DataConfig::Instance().BtnItalicGray;
    // Num 3 of Needed 4 fills 0.75. The clamp keeps the bar at full when Num exceeds Needed, while
    // the text below prints Num uncapped.
    _bar->FillAmount = claimable ? 1 : std::clamp(float(entry.Num) / float(infor.Needed), 0.0f, 1.0f);
    if (claimable)
        Object().SetSiblingIndex(0);
    // Printed for finished rows too, against the last level's goal.
    _progress->SetText(fmt::format("{0} / {1}", entry.Num, infor.Needed));

    if (entry.IsDone) {
        // Only the skin turns transparent, so the caption can still be read in its place. The
        // other branch has to restore both tints, because rows are reused from fill to fill.
        _claim->BtnSkin()->Tint = {1, 1, 1, 0};
        _caption->SetText("完成");
        _caption->Tint = Theme::Green;
        Object().SetAsLastSibling();
    } else {
        _claim->BtnSkin()->Tint = White;
        _caption->SetText("领取");
        _caption->Tint = CaptionGrey;
    }
    _claim->SetInteractable(!entry.IsDone);
}

// One handler, bound once, that asks whether the row can be claimed: one bound at each fill would stack.
void QuestUI::Claim() {
    if (UIManager::IsLockClick || !CanClaim())
        return;
    ClickSound();
    // Taken before book.claim moves the quest on; asked afterwards, Infor() could name the next
    // level's reward.
    const QuestInfor infor = Infor();
    // The flying icons are decoration: the reward is credited below even when there is no
    // EffectCurrency.
    if (EffectCurrency::Instance)
        EffectCurrency::Instance->IconFlow(_icon->Object().Position(), infor.RewardNum, TypeReward(infor.RewardType));
    GameData::Instance().PlayerInfo.GetAllRewardType(infor.RewardType, -1, infor.RewardNum, book.area);
    book.claim(_id);
    // Refills the whole list, not just this row, as a claim can also advance other quests.
    page.CheckNotice();
}

// Rows are added but not dropped, so later fills reuse them. AllQuests stays in table order
// whatever the order on screen, because SetQuest moves the scene objects and not the handles.
void QuestUIController::FillData() {
    _hasNotice = false;
    const auto& table = book.table();
    for (int i = 0; i < std::ssize(table); ++i) {
        if (i >= std::ssize(AllQuests))
            AllQuests.emplace_back(page.AddRow(Object(), i));
        AllQuests[i]->SetQuest(i);
        _hasNotice = _hasNotice || AllQuests[i]->CanClaim();
    }
    page.SetIsHaveQuest(_hasNotice);
}

namespace {

template <class Row>
Row& AddQuestRow(SceneObject& content, int id, QuestPage& page, const QuestBook& book) {
    // A width of 0 will do, since the list's layout stretches its rows across; the height is what
    // counts.
    return AddWidget<Row>(content, fmt::format("Quest{}", id), Place::Centered({0, RowHeight}), page, book);
}

} // namespace

QuestUI& MissionPage::AddRow(SceneObject& content, int id) {
    return AddQuestRow<MissionUI>(content, id, *this, Book());
}

QuestUI& AchievementPage::AddRow(SceneObject& content, int id) {
    return AddQuestRow<AchievementUI>(content, id, *this, Book());
}

void QuestPage::SetIsHaveQuest(bool value) {
    isHaveQuest = value;
    if (IngameNotifiController::Instance)
        IngameNotifiController::Instance->SetActiveNotifi(book.badge, value);
}

void QuestPage::Build() {
    AllowShowBottomBar = true;
    _btnBack = AddHeader(Object(), book.title);
    float top = TopBarHeight + 168;
    if (!book.hint.empty()) {
        AddText(Object(), "Hint", Place::AlongTop(50, top, 40), book.hint, Theme::Hint);
        // The hint is 50 high, so a step of 62 leaves 12 before the list. Without a hint the list
        // starts where the hint would have been.
        top += 62;
    }
    auto& list = AddWidget<ScrollView>(Object(), "List", Place::Fill({24, top, 24, BottomBarHeight + 16}));
    list.SetLayout<VerticalLayout>({.spacing = 16, .padding = {.top = 4, .bottom = 20}, .stretch = true});
    list.Object().Add<TurnStateScroll>();
    _controller = list.Content().Object().Add<QuestUIController>(*this, book);
    FadeIn();
}

// The book holds plain function pointers, so these lambdas cannot capture anything. They ask
// Quests() at each call, and so read its current lists.
MissionPage::MissionPage()
    : QuestPage({.title = "每日任务",
                 .hint = "任务每日刷新",
                 .badge = NotifiKey::Mission,
                 .area = ChangeCurrencyArea::Mission,
                 .progress = []() -> std::vector<QuestProgress>& { return Quests().NewMissionProgress; },
                 .table = []() -> const std::vector<QuestData>& { return Quests().MissionData->Mission; },
                 .claim = ClaimMission}) {}

AchievementPage::AchievementPage()
    : QuestPage({.title = "成就",
                 .badge = NotifiKey::Achie,
                 .area = ChangeCurrencyArea::Achievement,
                 .progress = []() -> std::vector<QuestProgress>& { return Quests().AchievementProgress; },
                 .table = []() -> const std::vector<QuestData>& { return Quests().AchievementData->Achievement; },
                 .claim = [](int id) { Quests().AchievementClaim(id); }}) {}
