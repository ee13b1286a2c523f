#pragma once
// The waiting room of a private Snake & Ladder table, over the table screen:
// the room code with copy and share, a slot per seat, the creator's Play once
// enough players sit, the "will start the game" message for the others, the
// start countdown and the boots flying into the pot. It shares the private
// Ludo waiting room's look and rules.
#include "ludo_online/Ludo_MatchMakingPrivate.h"

class SnakeLadder_PlayUI;

class SnakeLadder_MatchMakingPrivate : public Ludo_MatchMakingPrivate {
    Q_OBJECT
public:
    SnakeLadder_MatchMakingPrivate(SnakeLadder_PlayUI* table, QWidget* parent);
    ~SnakeLadder_MatchMakingPrivate() override;

    static QString shareText(const QString& code);
    using Ludo_MatchMakingPrivate::Init;
    // Fills the room from the table record of the last snapshot.
    void Init();
    void Show(bool value);

protected:
    int seatedCount() const override;
    QString roomShareText() const override { return shareText(table_.privateCode); }

private:
    SnakeLadder_PlayUI* tableScreen_;
};
