#pragma once
// Plays offline games with no screen: taps the dice when a person would and
// picks one of the offered pawns at random. Used by the tests and the benchmark.
#include <vector>

#include "ludo_offline/GameLogic.h"

class HeadlessPlayer : public GameLogicOutput {
public:
    struct Result {
        bool over = false;
        std::vector<int> winners;
        long rolls = 0;
        long moves = 0;  // pawns moved (out of base or a walk)
        long frames = 0;
    };
    // Attaches itself as the engine's output.
    explicit HeadlessPlayer(GameLogic& logic);
    // Detaches itself: the engine may report while it is torn down after the player.
    ~HeadlessPlayer() override;
    // Ticks the engine clock in frames of `frame` seconds until the game is over
    // or `maxFrames` have run.
    Result playToEnd(long maxFrames = 200000, double frame = 0.3);
    // One decision if one is due (roll or pick); true when it acted.
    bool act();

    void gameOver(const std::vector<int>& winners) override;

private:
    GameLogic& logic_;
    Result r_;
};
