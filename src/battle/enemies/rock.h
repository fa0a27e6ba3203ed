// A rock. It flies along its own down axis, kills on contact, and gives no score.
#pragma once

#include "battle/enemies/life/enemy_base.h"
#include "engine/scene/template.h"

class Rock : public EnemyBase {
public:
    Rock(float baseHp, TemplateRef dieEffect) : BaseHp(baseHp), DieEffect(std::move(dieEffect)) {}

    float MoveSpeed = 1;

    void InitRockHp(float scaleHp) { CurHp = Hp = BaseHp * scaleHp; }

private:
    void OnAttach() override { ViewObj = RenderTran = Object(); }
    void Update() override;
    void SpawnDieEffect() override;

    float BaseHp;
    TemplateRef DieEffect;
};
