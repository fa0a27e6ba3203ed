/*
 * Ties each boss number from 1 to 14 to the class that fights under it.
 */
#include "bosses/boss1.h"
#include "bosses/boss10.h"
#include "bosses/boss11.h"
#include "bosses/boss12.h"
#include "bosses/boss13.h"
#include "bosses/boss14.h"
#include "bosses/boss2.h"
#include "bosses/boss3.h"
#include "bosses/boss4.h"
#include "bosses/boss5.h"
#include "bosses/boss6.h"
#include "bosses/boss7.h"
#include "bosses/boss8.h"
#include "bosses/boss9.h"
#include "bosses/frame/boss_file.h"

// The number also picks the file and the template paths: 7 reads Bosses/Boss07 and builds
// Prefabs/Bosses/Boss07. Files are loaded inside the template builders, not during this call.
void RegisterBossTemplates() {
    RegisterBoss<Boss1>(1);
    RegisterBoss<Boss2>(2);
    RegisterBoss<Boss3>(3);
    RegisterBoss<Boss4>(4);
    RegisterBoss<Boss5>(5);
    RegisterBoss<Boss6>(6);
    RegisterBoss<Boss7>(7);
    RegisterBoss<Boss8>(8);
    RegisterBoss<Boss9>(9);
    RegisterBoss<Boss10>(10);
    RegisterBoss<Boss11>(11);
    RegisterBoss<Boss12>(12);
    RegisterBoss<Boss13>(13);
    Boss14::RegisterMinion();
    RegisterBoss<Boss14>(14);
}
