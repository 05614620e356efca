// SPDX-License-Identifier: GPL-3.0-or-later
// View ▸ Keys: the window opens from the menu, lists every row of the key table and every shortcut of the
// menus under a heading per section, is one named list for a screen reader, and Escape closes it.
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>

#include "keylist.h"
#include "keywindow.h"
#include "windowfixture.h"

using namespace gyrell;

class KeywindowTest : public gyrell::testing::Windowfixture {
    Q_OBJECT

    Keywindow* openFromMenu()
    {
        auto* keys = form_->menuBar()->findChild<QAction*>(QStringLiteral("Keys"));
        if (!keys) return nullptr;
        keys->trigger();
        auto* window = form_->findChild<Keywindow*>(QStringLiteral("Keywindow"));
        if (window && !QTest::qWaitForWindowActive(window)) return nullptr;
        return window;
    }

    // The list's rows as "heading|key|what it does", in order.
    static QStringList rowsOf(const QTreeWidget& list)
    {
        QStringList rows;
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* head = list.topLevelItem(i);
            for (int j = 0; j < head->childCount(); ++j)
                rows += head->text(0) + '|' + head->child(j)->text(0) + '|' + head->child(j)->text(1);
        }
        return rows;
    }

private slots:
    void init() { makeFolder(); }
    void cleanup() { removeFolder(); }

    void theKeysWindowListsTheTableAndTheMenusShortcutsAndEscapeClosesIt()
    {
        startWindow();
        Keywindow* window = openFromMenu();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Keys"));
        auto* list = window->findChild<QTreeWidget*>(QStringLiteral("Keylist"));
        QVERIFY(list);
        QCOMPARE(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name), QStringLiteral("Keys"));
        const QStringList rows = rowsOf(*list);

        // Every row the table has, spoken or only shown, under its section's heading and with a capital.
        int tableRows = 0;
        for (const Keysection& section : keySections()) {
            if (section.menus) continue;
            for (const Keyrow& row : section.rows) {
                QString keys = QString::fromUtf8(row.keys), does = QString::fromUtf8(row.does);
                keys[0] = keys[0].toUpper();
                does[0] = does[0].toUpper();
                const QString shown = QString::fromUtf8(section.title) + '|' + keys + '|' + does;
                QVERIFY2(rows.contains(shown), qPrintable(shown + " in " + rows.join('\n')));
                ++tableRows;
            }
        }
        // The menus' shortcuts where the table keeps them, after the review keys, as the menus give them.
        const QStringList menuRows{
            "Game menu (Alt+G)|F2|New",           "Game menu (Alt+G)|Ctrl+P|Preferences",
            "Game menu (Alt+G)|F1|Help",          "Game menu (Alt+G)|Ctrl+Q|Quit",
            "View menu (Alt+V)|Ctrl+B|Colour symbols", "View menu (Alt+V)|Ctrl++ or Ctrl+=|Zoom In",
            "View menu (Alt+V)|Ctrl+-|Zoom Out",  "View menu (Alt+V)|Ctrl+0|Actual Size",
            "View menu (Alt+V)|F11|Full Screen"};
        const qsizetype review = rows.indexOf(QStringLiteral("Review keys, spoken by a screen reader|W|The ring's shape"));
        QVERIFY(review >= 0);
        QCOMPARE(rows.mid(review + 1, menuRows.size()), menuRows);
        QCOMPARE(rows.size(), tableRows + menuRows.size());

        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(window->isHidden());
        // Once made, the same window opens again.
        QCOMPARE(openFromMenu(), window);
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(KeywindowTest)
#include "keywindow_test.moc"
