#include "bosses/boss1.h"
#include "bosses/boss2.h"
#include "bosses/boss_file.h"

void RegisterBossTemplates() {
    RegisterBoss<Boss1>(1);
    RegisterBoss<Boss2>(2);
}
