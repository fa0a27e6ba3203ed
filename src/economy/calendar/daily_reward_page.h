// The login calendar: one reward a day, claimed from the row of the day. The rows are made once and repainted at each
// showing, since the calendar may have moved on while the menus stayed open.
#pragma once

#include "data/economy/calendar/user_daily_reward_infor.h"
#include "ui/pages/page_base.h"

class DailyRewardPage;

class DailyRewardItem : public Widget {
public:
    void SetInfoShow(int day, int number, StatusDailyReward status, const SpriteRef& icon,
                     const SpriteRef& categoryIcon, bool isSpecial, int widthIcon);
    void SetButtonCanClaim(bool active);
    /// Pays the current day. The page has already gone.
    void Claimed();

    StatusDailyReward Status() const { return status; }

private:
    friend class DailyRewardPage;

    void Build(DailyRewardPage& owner);
    void ShowClaimed();

    Handle<DailyRewardPage> page;
    Handle<Image> background, border, nonActive, itemBorder, icon, categoryIcon;
    Handle<Label> day, count, done;
    Handle<ButtonAnimation> claim;
    StatusDailyReward status = StatusDailyReward::WillClaim;
};

class DailyRewardPage : public PageBase {
public:
    SpriteRef SpBackgroundNormal = Theme::Skin("plate"), SpBackgroundSpecial = Theme::Skin("card_4");
    SpriteRef SpBGBorderNormal = Theme::Skin("focus_frame"), SpBGBorderSpecial = Theme::Skin("focus_frame");
    SpriteRef SpBorderItemNormal = Theme::Skin("well"), SpBorderItemSpecial = Theme::Skin("card_3");
    Color ColorTextNormal = White, ColorTextSpecial = DataConfig::Instance().GoldColor;
    SpriteRef SpButtonActive = DataConfig::Instance().BtnItalicYellow;
    SpriteRef SpButtonNonActive = DataConfig::Instance().BtnItalicGray;

    void ShowPage() override;
    void Init();
    void Claim() { HideToBackToPrePage(); }

    const std::vector<Handle<DailyRewardItem>>& Rows() const { return rows; }

private:
    void Build() override;
    DailyRewardItem& Row(int index);
    void PlaceRows(int count) const;

    Handle<SceneObject> container;
    std::vector<Handle<DailyRewardItem>> rows;
};
