/*
 * Plays a whole game by alternating at most one decision with one tick of the engine clock, until
 * the logic reports the winners or the frames run out; bot seats get no decision here.
 */
#include "ludo_offline/HeadlessPlayer.h"

#include "platform/Rng.h"

HeadlessPlayer::HeadlessPlayer(GameLogic& logic) : logic_(logic) { logic_.setOutput(this); }

HeadlessPlayer::~HeadlessPlayer() {
    // Another player may have attached itself since, and its output must stay.
    if (logic_.output() == this) logic_.setOutput(nullptr);
}

bool HeadlessPlayer::act() {
    const int seat = logic_.TURN_INDEX;
    if (logic_.phase() == GameLogic::Phase::WaitingRoll && !logic_.isBotSeat(seat)) {
        ++r_.rolls;
        logic_.GenerateDiceCount(seat);
        return true;
    }
    if (logic_.phase() == GameLogic::Phase::Choosing && !logic_.isBotSeat(seat)) {
        const auto offered = logic_.offeredPieces();
        if (offered.empty()) return false;
        auto* p = offered[Rng::global().range(0, static_cast<int>(offered.size()))];
        logic_.MovePiece(p->playerID, p->pieceID);
        return true;
    }
    return false;
}

HeadlessPlayer::Result HeadlessPlayer::playToEnd(long maxFrames, double frame) {
    // r_ survives the call, so calling again after a finished game runs no frames.
    for (long i = 0; i < maxFrames && !r_.over; ++i) {
        act();
        Engine::get().tick(frame);
        ++r_.frames;
    }
    r_.moves = logic_.moveCount;
    return r_;
}

void HeadlessPlayer::gameOver(const std::vector<int>& winners) {
    r_.over = true;
    r_.winners = winners;
}
