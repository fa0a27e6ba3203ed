#include "bosses/frame/boss_base.h"

SceneObject& BossBase::GetClosestTran(Vec2 from) {
    SceneObject* best = nullptr;
    float distance = std::numeric_limits<float>::max();
    for (const Handle<EnemyTriggerDam>& part : Part) {
        if (!part->IsPart)
            continue;
        const float d = Distance(from, part->Object().Position());
        if (d < distance) {
            distance = d;
            best = &part->Object();
        }
    }
    // Once every part has broken off or died, there is only the body to aim at, not the debris.
    if (!best)
        return RenderTran ? *RenderTran : Object();
    return *best;
}

void BossBase::FindPart() {
    Part.clear();
    PositionPart.clear();
    for (SceneObject* child : ViewObj->Children())
        if (auto* part = child->Find<EnemyTriggerDam>()) {
            PositionPart.push_back(child->LocalPosition());
            Part.emplace_back(*part);
        }
}

void BossBase::OnEnable() {
    EnemyBase::OnEnable();
    for (std::size_t i = 0; i < std::min(Part.size(), PositionPart.size()); ++i) {
        Part[i]->Init();
        ReturnPart(i);
        Part[i]->Object().SetActive(true);
    }
}

void BossBase::CountForQuest() {
    EnemyBase::CountForQuest();
    // Whatever broke off comes back, so that the next spawn is whole.
    for (std::size_t i = 0; i < Part.size(); ++i) {
        Part[i]->Object().SetActive(true);
        ReturnPart(i);
    }
}

void BossBase::ReturnPart(std::size_t index) {
    SceneObject& part = Part[index]->Object();
    part.SetParent(&*ViewObj);
    if (index < PositionPart.size())
        part.SetLocalPosition(PositionPart[index]);
}
