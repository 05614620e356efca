// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: exact texts and places, the style texts chosen on activation, one window only.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "gamefont.h"
#include "helpdialog.h"

using namespace gyrell;

// Builds the real help window on a set of preferences and checks what a player would see and do
// with it. Layout and texts are read straight after construction, without showing the window. The
// other tests open it with showHelp() and wait for the window system, because the choice between
// arcade and strategic texts is made when the window becomes active. The preferences object is
// shared by reference between test and window, so a test changes the style by writing to it and
// then activating the window.
class HelpdialogTest : public QObject {
    Q_OBJECT

    Prefsdata prefs{};

private slots:
    // QTest calls a slot of this name before every test function and again before each data row,
    // so a Style written by one row can't leak into the next.
    void init() { Defaultprefs(prefs); }

    // The name column is the Qt object name by which the test finds the label. Each arcade text
    // has the same top left corner as the strategic text of its number, for example (360, 112) for
    // the first pair, so only one set of three may be visible at a time.
    void everyControlSitsAtItsPlaceWithItsExactText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("Credits1") << "Credits1" << QRect(16, 16, 88, 20) << "The Gyrell";
        // Takes the program's own constant instead of a copy, so this row checks the label and its
        // place but not the wording.
        QTest::newRow("Label5") << "Label5" << QRect(16, 105, 320, 39) << QString(Text::Credits);
        QTest::newRow("Warranty") << "Warranty" << QRect(8, 176, 337, 39)
                                  << "No Warrenty is stated or implied for this product.  We are not responsible in any "
                                     "way for any damages incurred to you or your computer while using it.";
        QTest::newRow("Label1") << "Label1" << QRect(360, 16, 273, 52)
                                << "The object of this game is to score points by creating rows of three or more blocks "
                                   "of the same colour.  You can 'fire' the block shown in the status box by clicking "
                                   "on one of the turquoise squares around the edge of the screen.";
        QTest::newRow("Label2") << "Label2" << QRect(360, 72, 264, 39)
                                << "The catch is that, when a block is hit, it changes colour according to the pattern "
                                   "on the top right side of the screen.";
        QTest::newRow("Arcade1") << "Arcade1" << QRect(360, 112, 271, 26)
                                 << "In arcade mode, there is a timer running.  If it runs out the current block is "
                                    "fired randomly and you lose points.";
        QTest::newRow("Arcade2") << "Arcade2" << QRect(360, 144, 267, 39)
                                 << "The number of blocks is limited; you obtain more by creating rows, but the number "
                                    "obtained is proportional to the number you already have.";
        QTest::newRow("Arcade3") << "Arcade3" << QRect(360, 184, 271, 65)
                                 << "You proceed to the next level by creating a row of the length specified by  the "
                                    "'blocks to next level' display.  This number starts at 3 and increases to a "
                                    "maximum of 5.  At the higher levels you get more points, but the timer is faster.";
        QTest::newRow("Strategic1") << "Strategic1" << QRect(360, 112, 262, 26)
                                    << "In strategic mode, all blocks in a row are cycled on one when hit.";
        QTest::newRow("Strategic2") << "Strategic2" << QRect(360, 144, 255, 26)
                                    << "You have a limited number of blocks to complete your task, and receive more on "
                                       "the next level.";
        QTest::newRow("Strategic3") << "Strategic3" << QRect(360, 184, 268, 26)
                                    << "You proceed to the next level by reducing the number of blocks on the screen "
                                       "below 8.";
    }
    void everyControlSitsAtItsPlaceWithItsExactText()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        THelpdialog help(prefs);
        auto* label = help.findChild<QLabel*>(name);
        // Returns from the test with the label's name as the message, before a null pointer is
        // used below.
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->geometry(), geometry);
        QCOMPARE(label->text(), text);
        // Every label but the title wraps within its width, and no line is cut off at the bottom.
        QCOMPARE(label->wordWrap(), name != "Credits1");
        // The height of 1000 is only generous room, and the result has the height the wrapped text
        // really takes. The title is measured with wrapping as well, so both its words must fit on
        // one line of 88 pixels: a second line of its 16 pixel font would exceed the 20 pixels it
        // has.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, geometry.width(), 1000),
                                                               Qt::TextWordWrap, text);
        QVERIFY2(needed.height() <= geometry.height() && needed.width() <= geometry.width(), qPrintable(name));
    }

    void theWindowIsAFixedAboutBoxWithTheFramesPictureAndOkButton()
    {
        THelpdialog help(prefs);
        QCOMPARE(help.windowTitle(), QString("About"));
        QCOMPARE(help.size(), QSize(647, 262));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        QCOMPARE(help.minimumSize(), help.maximumSize());
        QCOMPARE(help.Bevel1->geometry(), QRect(8, 8, 337, 161));
        // The right frame starts at 352, clear of the left one, which ends at 8 + 337 = 345. It
        // ends at 8 + 249 = 257, level with the bottom of the OK button at 216 + 41.
        QCOMPARE(help.Bevel2->geometry(), QRect(352, 8, 289, 249));
        QCOMPARE(help.Image1->geometry(), QRect(16, 40, 320, 60));
        QVERIFY(help.Image1->hasScaledContents());
        // A pixmap that could not be loaded is null and would leave the label empty without any
        // other error.
        QVERIFY(!help.Image1->pixmap().isNull());
        QCOMPARE(help.OKBtn->geometry(), QRect(8, 216, 337, 41));
        QCOMPARE(help.OKBtn->text(), QString("OK"));
        QVERIFY(help.OKBtn->isDefault());
        QCOMPARE(help.font().family(), gameFont().family());
        QCOMPARE(help.font().pixelSize(), 11);
        QCOMPARE(help.Credits1->font().pixelSize(), 16);
        QVERIFY(help.Credits1->font().bold());
    }

    // Only style 0 is arcade; every other value, even a hand-edited one, gets the strategic texts.
    void activationShowsTheThreeTextsOfTheCurrentStyle_data()
    {
        // The style column is written to the preferences, and arcade tells which set of three
        // labels must then be visible.
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("arcade");
        QTest::newRow("arcade") << 0 << true;
        QTest::newRow("strategic") << 1 << false;
        QTest::newRow("style 2 from the file") << 2 << false;
        QTest::newRow("style -1 from the file") << -1 << false;
    }
    void activationShowsTheThreeTextsOfTheCurrentStyle()
    {
        QFETCH(int, style);
        QFETCH(bool, arcade);
        THelpdialog help(prefs);
        // Set after the window is built, so the row passes only if the window looks at the
        // preferences when it is shown and doesn't keep a copy from its constructor.
        prefs.Style = style;
        help.showHelp();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        // isVisible() is true only when the parents are shown too, so these checks mean something
        // only while the window is open.
        for (QLabel* text : {help.Arcade1, help.Arcade2, help.Arcade3}) QCOMPARE(text->isVisible(), arcade);
        for (QLabel* text : {help.Strategic1, help.Strategic2, help.Strategic3}) QCOMPARE(text->isVisible(), !arcade);
        QVERIFY(help.Label1->isVisible());
        QVERIFY(help.Label2->isVisible());
    }

    // A style changed while the window stays open shows when the window next becomes active.
    void aStyleChangedBehindTheOpenWindowShowsAtItsNextActivation()
    {
        QWidget mainWindow;
        mainWindow.show();
        // Declared after its parent so that it is destroyed first and leaves the parent's list of
        // children. In the other order the parent would delete an object that lives on the stack.
        THelpdialog help(prefs, &mainWindow);
        help.showHelp();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        QVERIFY(help.Arcade1->isVisible());

        // The main window counts as active while its dialog is, so wait for the focus itself to move.
        mainWindow.activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), mainWindow.windowHandle());
        // Written only once the focus has left the help window, so that no late activation can
        // pick up the new style before the next check.
        prefs.Style = 1;
        QVERIFY(help.Arcade1->isVisible());   // not yet: the window has not been active since

        // The window is already visible here, so showHelp() has to activate it and not merely show
        // it. Activation arrives as an event, hence the wait.
        help.showHelp();
        QTRY_COMPARE(QGuiApplication::focusWindow(), help.windowHandle());
        QVERIFY(help.Strategic1->isVisible());
        QVERIFY(!help.Arcade1->isVisible());
    }

    void theHelpCommandOnAnOpenWindowBringsTheSameWindowToTheFront()
    {
        QWidget mainWindow;
        mainWindow.show();
        THelpdialog help(prefs, &mainWindow);
        help.showHelp();
        mainWindow.activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), mainWindow.windowHandle());
        help.showHelp();
        QTRY_COMPARE(QGuiApplication::focusWindow(), help.windowHandle());
        QCOMPARE(mainWindow.findChildren<THelpdialog*>().size(), 1);
        // A modal help window would block the main window, and the game could not be played with
        // the help open.
        QVERIFY(!help.isModal());
    }

    void okEnterAndTheCloseBoxOnlyHideTheWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("close box") << "close box";
    }
    void okEnterAndTheCloseBoxOnlyHideTheWindow()
    {
        QFETCH(QString, how);
        // QPointer becomes null when its object is deleted, which lets the checks below tell a
        // hidden window from a destroyed one. The window has no parent, so the test deletes it
        // itself at the end.
        QPointer<THelpdialog> help = new THelpdialog(prefs);
        help->showHelp();
        QVERIFY(QTest::qWaitForWindowActive(help));
        if (how == "OK") QTest::mouseClick(help->OKBtn, Qt::LeftButton);
        // The key is sent to the window, not to the button, so the window has to act on it itself.
        if (how == "Enter") QTest::keyClick(help, Qt::Key_Return);
        if (how == "close box") help->close();
        QVERIFY(help);
        QVERIFY(help->isHidden());
        help->showHelp();   // and comes back as the same window
        QVERIFY(help->isVisible());
        delete help;
    }

    // Escape hides it like OK: a player who cannot see the button expects it of any dialog.
    void escapeHidesTheWindow()
    {
        THelpdialog help(prefs);
        help.showHelp();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        QTest::keyClick(&help, Qt::Key_Escape);
        QVERIFY(help.isHidden());
        help.showHelp();
        QVERIFY(help.isVisible());
    }
};

// Supplies a main() that creates the QApplication, which must exist before any widget. The moc
// include below it brings in the meta-object code for a Q_OBJECT class defined in a .cpp file;
// without it the program would not link.
QTEST_MAIN(HelpdialogTest)
#include "helpdialog_test.moc"
