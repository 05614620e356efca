// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's accessible playfield, its Colour symbols item and the name entry's label, in-process on
// the offscreen platform.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <vector>
#include <memory>

#include "accessibleboard.h"
#include "announcer.h"
#include "fakefrontend.h"
#include "geometry.h"
#include "gyrellform.h"
#include "gyrellhigh.h"
#include "mainpic.h"
#include "modaldriver.h"
#include "testingform.h"
#include "viewsettings.h"

namespace gyrell {
namespace {

class Window : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
        for (const char* name : {"Gyrell1.mid", "gyrell1.wav", "gyrell2.wav", "gyrell3.wav", "gyrell4.wav"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(GYRELL_SOUND_DIR "/") + name, dir_.filePath(name)));
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
        Prefsdata prefs{};
        Defaultprefs(prefs);
        QFile file(dir_.filePath(QStringLiteral("gyrell.cfg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(&prefs), Prefsdatasize);
        file.close();
        form_ = std::make_unique<gyrell::testing::Testingform>();
        form_->Startoperations();
        form_->showCentred();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        form_->Timer1().stop();
    }
    void TearDown() override
    {
        form_.reset();
        QDir::setCurrent(QDir::tempPath());
    }

    QTemporaryDir dir_;
    std::unique_ptr<gyrell::testing::Testingform> form_;
};

TEST_F(Window, colourSymbolsAreOffByDefaultAndCtrlBTurnsThemOnAndOffAndRemembers)
{
    auto* item = form_->findChild<QAction*>(QStringLiteral("Coloursymbols"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    EXPECT_FALSE(item->isChecked());
    Game& game = form_->game();
    game.grid(5, 5) = 3;
    game.Updategrid();
    const QImage before = form_->mainpic().picture().copy();

    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(loadViewsettings().colourSymbols);
    const QRect cell(cellLeft(5), cellTop(5), Cellsize, Cellsize);
    EXPECT_NE(form_->mainpic().picture().copy(cell), before.copy(cell));
    EXPECT_NE(form_->mainpic().shown().copy(cell), before.copy(cell)) << "not shown until the next tick";

    item->trigger();
    EXPECT_FALSE(loadViewsettings().colourSymbols);
    EXPECT_EQ(form_->mainpic().picture(), before);
}

// A screen reader reads the shortcut from the third part of an item's key binding and says "not checked"
// only of an item marked checkable or of a check box; Qt 6.4's own items gave the shortcut alone, so
// nothing was read, and left Colour symbols unmarked while it was off.
TEST_F(Window, theMenuItemsCarryTheirShortcutsAndTheirCheckedStateForAssistiveTechnologies)
{
    const struct {
        const char* name;
        const char* binding;
        bool checkable;
    } items[] = {
        {"New", "n;<Alt>g:n;F2", false},
        {"Preferences", "p;<Alt>g:p;<Control>p", false},
        {"Help", "h;<Alt>g:h;F1", false},
        {"Quit", "q;<Alt>g:q;<Control>q", false},
        {"Zoom In", "i;<Alt>v:i;<Control>plus", false},
        {"Zoom Out", "o;<Alt>v:o;<Control>minus", false},
        {"Actual Size", "a;<Alt>v:a;<Control>0", false},
        {"Colour symbols", "s;<Alt>v:s;<Control>b", true},
        {"Full Screen", "f;<Alt>v:f;F11", true},
        {"Language", "l;<Alt>v:l;", false},
    };
    QHash<QString, QAccessibleInterface*> found;
    for (QMenu* menu : form_->menuBar()->findChildren<QMenu*>()) {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->childCount(); ++i)
            found.insert(list->child(i)->text(QAccessible::Name), list->child(i));
    }
    for (const auto& item : items) {
        SCOPED_TRACE(item.name);
        QAccessibleInterface* entry = found.value(QLatin1String(item.name));
        ASSERT_NE(entry, nullptr) << QStringList(found.keys()).join('|').toStdString();
        EXPECT_EQ(entry->role(), item.checkable ? QAccessible::CheckBox : QAccessible::MenuItem);
        ASSERT_NE(entry->actionInterface(), nullptr);
        const QString press = QAccessibleActionInterface::pressAction();
        EXPECT_EQ(entry->actionInterface()->keyBindingsForAction(press).join(';').toStdString(), item.binding);
        EXPECT_EQ(entry->state().checkable, item.checkable);
        EXPECT_FALSE(entry->state().checked);
    }
    // A submenu's item holds the submenu, which names it as its parent.
    QAccessibleInterface* language = found.value(QStringLiteral("Language"));
    ASSERT_EQ(language->childCount(), 1);
    EXPECT_EQ(language->child(0)->role(), QAccessible::PopupMenu);
    EXPECT_EQ(language->child(0)->parent()->object(), language->object());
    EXPECT_EQ(language->child(0)->child(0)->text(QAccessible::Name), QStringLiteral("System default"));
    // Its state follows the item, and its press is the item's.
    QAccessibleInterface* symbols = found.value(QStringLiteral("Colour symbols"));
    symbols->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form_->findChild<QAction*>(QStringLiteral("Coloursymbols"))->isChecked());
    EXPECT_TRUE(symbols->state().checked);
    EXPECT_TRUE(symbols->state().checkable);
}

TEST_F(Window, thePlayfieldsLaunchersFireThroughTheirPressActionAndFollowTheKeyboard)
{
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(&form_->mainpic());
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->childCount(), 70);
    QAccessibleTableInterface* table = field->child(0)->tableInterface();
    ASSERT_NE(table, nullptr);
    Game& game = form_->game();
    game.grid(4, 7) = 5;
    EXPECT_EQ(table->cellAt(6, 3)->text(QAccessible::Name), QStringLiteral("row 7, column 4: red"));
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("row 1, column 1: empty"));

    // Top 4 aims at the red block just placed.
    QAccessibleInterface* top4 = field->child(1 + launcherIndex({4, 0}));
    EXPECT_EQ(top4->text(QAccessible::Name), QStringLiteral("Top 4"));
    EXPECT_TRUE(top4->text(QAccessible::Description).startsWith(QStringLiteral("hits red at row 7")));
    const std::int32_t left = game.state.Blocksleft;
    top4->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(game.state.Blocksleft, left - 1);
    EXPECT_EQ(game.state.Flightcolumn, 4);

    form_->mainpic().setFocus();
    QTest::keyClick(&form_->mainpic(), Qt::Key_Right);
    QAccessibleInterface* focused = field->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Top 9"));
    EXPECT_TRUE(focused->state().focused);
}

// What the playfield says, as the notification shows it, with the time since the listener started. The
// offscreen platform has no bridge to send events to, so the listener watches the door's count of utterances.
struct Heard {
    QString text;
    qint64 at;
};

class Listening : public Window {
protected:
    void SetUp() override
    {
        Window::SetUp();
        Accessibleboard::assumeListener(true);
        door_ = Accessibleboard::forPicture(&form_->mainpic());
        ASSERT_NE(door_, nullptr);
        clock_.start();
        seen_ = door_->utterances();
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (door_->utterances() == seen_) return;
            seen_ = door_->utterances();
            heard_.push_back({door_->announcement(), clock_.elapsed()});
        });
        poll_.start(2);
    }
    void TearDown() override
    {
        poll_.stop();
        Accessibleboard::assumeListener(false);
        Window::TearDown();
    }
    void key(int k) { QTest::keyClick(&form_->mainpic(), Qt::Key(k)); }
    // Waits until all heard so far, the pieces joined by spaces, matches; that text, or an empty one.
    QString hear(const QString& pattern, int milliseconds = 3000)
    {
        const QRegularExpression wanted(pattern);
        QString found;
        (void)QTest::qWaitFor(
            [&] {
                if (wanted.match(texts().join(' ')).hasMatch()) found = texts().join(' ');
                return !found.isEmpty();
            },
            milliseconds);
        return found;
    }
    QStringList texts() const
    {
        QStringList all;
        for (const Heard& h : heard_) all << h.text;
        return all;
    }

    Accessibleboard* door_ = nullptr;
    std::vector<Heard> heard_;
    QElapsedTimer clock_;
    QTimer poll_;
    int seen_ = 0;
};

TEST_F(Listening, theShapeAndTheKeysAreSaidOnceWhenThePlayfieldFirstHasTheFocus)
{
    form_->mainpic().clearFocus();
    form_->mainpic().setFocus();
    ASSERT_FALSE(hear(QStringLiteral("every key\\.$"), 30000).isEmpty()) << texts().join('|').toStdString();
    const QString intro = texts().join(' ');
    EXPECT_TRUE(intro.startsWith(QStringLiteral("A board of 16 by 16 cells. 68 launchers round it")))
        << intro.toStdString();
    EXPECT_TRUE(intro.contains(QStringLiteral("Keys: S status, L line, B board, Q queue, R repeat, C changes")))
        << intro.toStdString();
    form_->mainpic().clearFocus();
    form_->mainpic().setFocus();
    QTest::qWait(1000);
    EXPECT_EQ(texts().filter(QStringLiteral("68 launchers")).size(), 1);
}

TEST_F(Listening, aKeyThatCannotMoveTheCursorIsSaid)
{
    key(Qt::Key_Up);   // out of the board from the top row
    EXPECT_EQ(hear(QStringLiteral("^No launcher that way$")), QStringLiteral("No launcher that way"));
    QTest::qWait(700);
    heard_.clear();
    key(Qt::Key_Right);
    QTest::qWait(800);
    EXPECT_TRUE(texts().filter(QStringLiteral("No launcher")).isEmpty()) << texts().join('|').toStdString();
}

TEST_F(Listening, RSaysTheLastThingAgainAndCWhatChangedSinceTheLastC)
{
    Game& game = form_->game();
    key(Qt::Key_C);
    EXPECT_EQ(hear(QStringLiteral("last asked$")), QStringLiteral("Nothing changed since you last asked"));
    game.grid(4, 7) = 5;
    game.state.Score += 12;
    game.state.Blocksleft -= 1;
    QTest::qWait(700);
    heard_.clear();
    key(Qt::Key_C);
    ASSERT_FALSE(hear(QStringLiteral("was empty$"), 8000).isEmpty()) << texts().join('|').toStdString();
    const QString changes = texts().join(' ');
    EXPECT_TRUE(changes.startsWith(QStringLiteral("Score 0 to 12."))) << changes.toStdString();
    EXPECT_TRUE(changes.contains(QStringLiteral("row 7, column 4: red, was empty"))) << changes.toStdString();
    EXPECT_TRUE(changes.contains(QStringLiteral("Blocks left"))) << changes.toStdString();
    heard_.clear();
    key(Qt::Key_R);
    ASSERT_FALSE(hear(QStringLiteral("was empty$"), 8000).isEmpty());
    EXPECT_EQ(texts().join(' '), changes);
}

// K reads the column the cursor's shot would land in, A the cells around where it lands, W the ring's shape.
TEST_F(Listening, KAAndWReadTheColumnAndTheCellsWhereTheShotWouldLandAndTheRing)
{
    Game& game = form_->game();
    game.grid = Grid::fromPicture(
        "................\n"
        "................\n"
        "................\n"
        "................\n"
        "................\n"
        "................\n"
        "................\n"
        ".......2........\n"
        "........3.......\n"
        "................\n"
        "................\n"
        "................\n"
        "................\n"
        "................\n"
        "................\n"
        "................\n");
    // From its start, Top 8, the cursor's shot falls down column 8 onto the teal at row 8 and stays at row 7.
    // Long words go out in pieces: each is heard whole once its last piece is.
    key(Qt::Key_K);
    ASSERT_FALSE(hear(QStringLiteral("row 8\\.$"), 8000).isEmpty()) << texts().join('|').toStdString();
    EXPECT_EQ(texts().join(' '), QString::fromStdString(columnWords(game.grid, 8)));
    heard_.clear();
    key(Qt::Key_A);
    ASSERT_FALSE(hear(QStringLiteral("\\.$"), 20000).isEmpty()) << texts().join('|').toStdString();
    EXPECT_EQ(texts().join(' '), QString::fromStdString(aroundWords(game.grid, {8, 7})));
    heard_.clear();
    key(Qt::Key_W);
    ASSERT_FALSE(hear(QStringLiteral("\\.$"), 20000).isEmpty()) << texts().join('|').toStdString();
    EXPECT_TRUE(texts().join(' ').contains(QStringLiteral("68"))) << texts().join('|').toStdString();
}

// A long review goes out a piece at a time, paced, so that the countdown's warning cuts in after the
// piece being spoken rather than after the whole board; the rest follows until the cursor moves.
TEST_F(Listening, aCountdownWarningCutsInBeforeTheRestOfALongReview)
{
    Game& game = form_->game();
    for (int r = Firstinterior; r <= Lastinterior; r += 2)
        for (int c = Firstinterior; c <= Lastinterior; c += 3) game.grid(c, r) = 1 + (c + r) % 6;
    // Just above five seconds left, so that the next ticks cross the mark. However late a loaded machine lets
    // the ticks run, no level box and no game over may open behind the test, which answers no box.
    game.state.Countdown = 5000 / 16 + 3;
    game.state.Target = 1000000;
    game.state.Blocksleft = 1000;
    key(Qt::Key_B);
    ASSERT_FALSE(hear(QStringLiteral("^Row 1:")).isEmpty()) << texts().join('|').toStdString();
    QTest::qWait(1600);
    const std::size_t pieces = heard_.size();
    ASSERT_GE(pieces, 2u) << "the board is said in pieces";
    const qint64 before = clock_.elapsed();
    form_->Timer1().start();
    ASSERT_FALSE(hear(QStringLiteral(" 5 seconds")).isEmpty()) << texts().join('|').toStdString();
    form_->Timer1().stop();
    const auto warning =
        std::find_if(heard_.begin(), heard_.end(), [](const Heard& h) { return h.text.startsWith("5 seconds"); });
    // Three ticks to reach the mark, then no more than the gap after the piece said last.
    EXPECT_LE(warning->at - before, 800) << "a warning waits only for the gap";
    const auto rest =
        std::find_if(warning, heard_.end(), [](const Heard& h) { return h.text.contains("on the board"); });
    EXPECT_EQ(rest, heard_.end()) << "the warning came after the whole board: " << texts().join('|').toStdString();
    // And the rest of the board follows it, until the cursor moves.
    ASSERT_FALSE(hear(QStringLiteral("5 seconds.* Row 3:"), 8000).isEmpty()) << texts().join('|').toStdString();
    key(Qt::Key_Right);
    const std::size_t said = heard_.size();
    QTest::qWait(2500);
    EXPECT_EQ(texts().mid(static_cast<int>(said)).filter(QStringLiteral("on the board")).size(), 0)
        << texts().join('|').toStdString();
}

// What the shot that ends an arcade level did is said before its level box opens, and once. The box was
// read first, and the shot a quarter of a second later, from the first tick behind the box.
TEST_F(Listening, theShotThatEndsAnArcadeLevelIsSaidBeforeItsLevelBox)
{
    Game& game = form_->game();
    game.grid = Grid::fromPicture(gyrell::testing::interiorPicture({{5, "...5.5"}, {6, "....4"}}));
    game.state.Blockqueue[0] = 5;
    game.state.Target = 3;
    game.state.Blocksleft = 20;
    QString atBox;
    gyrell::testing::Modalscript script;
    script.then([&](QDialog& box) {
        atBox = door_->announcement();
        return gyrell::testing::Modalscript::click(box, QMessageBox::Ok);
    });
    game.pressLauncher({5, 0});
    form_->Timer1().start();
    const bool closed = QTest::qWaitFor([&] { return script.done(); }, 10000);
    form_->Timer1().stop();
    ASSERT_TRUE(closed) << "no level box";
    EXPECT_EQ(atBox.toStdString(), "red landed at row 5, column 5; the purple it hit turned red. "
                                   "3 red vanished, 1 point, score 1. Level 2, score 1");
    QTest::qWait(1000);
    EXPECT_EQ(texts().filter(QStringLiteral("landed")).size(), 1) << texts().join('|').toStdString();
}

// The help window lists every key for a screen reader beside its fixed texts, and Escape closes it.
TEST_F(Window, theHelpWindowDescribesEveryKeyAndEscapeClosesIt)
{
    form_->createDialogs();
    auto* help = form_->findChild<QDialog*>(QStringLiteral("Helpdialog"));
    ASSERT_NE(help, nullptr);
    const QString keys = QAccessible::queryAccessibleInterface(help)->text(QAccessible::Description);
    for (const char* each : {"Arrow keys", "Space or Enter", "Home and End", "Page Up and Page Down", "O to",
                             "1 to 16", "S: status", "L: the line", "B: the blocks", "Q: the coming", "R: say",
                             "C: what changed", "K: the column", "A: the cells around", "W: the ring", "F1",
                             "game pad", "Start opens the Game menu", "B is Escape"})
        EXPECT_TRUE(keys.contains(QLatin1String(each))) << each << " in " << keys.toStdString();
    form_->About1Click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_TRUE(help->isHidden());
}

// The new-high-score name field is named by its label, which is how a screen reader announces it.
TEST(NameEntry, theNameFieldIsLabelledByItsText)
{
    TNewhigh dialog;
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("Nameentry"));
    ASSERT_NE(field, nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Enter your name:"));
    const auto labels = iface->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->text(QAccessible::Name), QStringLiteral("Enter your name:"));
}

}  // namespace
}  // namespace gyrell
