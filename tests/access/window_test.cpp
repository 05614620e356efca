// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's accessible playfield, its Colour symbols item and the name entry's label, in-process on
// the offscreen platform.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "announcer.h"
#include "geometry.h"
#include "gyrellform.h"
#include "gyrellhigh.h"
#include "mainpic.h"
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
