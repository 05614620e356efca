// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield's door for assistive technologies: it keeps the status current, moves the focus with the
// keyboard cursor, and speaks announcements and review keys through the notification object.
#include "accessibleboard.h"

#include <QAccessible>
#include <QEvent>
#include <QHash>

#include "accessibleparts.h"
#include "mainpic.h"

namespace gyrell {

namespace {

// Messages posted within this time are spoken as one, and no two utterances come closer than the gap:
// an arcade game at full speed must not flood the speech.
constexpr int Joinmilliseconds = 250;
constexpr int Gapmilliseconds = 600;
// The same words again this soon are dropped.
constexpr int Repeatmilliseconds = 2000;

QHash<const QObject*, Accessibleboard*>& doors()
{
    static QHash<const QObject*, Accessibleboard*> map;
    return map;
}

QString words(const std::string& text) { return QString::fromStdString(text); }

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
}

Accessibleboard::~Accessibleboard() { doors().remove(&picture_); }

Accessibleboard* Accessibleboard::forPicture(const QObject* picture) { return doors().value(picture, nullptr); }

QString Accessibleboard::reviewHelp()
{
    return QStringLiteral(
        "Arrow keys move between launchers, Space or Enter fires. S: status, L: the line in front of the "
        "launcher, B: the blocks row by row, Q: the coming blocks.");
}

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
    if (!QAccessible::isActive()) {
        listening_ = false;
        return;
    }
    const Gamestate& state = game_.state;
    if (listening_)
        for (const std::string& said : describeTick(game_.report(), state, game_.prefs(), tickMilliseconds_))
            announce(said);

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
}

void Accessibleboard::cursorMoved()
{
    if (QAccessible::isActive()) queueFocus();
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
    if (!QAccessible::isActive() || !picture_.hasFocus()) return;
    if (QAccessibleInterface* launcher = launcherInterface(picture_, cursor_())) {
        QAccessibleEvent focus(launcher, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

bool Accessibleboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &picture_ && event->type() == QEvent::FocusIn && QAccessible::isActive()) queueFocus();
    return QObject::eventFilter(watched, event);
}

bool Accessibleboard::reviewKey(int key)
{
    std::string said;
    switch (key) {
    case Qt::Key_S: said = statusSummary(game_.state, game_.prefs(), tickMilliseconds_); break;
    case Qt::Key_L: said = lineAhead(game_.grid, cursor_()); break;
    case Qt::Key_B: said = boardOverview(game_.grid); break;
    case Qt::Key_Q: said = "Coming: " + queueWords(game_.state, game_.prefs()); break;
    default: return false;
    }
    // Asked for, so said at once and in full, even if it was said a moment ago.
    if (QAccessible::isActive()) {
        pending_.clear();
        joinTimer_.stop();
        speak(words(said));
    }
    return true;
}

void Accessibleboard::announce(const std::string& text)
{
    const QString message = words(text);
    if (pending_.contains(message)) return;
    pending_.append(message);
    if (joinTimer_.isActive()) return;
    int wait = Joinmilliseconds;
    if (sinceSpoken_.isValid()) wait = std::max<qint64>(wait, Gapmilliseconds - sinceSpoken_.elapsed());
    joinTimer_.start(wait);
}

void Accessibleboard::speakPending()
{
    if (pending_.isEmpty()) return;
    const QString text = pending_.join(QStringLiteral(". "));
    pending_.clear();
    if (text == announcement_ && sinceSpoken_.isValid() && sinceSpoken_.elapsed() < Repeatmilliseconds) return;
    speak(text);
}

void Accessibleboard::speak(const QString& text)
{
    announcement_ = text;
    sinceSpoken_.start();
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* note = statusInterface(picture_, Statuslines);
    if (!note) return;
    QAccessibleEvent named(note, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(note, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace gyrell
