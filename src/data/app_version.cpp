/*
 * Hands out the version text that the build supplies as `APP_VERSION`.
 */
#include "data/app_version.h"

const char* AppVersion() {
    return APP_VERSION;
}
