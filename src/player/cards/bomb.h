// The bomb: it hurts everything on the field and clears the enemies' fire.
#pragma once

/// The start item that a bomb or a volley of missiles spends.
inline constexpr int BombItem = 3;

enum class BombReach { Bodies, BodiesAndParts };

void DetonateBomb(BombReach reach);
