#include "bosses/boss1.h"
#include "bosses/boss14.h"
#include "bosses/boss2.h"
#include "bosses/boss3.h"
#include "bosses/boss4.h"
#include "bosses/boss_file.h"

void RegisterBossTemplates() {
    RegisterBoss<Boss1>(1);
    RegisterBoss<Boss2>(2);
    RegisterBoss<Boss3>(3);
    RegisterBoss<Boss4>(4);
    Boss14::RegisterMinion();
    RegisterBoss<Boss14>(14);
}
