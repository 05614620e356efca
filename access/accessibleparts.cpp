// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield's accessible interfaces: the board table and its cells, the launcher buttons, the status
// texts and the notification, each reading the game through the playfield's door when asked.
#include "accessibleparts.h"

#include <QCoreApplication>

#include <QAccessible>
#include <QAccessibleWidget>
#include <vector>

#include "accessibleboard.h"
#include "geometry.h"
#include "mainpic.h"

namespace gyrell {

namespace {

// The table interface counts rows and columns from 0, the game's grid from 1; the parts below
// convert between the two, so 1 and 16 are the outer board cells of the grid.
constexpr int Boardcells = 16;

QString words(const std::string& text) { return QString::fromStdString(text); }

// A part's children, kept in a vector of its own kind.
template <class T>
QAccessibleInterface* childIn(const std::vector<T*>& children, int index)
{
    // The sign is tested before the cast, since a negative index turned into size_t would become a
    // huge number; an empty vector gives null for every index.
    return index >= 0 && static_cast<std::size_t>(index) < children.size() ? children[static_cast<std::size_t>(index)]
                                                                            : nullptr;
}

template <class T>
int indexIn(const std::vector<T*>& children, const QAccessibleInterface* child)
{
    // Compares addresses, so a part must be the very object that was registered, not an equal one.
    // Null or a part of another parent gives -1.
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i] == child) return static_cast<int>(i);
    return -1;
}

// Declared ahead because each part refers to the playfield while the playfield builds the parts;
// the Part methods that call into it are defined below, once the class is complete.
class Playfieldaccessible;

// A part of the playfield with no widget of its own.
class Part : public QAccessibleInterface {
public:
    // Both are borrowed, not owned. The playfield passes itself while still under construction, so
    // a part's constructor may store the reference but must not call through it.
    Part(Playfieldaccessible& field, QAccessibleInterface* parent) : field_(field), parent_(parent) {}
    bool isValid() const override;
    // With no QObject to be found by, a part is known to Qt by the id it gets on registration in
    // keep().
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override { return parent_; }
    // Takes screen coordinates, as rect() gives them. It works through the virtual childCount()
    // and child(), so the board and the status panel inherit the search, while cells and
    // launchers, having no children, give null.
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
    // Looked up afresh at each call and null once the Accessibleboard is gone, so callers test it
    // before use.
    Accessibleboard* door() const;
    Playfieldaccessible& field_;
    QAccessibleInterface* parent_;
};

// The cell needs the board as its parent and the board needs its cells, so one of the two has to
// be declared first.
class Boardpart;

class Cellpart : public Part, public QAccessibleTableCellInterface {
public:
    // Column and row are the grid's own, from 1 to 16.
    Cellpart(Playfieldaccessible& field, Boardpart* board, int column, int row);
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !door()) return {};
        // Read from the grid at the moment of asking; no name is stored that would have to be
        // renewed after a shot.
        return words(cellName(door()->game().grid, column_, row_));
    }
    QRect rect() const override
    {
        return door() ? door()->screenRect(QRect(cellLeft(column_), cellTop(row_), Cellsize, Cellsize)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the interface is a second base class with its own address inside the
        // object, and the void pointer must point there and not at the start of the cell.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }
    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // From the grid's count to the table's: grid column 1 is table column 0, and 16 is 15.
    int columnIndex() const override { return column_ - 1; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent_; }

private:
    int column_;
    int row_;
};

class Boardpart : public Part, public QAccessibleTableInterface {
public:
    Boardpart(Playfieldaccessible& field, QAccessibleInterface* parent) : Part(field, parent) {}
    // Comes after construction because the cells need the board as their parent first. They must
    // arrive row by row, or cellAt() returns the wrong ones.
    void setCells(std::vector<Cellpart*> cells) { cells_ = std::move(cells); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return QCoreApplication::translate("Access", "Board");
        if (t == QAccessible::Description) return QCoreApplication::translate("Access", "16 rows of 16 cells");
        return {};
    }
    QRect rect() const override
    {
        return door() ? door()->screenRect(QRect(cellLeft(1), cellTop(1), Boardcells * Cellsize, Boardcells * Cellsize))
                      : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    int childCount() const override { return static_cast<int>(cells_.size()); }
    QAccessibleInterface* child(int index) const override { return childIn(cells_, index); }
    int indexOfChild(const QAccessibleInterface* child) const override { return indexIn(cells_, child); }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }
    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Row and column are checked separately, as the sum below cannot tell them apart: row 0,
        // column 16 would give index 16, which is the first cell of row 1.
        if (row < 0 || row >= Boardcells || column < 0 || column >= Boardcells) return nullptr;
        // Cells lie row by row: row 2, column 3 gives 2 * 16 + 3 = 35, the cell built for grid row
        // 3, column 4.
        return child(row * Boardcells + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // Spoken numbers start at 1 like the grid's, so table column 0 is "column 1".
    QString columnDescription(int column) const override { return QCoreApplication::translate("Access", "column %1").arg(column + 1); }
    int columnCount() const override { return Boardcells; }
    QString rowDescription(int row) const override { return QCoreApplication::translate("Access", "row %1").arg(row + 1); }
    int rowCount() const override { return Boardcells; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The board has no selection: each request is refused, and the counts and lists above stay
    // empty.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Not owned here: Qt's registry holds the cells, and the playfield deletes them by id.
    std::vector<Cellpart*> cells_;
};

// Defined only now because turning the Boardpart pointer into the parent's interface pointer needs
// the complete class.
Cellpart::Cellpart(Playfieldaccessible& field, Boardpart* board, int column, int row)
    : Part(field, board), column_(column), row_(row)
{
}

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
        // The preview is worked out at each request from the current grid and state, so it follows
        // the game without any notice to this part.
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
        // Focus is derived, not stored: the picture must have the keyboard focus and the cursor
        // must stand on this launcher. focusChild() of the playfield uses the same two facts, so
        // the two answers agree.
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
        // Other action names are ignored. The press goes through the door's callback and so takes
        // the same way as a click.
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
    // Line numbers are those of statusText(): 0 to 10 are panel lines, 11 and 12 have places of
    // their own, and any higher number falls through to the queue column. A new status line needs
    // a case here.
    if (line < 11) return {Textleft, panelLineTop(line), Textright - Textleft, Bandheight};
    if (line == 11) return {Textleft, panelLineTop(line), Messageright - Textleft, Bandheight};
    if (line == 12) return {Legendleft, Legendtop, Legendtiles * Cellsize, Cellsize};
    // The strategic queue's ten slots, rows 1 to 10.
    return {Queueleft, panelRowTop(1), Cellsize, 10 * Cellsize};
}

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
        // A line with nothing to say is marked invisible rather than removed, so the child indices
        // stay fixed. This asks for the text anew, so a state query costs as much as a text query.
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
        // Accessibleboard::speak() stores the announcement before it sends its events, so a screen
        // reader that asks on receiving them gets the new words.
        return t == QAccessible::Name && door() ? door()->announcement() : QString();
    }
    QRect rect() const override { return door() ? door()->screenRect(statusRect(11)) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
};

class Statuspart : public Part {
public:
    using Part::Part;
    // Set in a second step, as the lines need this panel as their parent before they can be made.
    void setChildren(std::vector<QAccessibleInterface*> children) { children_ = std::move(children); }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QCoreApplication::translate("Access", "Status") : QString();
    }
    QRect rect() const override
    {
        return door() ? door()->screenRect(QRect(Panelleft, Paneltop, Panelright - Panelleft, Panelbottom - Paneltop))
                      : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    int childCount() const override { return static_cast<int>(children_.size()); }
    QAccessibleInterface* child(int index) const override { return childIn(children_, index); }
    int indexOfChild(const QAccessibleInterface* child) const override { return indexIn(children_, child); }

private:
    std::vector<QAccessibleInterface*> children_;
};

// The playfield itself: child 0 the board, then the 68 launchers clockwise from the top-left corner, then
// the status panel. The launcher under the keyboard cursor is its focused child.
class Playfieldaccessible : public QAccessibleWidget {
public:
    explicit Playfieldaccessible(Mainpic* picture) : QAccessibleWidget(picture, QAccessible::Client)
    {
        // The parts are built once and then stay; what changes during the game is what they
        // answer.
        auto* board = keep(new Boardpart(*this, this));
        std::vector<Cellpart*> cells;
        // Rows outside, columns inside: this is the order cellAt() counts on.
        for (int r = 1; r <= Boardcells; ++r)
            for (int c = 1; c <= Boardcells; ++c) cells.push_back(keep(new Cellpart(*this, board, c, r)));
        board->setCells(std::move(cells));
        children_.push_back(board);
        // Each launcher goes into both lists in ring order. launcherAt() relies on its place in
        // launchers_ being what launcherIndex() returns; in children_ it stands one further on,
        // after the board.
        for (const Cellpos& cell : launcherRing()) {
            auto* launcher = keep(new Launcherpart(*this, this, cell));
            launchers_.push_back(launcher);
            children_.push_back(launcher);
        }
        status_ = keep(new Statuspart(*this, this));
        std::vector<QAccessibleInterface*> lines;
        for (int i = 0; i < Statuslines; ++i) lines.push_back(keep(new Statustextpart(*this, status_, i)));
        // The notification follows the last line, so its index is Statuslines, the number under
        // which speak() asks for it.
        lines.push_back(keep(new Notificationpart(*this, status_)));
        status_->setChildren(std::move(lines));
        children_.push_back(status_);
    }
    ~Playfieldaccessible() override
    {
        // The parts refer to this object and must not outlive it. Deleting by id takes each one
        // out of Qt's registry and frees it.
        for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
    }

    Accessibleboard* door() const { return Accessibleboard::forPicture(object()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return QCoreApplication::translate("Access", "Playfield");
        if (t == QAccessible::Description) return Accessibleboard::reviewHelp();
        return QAccessibleWidget::text(t);
    }
    // The three child methods replace Qt's, which would count child widgets; these parts have none
    // behind them.
    int childCount() const override { return static_cast<int>(children_.size()); }
    QAccessibleInterface* child(int index) const override { return childIn(children_, index); }
    int indexOfChild(const QAccessibleInterface* child) const override { return indexIn(children_, child); }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Finds direct children only: a point on a cell gives the board, whose own childAt() then
        // finds the cell.
        for (QAccessibleInterface* c : children_)
            if (c->rect().contains(x, y)) return c;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        Accessibleboard* d = door();
        if (!d || !d->pictureHasFocus()) return nullptr;
        return launcherAt(d->cursor());
    }

    QAccessibleInterface* launcherAt(Cellpos cell) const
    {
        // Negative for a cell that is no launcher, which must be caught before the cast to an
        // unsigned index.
        const int i = launcherIndex(cell);
        return i < 0 ? nullptr : launchers_[static_cast<std::size_t>(i)];
    }
    // Statuslines itself is a valid argument and gives the notification; anything beyond gives
    // null.
    QAccessibleInterface* statusLine(int line) const { return status_->child(line); }

private:
    template <class T>
    T* keep(T* part)
    {
        // Registration hands the part over to Qt and gives the id that the destructor needs; a
        // part made without keep() would never be deleted here.
        ids_.push_back(QAccessible::registerAccessibleInterface(part));
        return part;
    }

    std::vector<QAccessible::Id> ids_;
    std::vector<QAccessibleInterface*> children_;
    std::vector<Launcherpart*> launchers_;
    Statuspart* status_ = nullptr;
};

// A part can outlast the widget or the door for a while, as Qt may still hold its id; without
// either it has nothing to read and reports itself invalid.
bool Part::isValid() const { return field_.isValid() && field_.door() != nullptr; }
QWindow* Part::window() const { return field_.window(); }
Accessibleboard* Part::door() const { return field_.door(); }

Playfieldaccessible* fieldOf(Mainpic& picture)
{
    // The query makes the interface if there is none yet. The cast gives null when Qt answers with
    // an interface of another kind, as it does for a picture without a door.
    return dynamic_cast<Playfieldaccessible*>(QAccessible::queryAccessibleInterface(&picture));
}

}  // namespace

QAccessibleInterface* makePlayfieldInterface(const QString&, QObject* object)
{
    // Qt offers objects of many classes here, so null means "not mine" and lets it try elsewhere.
    // The door has to be registered first, since the parts read everything through it.
    if (auto* picture = qobject_cast<Mainpic*>(object); picture && Accessibleboard::forPicture(picture))
        return new Playfieldaccessible(picture);
    return nullptr;
}

QAccessibleInterface* launcherInterface(Mainpic& picture, Cellpos launcher)
{
    // Null when the picture has no interface of this kind or the cell is no launcher; sendFocus()
    // then sends no event.
    Playfieldaccessible* field = fieldOf(picture);
    return field ? field->launcherAt(launcher) : nullptr;
}

QAccessibleInterface* statusInterface(Mainpic& picture, int line)
{
    Playfieldaccessible* field = fieldOf(picture);
    return field ? field->statusLine(line) : nullptr;
}

}  // namespace gyrell
