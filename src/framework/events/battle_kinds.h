// The kinds of battle and of wave. Their numbers appear in saves and data files.
#pragma once

enum class ModePlay { Normal, Endless, Boss, Halloween };

enum class WaveType { Enemy, Rock, Boss, GiftBox };
