#pragma once
// The session: the signed-in player with their balances and daily bonus, the
// link's and a rejoin's state, the live player counts, where the player is and
// the table they pick. GS holds the one of the run (GS::session()). The setters
// of what the header shows raise CoreEvents::headerChanged and the counts'
// setter playerCountsChanged, so a writer never raises them by hand.
#include <QString>

#include <algorithm>
#include <vector>

#include "core/Config.h"
#include "core/Enums.h"
#include "core/PlayerDetail.h"
#include "platform/Json.h"
#include "platform/Money.h"

// How many play each kind of table now, as the server last counted them.
struct PlayerCounts {
    int onlineClassic = 0, onlinePopular = 0, onlineQuick = 0;  // public tables by mode
    int friendsClassic = 0, friendsPopular = 0, friendsQuick = 0;  // friends tables by mode
    int snakes = 0;  // Snake & Ladder tables
};

class Session {
public:
    // The signed-in player's record (empty before the login reply).
    const PlayerDetail& player() const { return player_; }
    // Replaces the whole record; the login reply raises the header itself once the rest is in.
    void setPlayer(PlayerDetail player) { player_ = std::move(player); }
    // The player's id on the server.
    void setId(const QString& id) { player_._id = id; }
    // The player's seat at the table on screen.
    void setSeat(int seat) { player_.si = seat; }
    // The player's e-mail address.
    void setEmail(const QString& email) { player_.email = email; }
    // The player's mobile number.
    void setMobile(const QString& mobile) { player_.mobile = mobile; }
    // The player's country code ("IN").
    void setCountry(const QString& code) { player_.countryCode = code; }
    // The player's name; raises the header.
    void setName(const QString& name);
    // The player's picture value (an address, an avatar number, empty for none); raises the header.
    void setPicture(const QString& picture);
    // The chips balance; raises the header.
    void setChips(double chips);
    // The diamonds balance; raises the header.
    void setDiamonds(double diamonds);
    // The rupee balance; raises the header.
    void setCash(Money::Cash cash);
    // Chips, diamonds and cash at once (a profile reply); raises the header once.
    void setBalances(double chips, double diamonds, Money::Cash cash);
    // The part of the cash won, which may be withdrawn or sent (the header does not show it).
    void setWinnings(Money::Cash winnings) { player_.winnCash = winnings; }

    // The player's own referral code, which is also the id the screens show.
    const QString& referralCode() const { return referralCode_; }
    // Set from the login reply.
    void setReferralCode(const QString& code) { referralCode_ = code; }
    // The login token every request carries; empty when signed out.
    const QString& token() const { return token_; }
    // Set from the login reply, the remembered sign-in, or cleared on log-out.
    void setToken(const QString& token) { token_ = token; }
    // How the player signed in (None: signed out).
    GameSession loginKind() const { return loginKind_; }
    // Set from the login reply, the stored preference, or log-out.
    void setLoginKind(GameSession kind) { loginKind_ = kind; }
    // The payout accounts as the server holds them ("bankDetails").
    const Json& bankDetails() const { return bankDetails_; }
    // Set from the login reply or an "addBankDetails" reply.
    void setBankDetails(const Json& details) { bankDetails_ = details; }
    // The login reply said this player is new.
    bool isNew() const { return isNew_; }
    // Set from the login reply.
    void setNew(bool isNew) { isNew_ = isNew; }
    // Classic Ludo games won, which give the level.
    double gamesWon() const { return gamesWon_; }
    // Set from the login reply or the profile's statistics.
    void setGamesWon(double won) { gamesWon_ = won; }
    // The level the login reply's games won give.
    double level() const { return level_; }
    // Set from the login reply.
    void setLevel(double level) { level_ = level; }

    // The daily bonus may be collected now.
    bool bonusDue() const { return bonusDue_; }
    // Set from the login reply, the countdown's end, or a collected bonus.
    void setBonusDue(bool due) { bonusDue_ = due; }
    // Seconds until the daily bonus is due.
    double bonusWait() const { return bonusWait_; }
    // Set from the login reply; the countdown takes a second off each second.
    void setBonusWait(double seconds) { bonusWait_ = seconds; }
    // The wheel's slot the server chose for today's bonus.
    int bonusSlot() const { return bonusSlot_; }
    // Set from the login reply's "bonus".
    void setBonusSlot(int slot) { bonusSlot_ = slot; }
    // The whole bonus in chips: the wheel's prize and the day's part.
    double bonusTotal() const { return bonusTotal_; }
    // Set from the login reply's "bonus".
    void setBonusTotal(double chips) { bonusTotal_ = chips; }
    // The day's part of the bonus in chips.
    double dayBonus() const { return dayBonus_; }
    // Set from the login reply's "bonus".
    void setDayBonus(double chips) { dayBonus_ = chips; }

    // The link dropped and no login reply has come back on a new one yet.
    bool linkDown() const { return linkDown_; }
    // Set by the link's drop; cleared by the login reply.
    void setLinkDown(bool down) { linkDown_ = down; }
    // The reconnect routine is under way after a drop.
    bool reconnecting() const { return reconnecting_; }
    // Set when the reconnect routine starts; cleared by the login reply.
    void setReconnecting(bool on) { reconnecting_ = on; }
    // The re-login went out on the new link and its reply has not come.
    bool reloginSent() const { return reloginSent_; }
    // Set when the re-login goes out; cleared by its reply or a drop.
    void setReloginSent(bool sent) { reloginSent_ = sent; }
    // A rejoin of the player's table is under way: its snapshot has not come yet.
    bool rejoining() const { return rejoining_; }
    // Set by a login reply that names a table; cleared when the rejoin ends.
    void setRejoining(bool on) { rejoining_ = on; }

    // The live player counts.
    const PlayerCounts& counts() const { return counts_; }
    // Replaces them; raises CoreEvents::playerCountsChanged.
    void setCounts(const PlayerCounts& counts);
    // Requests to join the player's play-ground tables still waiting for an answer.
    int requestCount() const { return requestCount_; }
    // Set by a request's push, its removal, or the request list's rows (never below zero).
    void setRequestCount(int count) { requestCount_ = std::max(0, count); }

    // Where the player is: signing in, in the lobby, at a table.
    UIState state() const { return state_; }
    // Set by the screen that shows.
    void setState(UIState state) { state_ = state; }
    // The table kinds the player may pick a stake from, as the configuration gives them.
    const std::vector<TableCatagory>& tableKinds() const { return tableKinds_; }
    // Set when the configuration arrives with a list of them.
    void setTableKinds(std::vector<TableCatagory> kinds) { tableKinds_ = std::move(kinds); }
    // The table the player picks a stake for is a timed one.
    bool timedTable() const { return timedTable_; }
    // Set by the lobby's table buttons.
    void setTimedTable(bool timed) { timedTable_ = timed; }
    // The pawn colour the player last chose (an index into the four), stored as "gotiColor".
    int pawnColor() const { return pawnColor_; }
    // Set by the pickers, and from the preferences at start.
    void setPawnColor(int color) { pawnColor_ = color; }

private:
    PlayerDetail player_;
    QString referralCode_;
    QString token_;
    GameSession loginKind_ = GameSession::None;
    Json bankDetails_ = Json::array();
    bool isNew_ = false;
    double gamesWon_ = 0;
    double level_ = 0;
    bool bonusDue_ = false;
    double bonusWait_ = 0;
    int bonusSlot_ = 0;
    double bonusTotal_ = 0;
    double dayBonus_ = 0;
    bool linkDown_ = false;
    bool reconnecting_ = false;
    bool reloginSent_ = false;
    bool rejoining_ = false;
    PlayerCounts counts_;
    int requestCount_ = 0;
    UIState state_ = UIState::None;
    std::vector<TableCatagory> tableKinds_;
    bool timedTable_ = false;
    int pawnColor_ = 0;
};
