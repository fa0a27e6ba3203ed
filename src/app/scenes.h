// What each scene is made of.
#pragma once

void RegisterScenes();
