// The daily missions and the achievements: one row for each quest of its table, with what it asks, how far the player
// has come, what it pays and the button that claims that. The two pages differ only in their book.
#pragma once

#include "data/quests/quest_controller.h"
#include "ui/messages/badges.h"
#include "ui/pages/page_base.h"

/// What tells the two pages apart.
struct QuestBook {
    std::string title;
    /// Under the title.
    std::string hint;
    NotifiKey badge = NotifiKey::Mission;
    ChangeCurrencyArea area = ChangeCurrencyArea::Mission;
    std::vector<QuestProgress>& (*progress)() = nullptr;
    const std::vector<QuestData>& (*table)() = nullptr;
    /// Moves the quest of that row on to its next level, and reports what the claim itself counts for.
    void (*claim)(int id) = nullptr;
};

class QuestPage;

/// One row.
class QuestUI : public Widget {
public:
    QuestUI(QuestPage& page, const QuestBook& book) : page(page), book(book) {}

    int Id() const { return _id; }
    /// Shows row `id` of the table. Claimable rows go to the top of the list and finished ones to its bottom.
    void SetQuest(int id);
    bool CanClaim() const;

private:
    void OnAttach() override;
    void Claim();
    /// The level that the row shows: a finished quest shows its last.
    const QuestInfor& Infor() const;

    QuestPage& page;
    const QuestBook& book;
    int _id = 0;
    Handle<Image> _icon, _bar;
    Handle<Label> _name, _description, _progress, _rewardCount, _caption;
    Handle<ButtonAnimation> _claim;
};

/// A row of the daily missions.
class MissionUI final : public QuestUI {
public:
    using QuestUI::QuestUI;
    void SetMission(int id) { SetQuest(id); }
};

/// A row of the achievements.
class AchievementUI final : public QuestUI {
public:
    using QuestUI::QuestUI;
    void SetAchievement(int id) { SetQuest(id); }
};

/// The rows, on the content of the page's list. They are made as the table needs them, and kept.
class QuestUIController : public Widget {
public:
    QuestUIController(QuestPage& page, const QuestBook& book) : page(page), book(book) {}

    std::vector<Handle<QuestUI>> AllQuests;

    /// Fills every row, and lights the badge while one of them can be claimed.
    void FillData();
    void CheckNotice() { FillData(); }

private:
    void OnEnable() override { FillData(); }

    QuestPage& page;
    const QuestBook& book;
    bool _hasNotice = false;
};

class QuestPage : public PageBase {
public:
    bool IsHaveQuest() const { return isHaveQuest; }
    /// Also switches the badge.
    void SetIsHaveQuest(bool value);

    void CheckNotice() override { _controller->CheckNotice(); }
    QuestUIController& Controller() const { return *_controller; }

    /// A new row of the twin's own kind, which the controller then fills.
    virtual QuestUI& AddRow(SceneObject& content, int id) = 0;

protected:
    explicit QuestPage(QuestBook book) : book(std::move(book)) {}
    const QuestBook& Book() const { return book; }

private:
    void Build() override;

    QuestBook book;
    bool isHaveQuest = false;
    Handle<QuestUIController> _controller;
};

/// Reset every day.
class MissionPage final : public QuestPage {
public:
    MissionPage();

    bool IsHaveMission() const { return IsHaveQuest(); }
    void SetIsHaveMission(bool value) { SetIsHaveQuest(value); }
    QuestUI& AddRow(SceneObject& content, int id) override;
};

/// Kept for life, each with several levels.
class AchievementPage final : public QuestPage {
public:
    AchievementPage();

    bool IsHaveAchieve() const { return IsHaveQuest(); }
    void SetIsHaveAchieve(bool value) { SetIsHaveQuest(value); }
    QuestUI& AddRow(SceneObject& content, int id) override;
};
