#pragma once
// Small table arithmetic shared by the games and the profile.

namespace Rules {
// The seat across the board, the partner in a team game.
int partnerSeat(int seat);
// The player's level (1 to 3) by games played.
int level(double gamesPlayed);
}  // namespace Rules
