#include "bosses/boss1.h"
#include "bosses/boss5.h"
#include "bosses/boss6.h"
#include "bosses/boss_file.h"

void RegisterBossTemplates() {
    RegisterBoss<Boss1>(1);
    RegisterBoss<Boss5>(5);
    RegisterBoss<Boss6>(6);
}
