#include "bosses/boss1.h"
#include "bosses/boss7.h"
#include "bosses/boss8.h"
#include "bosses/boss_file.h"

void RegisterBossTemplates() {
    RegisterBoss<Boss1>(1);
    RegisterBoss<Boss7>(7);
    RegisterBoss<Boss8>(8);
}
