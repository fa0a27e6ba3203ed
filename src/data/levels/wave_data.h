// One wave of a level: a formation that flies in along paths, a rock shower, a run of gift boxes or a boss.
#pragma once

#include "engine/core/math.h"
#include "framework/events/battle_kinds.h"

#include <array>
#include <vector>

/// The formation grid has this many rows, and as many columns.
inline constexpr int GridSize = 7;

enum class IdleType {
    NotMove,
    StayAndJump,
    TwoPartX,
    TwoPartY,
    WaveJump,
    Random,
    Switch,
    RandomSwitch,
    Around,
    MoveX,
    MoveXY
};

enum class ItemType { Power, LevelUp, Ship, Halloween };

struct Cell {
    int Row = 0;
    int Coll = 0;

    bool InGrid() const { return Row >= 0 && Row < GridSize && Coll >= 0 && Coll < GridSize; }
    bool operator==(const Cell&) const = default;
};

/// A group of cells whose enemies fly one path, one after another.
struct PathInfor {
    /// Seconds from the start of the wave, and between one enemy and the next.
    float DelayTime = 0;
    float Distance = 0.3f;
    float MoveSpeed = 4;
    /// Into the path library.
    int Index = 0;
    Vec2 Offset;
    bool FlipX = false;
    std::vector<Cell> Cells;

    void AddCell(Cell cell);
    void RemoveCell(Cell cell) { RemoveCell(cell.Row, cell.Coll); }
    void RemoveCell(int row, int coll);
    bool HasCell(int row, int coll) const { return GetIndex(row, coll) >= 0; }
    /// -1 for a cell that is not listed.
    int GetIndex(int row, int coll) const;
};

struct EnemyWaveData {
    /// A row of the enemy table; -1 in an empty cell.
    int EnemyId = -1;
};

struct EnemyRowData {
    /// One entry for each column.
    std::array<EnemyWaveData, GridSize> Rows;
};

struct ItemWaveData {
    ItemType Type = ItemType::Power;
    int Num = 0;
};

struct ItemsWaveData {
    std::vector<ItemWaveData> List;
    /// The items are spread over this many first deaths; 0 for all of them.
    int NumEnemiesCanHaveItem = 0;
};

/// How a wave presses harder, the longer it lasts, on a player who is weaker than the level.
struct CombatDiff {
    float TimeFireRate = 0;
    float FireRateDecrease = 0;
    float TimeEnemyAttack = 0;
    float EnemyAttackDecease = 0;
    bool IsIncreaseNumberFire = false;
    int TimeIncreaseNumberFire = 0;
};

struct RockData {
    Vec2 StartPosition, EndPosition;
    float Range = 3;
    float Speed = 3;
    int NumSmall = 0, NumNormal = 0, NumBig = 0;
    float Duration = 5;
};

struct GiftBoxWaveData {
    int NumGiftBox = 0;
    float Duration = 0;
    float Speed = 0;
};

/// When the boss's HP falls below `Hp`, it drops `NumItem` level-ups.
struct BossHpInfor {
    int Hp = 0;
    int NumItem = 0;
};

struct BossHpsInfor {
    /// Counted from 1.
    int BossIndex = 1;
    std::vector<BossHpInfor> Hps;
};

struct WaveData {
    ::WaveType WaveType = ::WaveType::Enemy;
    /// Seconds between volleys; at 0 nobody fires.
    float FireRate = 1;
    /// The HP scale of the gift boxes.
    float Hp = 1;
    ItemsWaveData Items;
    /// The enemies can't be hurt until they have reached their cells.
    bool NoDam = false;
    /// A team flies into formation. Others loop on their path, or leave at its end with `DestroyOnFinish`.
    bool IsTeam = true;
    bool DestroyOnFinish = false;
    ::IdleType IdleType = ::IdleType::NotMove;
    float TimeMove = 1;
    std::vector<PathInfor> Paths;
    std::array<EnemyRowData, GridSize> Enemies;
    GiftBoxWaveData GiftBox;
    /// Divers in each turn, the seconds between two of them, and those between turns.
    int NumEnemyAttack = 0;
    float DistanceTimeAttack = 0.3f;
    float LoopTimeAttack = 2;
    ::CombatDiff CombatDiff;
    BossHpsInfor Boss;
    RockData Rock;
    bool UseWarning = false;
    std::vector<Vec2> WarningPositions;

    /// -1 for an empty cell, and for one outside the grid.
    int EnemyAt(Cell cell) const { return cell.InGrid() ? Enemies[cell.Row].Rows[cell.Coll].EnemyId : -1; }
    /// The cells of all paths together.
    int CellCount() const;
};
