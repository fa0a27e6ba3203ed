// A reward's icon with its count, as the endless screens list them; and the rows of them that those screens reuse.
#pragma once

#include "data/tables/endless_data.h"
#include "ui/parts.h"

class EndlessRankReward : public Widget {
public:
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }

    /// Of a run's rewards, by `EndlessRewardType`.
    void GetGameOverReward(int iconId, int number);
    /// Entry `Id` of the list.
    void GetReward(const std::vector<EndlessRewardInfor>& lsReward);
    /// Entry `Id` of the rewards of the rank after the player's.
    void GetNextRankReward();
    /// A chest of the rank-up panel, whose kind becomes its `Id`.
    void GetUpRankReward(const SpriteRef& icon, int number, int treasureType);

private:
    void OnAttach() override;
    /// A height of 0 leaves the icon its size.
    void Show(const SpriteRef& icon, int number, float height);

    int _id = 0;
    Handle<Image> _icon;
    Handle<Label> _txtNum;
};

/// The icons of one row. Hidden ones are taken again before new ones are made.
class RewardIconRow {
public:
    RewardIconRow() = default;
    explicit RewardIconRow(SceneObject& parent) : parent(parent) {}

    EndlessRankReward& Take();
    void HideAll() const;
    /// Those shown, in order.
    std::vector<EndlessRankReward*> Shown() const;

private:
    Handle<SceneObject> parent;
    std::vector<Handle<EndlessRankReward>> icons;
};

/// The picture of a rank, or null for one that there is not.
SpriteRef RankIcon(int rank);
/// A row of reward icons, centred.
SceneObject& AddRewardRow(SceneObject& parent, std::string name, const Place& place, float spacing = 24);
