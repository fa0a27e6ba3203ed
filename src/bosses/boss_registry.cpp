#include "bosses/boss1.h"
#include "bosses/boss12.h"
#include "bosses/boss13.h"
#include "bosses/boss_file.h"

void RegisterBossTemplates() {
    RegisterBoss<Boss1>(1);
    RegisterBoss<Boss12>(12);
    RegisterBoss<Boss13>(13);
}
