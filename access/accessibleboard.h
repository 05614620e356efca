// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield for assistive technologies: the board as a table, the 68 launchers as buttons, the status
// panel as texts and spoken announcements. Qt makes the interfaces through a factory the playfield never
// calls; the window only tells this door that a tick ran, the cursor moved or a review key came.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "announcer.h"
#include "game.h"

namespace gyrell {

class Mainpic;

class Accessibleboard : public QObject {
    Q_OBJECT
public:
    // `cursor` tells the launcher the keyboard stands on; `press` fires a launcher as a click on it would.
    Accessibleboard(Mainpic& picture, const Game& game, int tickMilliseconds, std::function<Cellpos()> cursor,
                    std::function<void(Cellpos)> press);
    ~Accessibleboard() override;

    // After each tick: announces what changed and keeps the status texts current. Does nothing, and
    // computes nothing, while no assistive technology listens.
    void ticked();
    // A level box is about to open inside the tick: what the tick did so far is said now, so that it comes
    // before the box is read.
    void boxOpening();
    // The keyboard cursor went to another launcher: it becomes the focused child.
    void cursorMoved();
    // A key could not move the cursor: said, so that the press is not lost in silence.
    void cursorStayed();
    // S, L, B and Q speak a summary of the panel, the line ahead, the board and the queue, R says the last
    // thing said again and C what changed since the last C; true when the key was one of them.
    bool reviewKey(int key);

    // Keys and what they do, for the playfield's description and the help window's: the key table's
    // spoken form.
    static QString reviewHelp();

    // What the interfaces read.
    const Game& game() const { return game_; }
    Cellpos cursor() const { return cursor_(); }
    void press(Cellpos launcher) { press_(launcher); }
    bool pictureHasFocus() const;
    // Screen rectangle of a rectangle of picture pixels, whatever the scale.
    QRect screenRect(const QRect& pictureRect) const;
    QString statusText(int line) const;
    QString announcement() const { return announcement_; }
    // How many times something was said so far.
    int utterances() const { return utterances_; }

    static Accessibleboard* forPicture(const QObject* picture);
    // For the tests, where no platform bridge listens: speak as if an assistive technology did.
    static void assumeListener(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void queueFocus();
    void sendFocus();
    // An urgent text is time-critical and goes before what is left of a long one.
    void announce(const std::string& text, bool urgent = false);
    void speakPending();
    // Said at once; a long text goes out a piece at a time, so that a warning never waits behind it.
    void speakAsked(const QString& text);
    void speakPiece();
    void speak(const QString& text);
    Cellpos aimedCell() const;
    std::string changesSinceAsked();

    Mainpic& picture_;
    const Game& game_;
    int tickMilliseconds_;
    std::function<Cellpos()> cursor_;
    std::function<void(Cellpos)> press_;

    // Someone listened at the last tick too, so what changed since is worth saying.
    bool listening_ = false;
    std::array<std::string, Statuslines> texts_;

    QStringList pending_;
    QTimer joinTimer_;
    QElapsedTimer sinceSpoken_;
    QString announcement_;
    // The whole of what was said last, for R, though it went out in pieces.
    QString lastSaid_;
    // The pieces of a long text still to say, and how long the one said last takes to speak.
    QStringList pieces_;
    QTimer pieceTimer_;
    int speaking_ = 0;
    bool focusQueued_ = false;
    bool introduced_ = false;
    int utterances_ = 0;

    // The game as it stood at the last C.
    struct Seen {
        std::int32_t score;
        std::int32_t level;
        std::int32_t blocksleft;
        Grid grid;
    };
    std::optional<Seen> seen_;
};

}  // namespace gyrell
