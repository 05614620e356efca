// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield's accessible interfaces and the announcements spoken through its notification object.
#include "accessibleboard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <vector>

#include "geometry.h"
#include "mainpic.h"

namespace gyrell {

namespace {

// Messages posted within this time are spoken as one, and no two utterances come closer than the gap:
// an arcade game at full speed must not flood the speech.
constexpr int Joinmilliseconds = 250;
constexpr int Gapmilliseconds = 600;
// The same words again this soon are dropped.
constexpr int Repeatmilliseconds = 2000;

constexpr int Boardcells = 16;
constexpr int Launchers = 68;
// The notification object is added to the status bar after the status lines, so its child index
// equals their count. speak() finds it by this index.
constexpr int Notificationchild = Statuslines;

// Maps each picture to its Accessibleboard. Qt creates the interfaces through a plain factory
// function that is given only the object, so this map is how they find their board. The
// constructor adds the entry and the destructor removes it; after that a lookup gives null.
QHash<const QObject*, Accessibleboard*>& doors()
{
    static QHash<const QObject*, Accessibleboard*> map;
    return map;
}

QString words(const std::string& text) { return QString::fromStdString(text); }

class Playfieldaccessible;

// A part of the playfield with no widget of its own.
class Part : public QAccessibleInterface {
public:
    // Both the field and the parent are borrowed. The field deletes its parts in its own
    // destructor, so neither is used after it is gone.
    Part(Playfieldaccessible& field, QAccessibleInterface* parent) : field_(field), parent_(parent) {}
    bool isValid() const override;
    // With no QObject behind a part, events about it have to be built from the interface itself,
    // as ticked, sendFocus and speak do.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override { return parent_; }
    // Tests the direct children in index order, in screen coordinates, and returns the first hit.
    // Where two children share a rectangle, the lower index wins.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
        return nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override { return {}; }

protected:
    // Null once the Accessibleboard is destroyed, which can happen while Qt still holds the
    // interfaces. Callers test it before each use and answer with an empty text or rectangle.
    Accessibleboard* door() const;
    Playfieldaccessible& field_;
    QAccessibleInterface* parent_;
};

class Boardpart;

// One square of the board. It stores the game's column and row, counted from 1, while the table
// interface counts from 0, so the two index methods subtract one. The name is made from the live
// grid at each request, so nothing here has to be updated when blocks move.
class Cellpart : public Part, public QAccessibleTableCellInterface {
public:
    Cellpart(Playfieldaccessible& field, Boardpart* board, int column, int row);
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !door()) return {};
        return words(cellName(door()->game().grid, column_, row_));
    }
    QRect rect() const override
    {
        return door() ? door()->screenRect(QRect(cellLeft(column_), cellTop(row_), Cellsize, Cellsize)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result is an untyped pointer, so the cast must pick the table cell base itself.
        // Returning plain `this` would hand over the address of a different base class.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }
    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // The cell made for column 3, row 2 answers column 2 and row 1 here, and Boardpart::cellAt(1,
    // 2) leads back to it.
    int columnIndex() const override { return column_ - 1; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent_; }

private:
    int column_;
    int row_;
};

// The board as a table of cells. It holds pointers to the cells but does not own them; the
// playfield registers and deletes them along with the board.
class Boardpart : public Part, public QAccessibleTableInterface {
public:
    Boardpart(Playfieldaccessible& field, QAccessibleInterface* parent) : Part(field, parent) {}
    // Given after construction, because each cell needs the finished board as its parent. The
    // cells must come row by row from the top left, the order cellAt counts on.
    void setCells(std::vector<Cellpart*> cells) { cells_ = std::move(cells); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return QStringLiteral("Board");
        if (t == QAccessible::Description) return QStringLiteral("16 rows of 16 cells");
        return {};
    }
    QRect rect() const override
    {
        return door() ? door()->screenRect(QRect(cellLeft(1), cellTop(1), Boardcells * Cellsize, Boardcells * Cellsize))
                      : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    int childCount() const override { return static_cast<int>(cells_.size()); }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < childCount() ? cells_[static_cast<std::size_t>(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < cells_.size(); ++i)
            if (cells_[i] == child) return static_cast<int>(i);
        return -1;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }
    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Both indexes count from 0, and anything outside the board gives null. Row 1, column 2 is
    // child 1 * 16 + 2 = 18, which the playfield created as column 3 of row 2.
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= Boardcells || column < 0 || column >= Boardcells) return nullptr;
        return child(row * Boardcells + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // Turned back to counting from 1, to agree with the game's own column numbers: index 0 is
    // "column 1".
    QString columnDescription(int column) const override { return QStringLiteral("column %1").arg(column + 1); }
    int columnCount() const override { return Boardcells; }
    QString rowDescription(int row) const override { return QStringLiteral("row %1").arg(row + 1); }
    int rowCount() const override { return Boardcells; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    std::vector<Cellpart*> cells_;
};

Cellpart::Cellpart(Playfieldaccessible& field, Boardpart* board, int column, int row)
    : Part(field, board), column_(column), row_(row)
{
}

// One launcher, offered as a button. Its name comes from its place alone, while its description
// previews the shot from the current grid, state and preferences, so it is worked out anew at each
// request.
class Launcherpart : public Part, public QAccessibleActionInterface {
public:
    Launcherpart(Playfieldaccessible& field, QAccessibleInterface* parent, Cellpos cell)
        : Part(field, parent), cell_(cell)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        Accessibleboard* d = door();
        if (!d) return {};
        if (t == QAccessible::Name) return words(launcherName(cell_));
        if (t == QAccessible::Description)
            return words(shotPreview(d->game().grid, d->game().state, d->game().prefs(), cell_));
        return {};
    }
    QRect rect() const override
    {
        return door() ? door()->screenRect(QRect(cellLeft(cell_.column), cellTop(cell_.row), Cellsize, Cellsize))
                      : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        // The same two conditions as Playfieldaccessible::focusChild: the picture has the keyboard
        // focus and the cursor stands on this launcher. Change them together, or the focused state
        // and the focus child will disagree.
        if (Accessibleboard* d = door(); d && d->pictureHasFocus() && d->cursor() == cell_) s.focused = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    // QAccessibleActionInterface
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        // Only the press action listed by actionNames does anything; other names are ignored. The
        // launcher's own cell is passed on, wherever the keyboard cursor is.
        if (name == pressAction())
            if (Accessibleboard* d = door()) d->press(cell_);
    }
    Cellpos cell() const { return cell_; }

private:
    Cellpos cell_;
};

// Where each status text stands on the picture: the panel lines, the bonus line, the colour-cycle strip
// and the strategic queue column.
QRect statusRect(int line)
{
    static constexpr int tops[] = {100, 120, 140, 160, 180, 200, 240, 260, 280, 300, 320};
    if (line < 11) return {420, tops[line], 200, 19};
    if (line == 11) return {420, 360, 180, 19};
    if (line == 12) return {400, 20, 220, 20};
    // Every line above 12 ends up here.
    return {600, 120, 20, 200};
}

// One status text, identified by its line number. That number picks the text in statusText and the
// place in statusRect, so both must keep the same numbering.
class Statustextpart : public Part {
public:
    Statustextpart(Playfieldaccessible& field, QAccessibleInterface* parent, int line)
        : Part(field, parent), line_(line)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && door() ? door()->statusText(line_) : QString();
    }
    QRect rect() const override { return door() ? door()->screenRect(statusRect(line_)) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        // A line with nothing to say keeps its place among the children, so the indexes of the
        // others hold, but is marked invisible.
        if (text(QAccessible::Name).isEmpty()) s.invisible = true;
        return s;
    }

private:
    int line_;
};

// The object whose appearance the screen reader speaks: inside the status bar, so that it is read
// without the word "notification" before it.
class Notificationpart : public Part {
public:
    using Part::Part;
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && door() ? door()->announcement() : QString();
    }
    QRect rect() const override { return door() ? door()->screenRect(statusRect(11)) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
};

// Groups the status lines and, after them, the notification object. Like the board, it only points
// to its children.
class Statuspart : public Part {
public:
    using Part::Part;
    // Child index i must be status line i, with the notification last, because statusLine() uses
    // the line number as the index.
    void setChildren(std::vector<QAccessibleInterface*> children) { children_ = std::move(children); }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QStringLiteral("Status") : QString();
    }
    QRect rect() const override { return door() ? door()->screenRect(QRect(401, 81, 220, 300)) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    int childCount() const override { return static_cast<int>(children_.size()); }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < childCount() ? children_[static_cast<std::size_t>(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (children_[i] == child) return static_cast<int>(i);
        return -1;
    }

private:
    std::vector<QAccessibleInterface*> children_;
};

// The playfield itself: child 0 the board, then the 68 launchers clockwise from the top-left corner, then
// the status panel. The launcher under the keyboard cursor is its focused child.
class Playfieldaccessible : public QAccessibleWidget {
public:
    // Builds the whole tree at once, and its shape does not change afterwards; only the texts,
    // places and states are worked out on request. Parents are made before their children, since
    // each part takes its parent when it is constructed.
    explicit Playfieldaccessible(Mainpic* picture) : QAccessibleWidget(picture, QAccessible::Client)
    {
        auto* board = keep(new Boardpart(*this, this));
        std::vector<Cellpart*> cells;
        // Rows outside, columns inside: this gives the row by row order that Boardpart::cellAt
        // calculates with.
        for (int r = 1; r <= Boardcells; ++r)
            for (int c = 1; c <= Boardcells; ++c) cells.push_back(keep(new Cellpart(*this, board, c, r)));
        board->setCells(std::move(cells));
        children_.push_back(board);
        // Each launcher goes into both lists. launchers_ is indexed by the position in the ring,
        // while in children_ the board comes first, so launcher 0 is child 1.
        for (const Cellpos& cell : launcherRing()) {
            auto* launcher = keep(new Launcherpart(*this, this, cell));
            launchers_.push_back(launcher);
            children_.push_back(launcher);
        }
        status_ = keep(new Statuspart(*this, this));
        std::vector<QAccessibleInterface*> lines;
        for (int i = 0; i < Statuslines; ++i) lines.push_back(keep(new Statustextpart(*this, status_, i)));
        lines.push_back(keep(new Notificationpart(*this, status_)));
        status_->setChildren(std::move(lines));
        children_.push_back(status_);
    }
    ~Playfieldaccessible() override
    {
        // Deleting by id both removes a part from Qt's registry and frees it, so the parts must
        // not be deleted anywhere else.
        for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
    }

    // Looked up each time instead of being stored, so that it turns null as soon as the
    // Accessibleboard goes away and never dangles.
    Accessibleboard* door() const { return Accessibleboard::forPicture(object()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return QStringLiteral("Playfield");
        if (t == QAccessible::Description) return Accessibleboard::reviewHelp();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return static_cast<int>(children_.size()); }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < childCount() ? children_[static_cast<std::size_t>(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (children_[i] == child) return static_cast<int>(i);
        return -1;
    }
    // The base class looks for child widgets, and these children are none, so the search by
    // position is done over the parts. It stops at the direct child; the board or status bar is
    // then asked for its own.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (QAccessibleInterface* c : children_)
            if (c->rect().contains(x, y)) return c;
        return nullptr;
    }
    // Null while the picture lacks the keyboard focus, even though the cursor still has a place.
    QAccessibleInterface* focusChild() const override
    {
        Accessibleboard* d = door();
        if (!d || !d->pictureHasFocus()) return nullptr;
        return launcherAt(d->cursor());
    }

    QAccessibleInterface* launcherAt(Cellpos cell) const
    {
        // A negative index means the cell is not a launcher, and callers must be ready for null.
        const int i = launcherIndex(cell);
        return i < 0 ? nullptr : launchers_[static_cast<std::size_t>(i)];
    }
    // Also takes Notificationchild, which gives the notification object. An index out of range
    // gives null.
    QAccessibleInterface* statusLine(int line) const { return status_->child(line); }

private:
    // Registers a part with Qt and notes its id for the destructor. Every part has to pass through
    // here, or it would not be freed with the field. The pointer comes back with its own type, so
    // the caller can still use setCells or setChildren.
    template <class T>
    T* keep(T* part)
    {
        ids_.push_back(QAccessible::registerAccessibleInterface(part));
        return part;
    }

    std::vector<QAccessible::Id> ids_;
    std::vector<QAccessibleInterface*> children_;
    std::vector<Launcherpart*> launchers_;
    Statuspart* status_ = nullptr;
};

// These three are defined here because they need the complete Playfieldaccessible, which is only
// declared ahead of Part. A part counts as valid only while both the widget's interface and the
// Accessibleboard exist.
bool Part::isValid() const { return field_.isValid() && field_.door() != nullptr; }
QWindow* Part::window() const { return field_.window(); }
Accessibleboard* Part::door() const { return field_.door(); }

// Qt calls this for objects of all kinds. Null means "not mine" and lets Qt go on to its other
// factories. A picture without an entry in doors() is also passed over, since its parts would have
// no game to read.
QAccessibleInterface* makeInterface(const QString&, QObject* object)
{
    if (auto* picture = qobject_cast<Mainpic*>(object); picture && Accessibleboard::forPicture(picture))
        return new Playfieldaccessible(picture);
    return nullptr;
}

Playfieldaccessible* fieldOf(Mainpic& picture)
{
    // Qt creates the interface on the first query and keeps it for later ones. The cast gives null
    // if Qt holds some other kind of interface for the picture, or none, so each caller checks the
    // result.
    return dynamic_cast<Playfieldaccessible*>(QAccessible::queryAccessibleInterface(&picture));
}

}  // namespace

Accessibleboard::Accessibleboard(Mainpic& picture, const Game& game, int tickMilliseconds,
                                 std::function<Cellpos()> cursor, std::function<void(Cellpos)> press)
    : picture_(picture), game_(game), tickMilliseconds_(tickMilliseconds), cursor_(std::move(cursor)),
      press_(std::move(press))
{
    // The static makes the installation run once, however many boards are constructed.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    (void)installed;
    // Until this entry exists the factory declines the picture, so it has to be made before
    // anything queries its interface.
    doors().insert(&picture_, this);
    picture_.installEventFilter(this);
    joinTimer_.setSingleShot(true);
    connect(&joinTimer_, &QTimer::timeout, this, &Accessibleboard::speakPending);
}

// From here on the parts that Qt may still hold find no door and answer as invalid and empty.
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
    // bottomRight() is the last pixel inside the rectangle, so half a pixel outwards reaches the
    // true edge. At double size, with pixel p centred at 2p + 1, a 20 pixel square from 10 to 29
    // has centres at 21 and 59 and edges at 20 and 60.
    const QPointF bottomRight = picture_.widgetPoint(pictureRect.bottomRight()) + half;
    const QPoint global = picture_.mapToGlobal(QPoint(0, 0));
    // A QRect made from two points includes both, hence the one taken off the far corner: 20 to 59
    // is 40 wide, twice 20.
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

// Call once after each game tick. It compares the game with the copy kept from the tick before,
// announces what describeTick finds, and reports each status line whose text has changed.
void Accessibleboard::ticked()
{
    if (!QAccessible::isActive()) {
        // Forgets the comparison while nobody listens. When accessibility comes on again, the
        // first tick only records the state, and changes from the silent time are not read out in
        // one burst.
        haveBefore_ = false;
        return;
    }
    const Grid& grid = game_.grid;
    const Gamestate& state = game_.state;
    if (haveBefore_)
        for (const std::string& said : describeTick(beforeGrid_, before_, grid, state, game_.prefs(), tickMilliseconds_))
            announce(said);
    // Stored only after describeTick has run; any earlier and the tick would be compared with
    // itself.
    beforeGrid_ = grid;
    before_ = state;

    const auto texts = statusTexts(state, game_.prefs(), tickMilliseconds_);
    // The texts are compared as a whole first, so a tick that changes none of them does not query
    // the interface.
    if (haveBefore_ && texts != texts_)
        if (Playfieldaccessible* field = fieldOf(picture_))
            for (int i = 0; i < Statuslines; ++i)
                if (texts[static_cast<std::size_t>(i)] != texts_[static_cast<std::size_t>(i)]) {
                    QAccessibleEvent changed(field->statusLine(i), QAccessible::NameChanged);
                    QAccessible::updateAccessibility(&changed);
                }
    texts_ = texts;
    haveBefore_ = true;
}

void Accessibleboard::cursorMoved()
{
    if (QAccessible::isActive()) queueFocus();
}

// Several requests before the event loop runs again become one event. sendFocus reads the cursor
// only when it runs, so three quick moves report just the last launcher.
void Accessibleboard::queueFocus()
{
    // After the widget's own focus event, or the widget takes the focus back from its child.
    if (focusQueued_) return;
    focusQueued_ = true;
    QMetaObject::invokeMethod(this, &Accessibleboard::sendFocus, Qt::QueuedConnection);
}

void Accessibleboard::sendFocus()
{
    // Cleared before the early returns, or one skipped event would block all later ones.
    focusQueued_ = false;
    // Tested again because the focus may have left the picture while the call was queued.
    if (!QAccessible::isActive() || !picture_.hasFocus()) return;
    if (Playfieldaccessible* field = fieldOf(picture_))
        if (QAccessibleInterface* launcher = field->launcherAt(cursor_())) {
            QAccessibleEvent focus(launcher, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
}

bool Accessibleboard::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the event before the widget does, which is why the launcher's focus is
    // queued and not sent here. The event itself is passed on untouched.
    if (watched == &picture_ && event->type() == QEvent::FocusIn && QAccessible::isActive()) queueFocus();
    return QObject::eventFilter(watched, event);
}

// Returns true for the four review keys and false for any other, so the caller can tell whether
// the key was taken. That holds with accessibility off too, when nothing is spoken.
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
        // Waiting announcements are dropped along with their timer, so they do not cut into the
        // answer. speak() is called directly, which passes by both the gap and the repeat check.
        pending_.clear();
        joinTimer_.stop();
        speak(words(said));
    }
    return true;
}

// Queues a message and does not speak it. Game events arrive here from ticked, and speakPending
// later says all that has gathered as one utterance.
void Accessibleboard::announce(const std::string& text)
{
    const QString message = words(text);
    // The same words twice in one batch are said once.
    if (pending_.contains(message)) return;
    pending_.append(message);
    // A running timer keeps its deadline and the new message joins the batch. Restarting it would
    // let a steady stream of messages put off the speech for ever.
    if (joinTimer_.isActive()) return;
    int wait = Joinmilliseconds;
    // Waits for the longer of the joining time and what is left of the gap. If the last speech
    // began 100 ms ago, 500 ms remain and are used; after 450 ms only 150 remain, so the 250 ms
    // joining time applies. Before the first speech the clock is not valid and only the joining
    // time counts.
    if (sinceSpoken_.isValid()) wait = std::max<qint64>(wait, Gapmilliseconds - sinceSpoken_.elapsed());
    joinTimer_.start(wait);
}

void Accessibleboard::speakPending()
{
    if (pending_.isEmpty()) return;
    const QString text = pending_.join(QStringLiteral(". "));
    // Emptied before the repeat check, so a dropped text does not return with the next batch.
    pending_.clear();
    // Compares the whole joined text with the last one spoken, including answers to review keys.
    // The same text after 1500 ms is dropped, after 2500 ms it is spoken. A drop does not restart
    // the clock, so a text that keeps coming is heard again once the time has passed.
    if (text == announcement_ && sinceSpoken_.isValid() && sinceSpoken_.elapsed() < Repeatmilliseconds) return;
    speak(text);
}

void Accessibleboard::speak(const QString& text)
{
    // Set before the events are sent, because the notification's name is read from the door when
    // the screen reader asks for it.
    announcement_ = text;
    // Restarts the clock that announce uses for the gap and speakPending for repeats.
    sinceSpoken_.start();
    if (!QAccessible::isActive()) return;
    Playfieldaccessible* field = fieldOf(picture_);
    if (!field) return;
    QAccessibleInterface* note = field->statusLine(Notificationchild);
    // The change of name goes out before the show event, so that the object appears with its new
    // words.
    QAccessibleEvent named(note, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(note, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace gyrell
