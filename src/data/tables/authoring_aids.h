// Lists for tools that show the game's pictures and enemies. The game itself loads neither.
#pragma once

#include "data/table.h"
#include "engine/scene/template.h"

struct TextureInfor {
    int Id = 0;
    std::string Name;
    SpritePath Sprite;

    void Fields(Archive& archive) { archive("Id", Id)("Name", Name)("Sprite", Sprite); }
};

struct TextureData {
    std::vector<TextureInfor> AllTexture;

    void Fields(Archive& archive) { archive("AllTexture", AllTexture); }
};

struct EnemiesSampleData {
    std::vector<TemplateRef> Enemies, Bosses, Rocks;

    void LoadEnemies();
    void LoadBosses();
    TemplateRef GetEnemyById(int id) const { return Enemies.at(id); }
    TemplateRef GetBossById(int id) const { return Bosses.at(id); }
};
