// The game's version, which the save remembers.
#pragma once

const char* AppVersion();
