#include "bosses/boss1.h"
#include "bosses/boss14.h"
#include "bosses/boss_file.h"

void RegisterBossTemplates() {
    RegisterBoss<Boss1>(1);
    Boss14::RegisterMinion();
    RegisterBoss<Boss14>(14);
}
