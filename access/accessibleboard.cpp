// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield's door for assistive technologies: it keeps the status current, moves the focus with the
// keyboard cursor, and speaks announcements and review keys through the notification object.
#include "accessibleboard.h"

#include <QAccessible>
#include <QEvent>
#include <QHash>
#include <utility>
#include <vector>

#include "accessibleparts.h"
#include "keylist.h"
#include "mainpic.h"
#include "say.h"
#include "shot.h"

namespace gyrell {

namespace {

// Messages posted within this time are spoken as one, and no two utterances come closer than the gap:
// an arcade game at full speed must not flood the speech.
constexpr int Joinmilliseconds = 250;
constexpr int Gapmilliseconds = 600;
// The same words again this soon are dropped.
constexpr int Repeatmilliseconds = 2000;
// A screen reader speaks what it is given to the end and queues the rest, and nothing a program can send
// makes it stop; so a long text goes out in pieces of about a second, each when the last should be done
// at a slightly slow speaking rate, and a warning that must be heard in time goes before the rest. A move
// of the cursor drops the rest.
constexpr int Piecechars = 14;
constexpr int Charspersecond = 14;

constexpr int Changedcells = 8;   // board changes listed by C; more are counted

QHash<const QObject*, Accessibleboard*>& doors()
{
    static QHash<const QObject*, Accessibleboard*> map;
    return map;
}

QString words(const std::string& text) { return QString::fromStdString(text); }

bool assumedListener = false;
bool someoneListens() { return assumedListener || QAccessible::isActive(); }

// Cut after each comma, semicolon, colon or full stop, and at the last space before a phrase grows too long.
QStringList piecesOf(const QString& text)
{
    QStringList pieces;
    QString piece;
    auto cut = [&](qsizetype at) {
        if (const QString done = piece.left(at).trimmed(); !done.isEmpty()) pieces.append(done);
        piece = piece.mid(at);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        piece += text[i];
        const bool mark = QStringView(u",;:.").contains(text[i]) && (i + 1 == text.size() || text[i + 1] == u' ');
        if (mark) {
            cut(piece.size());
        } else if (piece.trimmed().size() > Piecechars) {
            if (const qsizetype space = piece.lastIndexOf(u' '); space > 0) cut(space);
        }
    }
    cut(piece.size());
    return pieces;
}

int speakingMilliseconds(const QString& text)
{
    return std::max<int>(Gapmilliseconds, static_cast<int>(text.size() * 1000 / Charspersecond));
}

//: What changed since the player last asked: "Score 12 to 15".
std::string change(const char* what, std::int32_t was, std::int32_t now)
{
    return fill(say("Access", "%1 %2 to %3"), {say("Access", what), std::to_string(was), std::to_string(now)});
}

}  // namespace

Accessibleboard::Accessibleboard(Mainpic& picture, const Game& game, int tickMilliseconds,
                                 std::function<Cellpos()> cursor, std::function<void(Cellpos)> press)
    : picture_(picture), game_(game), tickMilliseconds_(tickMilliseconds), cursor_(std::move(cursor)),
      press_(std::move(press))
{
    static const bool installed = [] {
        QAccessible::installFactory(makePlayfieldInterface);
        return true;
    }();
    (void)installed;
    doors().insert(&picture_, this);
    picture_.installEventFilter(this);
    joinTimer_.setSingleShot(true);
    connect(&joinTimer_, &QTimer::timeout, this, &Accessibleboard::speakPending);
    pieceTimer_.setSingleShot(true);
    connect(&pieceTimer_, &QTimer::timeout, this, &Accessibleboard::speakPiece);
}

Accessibleboard::~Accessibleboard() { doors().remove(&picture_); }

void Accessibleboard::assumeListener(bool on) { assumedListener = on; }

Accessibleboard* Accessibleboard::forPicture(const QObject* picture) { return doors().value(picture, nullptr); }

QString Accessibleboard::reviewHelp() { return QString::fromStdString(spokenKeys()); }

bool Accessibleboard::pictureHasFocus() const { return picture_.hasFocus(); }

QRect Accessibleboard::screenRect(const QRect& pictureRect) const
{
    // From the centres of the corner pixels out by half a picture pixel, whatever the scale.
    const QPointF half = (picture_.widgetPoint(QPoint(1, 1)) - picture_.widgetPoint(QPoint(0, 0))) / 2;
    const QPointF topLeft = picture_.widgetPoint(pictureRect.topLeft()) - half;
    const QPointF bottomRight = picture_.widgetPoint(pictureRect.bottomRight()) + half;
    const QPoint global = picture_.mapToGlobal(QPoint(0, 0));
    return QRect(QPoint(qRound(topLeft.x()), qRound(topLeft.y())) + global,
                 QPoint(qRound(bottomRight.x()) - 1, qRound(bottomRight.y()) - 1) + global);
}

QString Accessibleboard::statusText(int line) const
{
    if (line < 0 || line >= Statuslines) return {};
    // Read fresh: an assistive technology may ask between ticks, or before the first.
    const auto texts = statusTexts(game_.state, game_.prefs(), tickMilliseconds_);
    return words(texts[static_cast<std::size_t>(line)]);
}

void Accessibleboard::ticked()
{
    if (!someoneListens()) {
        listening_ = false;
        return;
    }
    const Gamestate& state = game_.state;
    if (listening_)
        for (const Saying& said : describeTick(game_.report(), state, game_.prefs(), tickMilliseconds_))
            announce(said.text, said.timeCritical);

    const auto texts = statusTexts(state, game_.prefs(), tickMilliseconds_);
    if (listening_ && texts != texts_)
        for (int i = 0; i < Statuslines; ++i)
            if (texts[static_cast<std::size_t>(i)] != texts_[static_cast<std::size_t>(i)])
                if (QAccessibleInterface* line = statusInterface(picture_, i)) {
                    QAccessibleEvent changed(line, QAccessible::NameChanged);
                    QAccessible::updateAccessibility(&changed);
                }
    texts_ = texts;
    listening_ = true;
    if (!seen_) seen_ = Seen{state.Score, state.Level, state.Blocksleft, game_.grid};
}

void Accessibleboard::boxOpening()
{
    ticked();
    // Not after the join or the gap: by then the box has the screen reader's attention.
    if (pending_.isEmpty()) return;
    joinTimer_.stop();
    speakPending();
}

void Accessibleboard::cursorMoved()
{
    // The player has moved on, as a screen reader's own keys stop its speech.
    pieces_.clear();
    if (someoneListens()) queueFocus();
}

void Accessibleboard::cursorStayed()
{
    if (someoneListens()) announce(say("Access", "No launcher that way"));
}

void Accessibleboard::queueFocus()
{
    // After the widget's own focus event, or the widget takes the focus back from its child.
    if (focusQueued_) return;
    focusQueued_ = true;
    QMetaObject::invokeMethod(this, &Accessibleboard::sendFocus, Qt::QueuedConnection);
}

void Accessibleboard::sendFocus()
{
    focusQueued_ = false;
    if (!someoneListens() || !picture_.hasFocus()) return;
    if (QAccessibleInterface* launcher = launcherInterface(picture_, cursor_())) {
        QAccessibleEvent focus(launcher, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

bool Accessibleboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &picture_ && event->type() == QEvent::FocusIn && someoneListens()) {
        queueFocus();
        // Once, when a player who cannot see the board first comes to it.
        if (!introduced_) {
            introduced_ = true;
            //: Said once when a screen-reader user first reaches the board; the key letters stay as they are.
            speakAsked(words(say("Access", "A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. "
                                           "Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A "
                                           "around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. "
                                           "Space fires. F1 lists every key.")));
        }
    }
    return QObject::eventFilter(watched, event);
}

bool Accessibleboard::reviewKey(int key)
{
    std::string said;
    switch (key) {
    case Qt::Key_S: said = statusSummary(game_.state, game_.prefs(), tickMilliseconds_); break;
    case Qt::Key_L: said = lineAhead(game_.grid, cursor_()); break;
    case Qt::Key_B: said = boardOverview(game_.grid); break;
    case Qt::Key_Q: said = fill(say("Access", "Coming: %1"), {queueWords(game_.state, game_.prefs())}); break;
    case Qt::Key_R:
        if (someoneListens() && !lastSaid_.isEmpty()) speakAsked(lastSaid_);
        return true;
    case Qt::Key_C: said = changesSinceAsked(); break;
    case Qt::Key_K: said = columnWords(game_.grid, aimedCell().column); break;
    case Qt::Key_A: said = aroundWords(game_.grid, aimedCell()); break;
    case Qt::Key_W: said = ringShape(); break;
    default: return false;
    }
    if (someoneListens()) speakAsked(words(said));
    return true;
}

Cellpos Accessibleboard::aimedCell() const
{
    // Where the cursor's shot would come to rest; when it would not, the first cell in front of the launcher.
    const Cellpos launcher = cursor_();
    const Outcome shot = playShot(game_.grid, game_.state, game_.prefs(), launcher);
    if (shot.kind == Outcome::Kind::Lands && isInterior(shot.landing.at.column, shot.landing.at.row))
        return shot.landing.at;
    const Step step = inwardStep(launcher);
    return {launcher.column + step.column, launcher.row + step.row};
}

std::string Accessibleboard::changesSinceAsked()
{
    const Gamestate& state = game_.state;
    const Seen now{state.Score, state.Level, state.Blocksleft, game_.grid};
    // Before the first C, since the game was first heard.
    const Seen was = std::exchange(seen_, now).value_or(now);
    std::vector<std::string> parts;
    if (was.score != now.score) parts.push_back(change(GYRELL_NOOP("Access", "Score"), was.score, now.score));
    if (was.level != now.level) parts.push_back(change(GYRELL_NOOP("Access", "Level"), was.level, now.level));
    if (was.blocksleft != now.blocksleft)
        parts.push_back(change(GYRELL_NOOP("Access", "Blocks left"), was.blocksleft, now.blocksleft));
    int cells = 0;
    for (int r = Firstinterior; r <= Lastinterior; ++r)
        for (int c = Firstinterior; c <= Lastinterior; ++c)
            if (was.grid(c, r) != now.grid(c, r) && ++cells <= Changedcells)
                parts.push_back(fill(say("Access", "%1, was %2"), {cellName(now.grid, c, r), cellWords(was.grid(c, r))}));
    if (cells > Changedcells) parts.push_back(say("Access", "%n more cells changed", nullptr, cells - Changedcells));
    if (parts.empty()) return say("Access", "Nothing changed since you last asked");
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : say("Access", ". ")) + part;
    return out;
}

void Accessibleboard::announce(const std::string& text, bool urgent)
{
    const QString message = words(text);
    // A warning goes before what is left of a long text, which follows it; it waits only for the gap.
    if (urgent) pieceTimer_.stop();
    if (pending_.contains(message)) return;
    pending_.append(message);
    int wait = urgent ? 0 : Joinmilliseconds;
    if (sinceSpoken_.isValid()) wait = std::max<qint64>(wait, Gapmilliseconds - sinceSpoken_.elapsed());
    if (joinTimer_.isActive() && joinTimer_.remainingTime() <= wait) return;
    joinTimer_.start(wait);
}

void Accessibleboard::speakPending()
{
    if (pending_.isEmpty()) return;
    const QString text = pending_.join(QStringLiteral(". "));
    pending_.clear();
    if (text == announcement_ && sinceSpoken_.isValid() && sinceSpoken_.elapsed() < Repeatmilliseconds) return;
    lastSaid_ = text;
    speak(text);
    // A long text in pieces speaks on after this.
    if (!pieces_.isEmpty()) pieceTimer_.start(speaking_);
}

void Accessibleboard::speakAsked(const QString& text)
{
    // Asked for, so said at once and in full, even if it was said a moment ago.
    pending_.clear();
    joinTimer_.stop();
    lastSaid_ = text;
    pieces_ = piecesOf(text);
    speakPiece();
}

void Accessibleboard::speakPiece()
{
    if (pieces_.isEmpty()) return;
    // An announcement that waits for the gap goes first, and the pieces follow it.
    if (joinTimer_.isActive()) return;
    speak(pieces_.takeFirst());
    if (!pieces_.isEmpty()) pieceTimer_.start(speaking_);
}

void Accessibleboard::speak(const QString& text)
{
    announcement_ = text;
    speaking_ = speakingMilliseconds(text);
    ++utterances_;
    sinceSpoken_.start();
    if (!someoneListens()) return;
    QAccessibleInterface* note = statusInterface(picture_, Statuslines);
    if (!note) return;
    QAccessibleEvent named(note, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(note, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace gyrell
