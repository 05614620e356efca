// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences dialog on its own: layout, tab order, how the record shows in the controls and back.
#include <QCheckBox>
#include <QFrame>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include "gamefont.h"
#include "gyrellprefs.h"
#include "modaldriver.h"
#include "radiogroup.h"

using namespace gyrell;
using testing::onNextModal;

namespace {

// Clicks the given button on the next message box and, if asked is not null, adds one to it. The
// counter stays untouched when no box opens, which is how a test proves that the question did not
// come. The caller keeps the returned timer until OK has been handled.
std::unique_ptr<QTimer> answerTraining(QMessageBox::StandardButton answer, int* asked = nullptr)
{
    return onNextModal<QMessageBox>([answer, asked](QMessageBox& box) {
        if (asked) ++*asked;
        box.button(answer)->click();
    });
}

}  // namespace

// The tests share one record and each builds its own dialog over it. Values travel from the record
// to the controls when the dialog is shown, and back only in OKBtnClick, so a test usually changes
// prefs after building the dialog and before show(). Where the way of leaving matters, the dialog
// runs through exec() with an onNextModal handler; otherwise it is shown without blocking and
// OKBtnClick is called directly.
class PrefsdialogTest : public QObject {
    Q_OBJECT

    Prefsdata prefs{};

private slots:
    // Qt Test calls init before each test function and again before each data row, so no change to
    // the record carries over to the next case.
    void init() { Defaultprefs(prefs); }

    void everyControlSitsAtItsPlaceWithItsCaption_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        // The first column is the control's object name, by which the test finds it. The bevel is
        // neither a button nor a group, so its caption is expected to be empty.
        QTest::newRow("Bevel1") << "Bevel1" << QRect(8, 8, 345, 137) << "";
        QTest::newRow("Startinglevel") << "Startinglevel" << QRect(16, 16, 161, 121) << "Starting level";
        QTest::newRow("Soundon") << "Soundon" << QRect(184, 32, 161, 17) << "Sound";
        QTest::newRow("Musicon") << "Musicon" << QRect(184, 72, 161, 17) << "Music";
        QTest::newRow("Trainingmode") << "Trainingmode" << QRect(184, 112, 161, 17) << "Training mode";
        QTest::newRow("Gamestyleselect") << "Gamestyleselect" << QRect(8, 152, 345, 57) << "Game style";
        QTest::newRow("OKBtn") << "OKBtn" << QRect(8, 216, 169, 25) << "OK";
        QTest::newRow("CancelBtn") << "CancelBtn" << QRect(184, 216, 169, 25) << "Cancel";
    }
    void everyControlSitsAtItsPlaceWithItsCaption()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        TPreferencesdialog dialog(prefs);
        auto* control = dialog.findChild<QWidget*>(name);
        // findChild gives null for an unknown name; the check stops the row there and prints the
        // name before the pointer is used.
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->geometry(), geometry);
        // Stays null for the bevel, and a null QString compares equal to the empty caption in its
        // row.
        QString shown;
        if (auto* button = qobject_cast<QAbstractButton*>(control)) shown = button->text();
        if (auto* group = qobject_cast<QGroupBox*>(control)) shown = group->title();
        QCOMPARE(shown, caption);
    }

    void theDialogIsAFixedPreferencesWindowWithOkAsDefaultAndBothGroupsOnTheirFirstItem()
    {
        TPreferencesdialog dialog(prefs);
        QCOMPARE(dialog.windowTitle(), QString("Preferences"));
        QCOMPARE(dialog.size(), QSize(359, 245));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.font().family(), gameFont().family());
        QCOMPARE(dialog.font().pixelSize(), 11);
        QVERIFY(dialog.OKBtn->isDefault());
        QVERIFY(!dialog.CancelBtn->isDefault());
        QCOMPARE(dialog.Bevel1->frameShadow(), QFrame::Sunken);

        const QStringList levels{"Level 1", "Level 5", "Level 10"};
        QCOMPARE(dialog.Startinglevel->count(), 3);
        for (int i = 0; i < 3; ++i) QCOMPARE(dialog.Startinglevel->item(i)->text(), levels[i]);
        QCOMPARE(dialog.Gamestyleselect->count(), 2);
        QCOMPARE(dialog.Gamestyleselect->item(0)->text(),
                 QString("Arcade (Timer active, fired block changes the blocks it hits)"));
        QCOMPARE(dialog.Gamestyleselect->item(1)->text(),
                 QString("Strategy (Timer inactive, fired block changes all blocks in its path)"));
        // Checked before the first show(), so these selections come from building the dialog and
        // not from copying the record.
        QCOMPARE(dialog.Startinglevel->itemIndex(), 0);
        QCOMPARE(dialog.Gamestyleselect->itemIndex(), 0);
        // The long style captions are shown whole.
        dialog.show();
        for (int i = 0; i < 2; ++i) {
            QRadioButton* item = dialog.Gamestyleselect->item(i);
            // The room an item needs is its round indicator, the gap after it and the text in its
            // own font. With an indicator of 16 pixels, a gap of 6 and a text of 300, the item
            // would have to be at least 322 wide.
            const int needed = item->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, item) +
                               item->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, item) +
                               item->fontMetrics().horizontalAdvance(item->text());
            QVERIFY(needed <= item->width());
            // An item may be wide enough and still run past the group's edge, where it would be
            // cut off, so its right end is checked as well.
            QVERIFY(item->geometry().right() < dialog.Gamestyleselect->width());
        }
    }

    // Each radio group is one stop, on its selected item.
    void tabGoesFromTheButtonsToTheLevelsSoundTrainingMusicAndStyle()
    {
        // Both values select the second item of their group, so a Tab order that always entered a
        // group at its first item would fail.
        prefs.Startlevel = 5;
        prefs.Style = 1;
        TPreferencesdialog dialog(prefs);
        dialog.show();
        const QList<QWidget*> expected{dialog.OKBtn,   dialog.CancelBtn,    dialog.Startinglevel->item(1),
                                       dialog.Soundon, dialog.Trainingmode, dialog.Musicon,
                                       dialog.Gamestyleselect->item(1)};
        QList<QWidget*> chain;
        // Follows the focus chain from OK and keeps only what Tab stops at, so an unselected radio
        // button that accepted Tab would turn up as an extra entry. The chain is a ring and OK
        // itself accepts Tab, so the loop ends even if stops are missing; OK would then appear
        // twice and the comparison fail.
        for (QWidget* w = dialog.OKBtn; chain.size() < expected.size(); w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus) chain.append(w);
        QCOMPARE(chain, expected);
    }

    // Tab lands on the selected item, so Space there changes nothing; the arrows move the selection round
    // the group; a group with nothing selected is entered at its first item.
    void theKeyboardEntersARadioGroupAtItsSelectionAndArrowsMoveIt()
    {
        // Level 5 selects the middle item, which leaves room to move both ways, and style -1 gives
        // a group with no selection.
        prefs.Startlevel = 5;
        prefs.Style = -1;
        TPreferencesdialog dialog(prefs);
        dialog.show();
        // Keys sent to a window reach its focus widget, which needs the window to be active.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWindow* window = dialog.windowHandle();
        dialog.OKBtn->setFocus();
        // Sends the key to the window rather than to a chosen widget, so that Tab and the arrows
        // go through the normal focus handling, and returns the widget that has the focus
        // afterwards.
        const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(window, key, modifiers);
            return QApplication::focusWidget();
        };
        // The first Tab only goes from OK to Cancel; the second enters the level group.
        press(Qt::Key_Tab);
        QCOMPARE(press(Qt::Key_Tab), dialog.Startinglevel->item(1));
        press(Qt::Key_Space);
        QCOMPARE(dialog.Startinglevel->itemIndex(), 1);
        QCOMPARE(press(Qt::Key_Down), dialog.Startinglevel->item(2));
        QCOMPARE(dialog.Startinglevel->itemIndex(), 2);
        QCOMPARE(press(Qt::Key_Right), dialog.Startinglevel->item(0));   // round to the first
        QCOMPARE(press(Qt::Key_Up), dialog.Startinglevel->item(2));
        QCOMPARE(press(Qt::Key_Left), dialog.Startinglevel->item(1));
        QCOMPARE(dialog.Startinglevel->itemIndex(), 1);
        // A single Tab leaves the group from its middle item, and Shift+Tab comes back to that
        // same item, not to the last one.
        QCOMPARE(press(Qt::Key_Tab), dialog.Soundon);
        QCOMPARE(press(Qt::Key_Backtab, Qt::ShiftModifier), dialog.Startinglevel->item(1));

        // From the middle level these three go to Sound, Training mode and Music, so the fourth
        // one enters the style group.
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(press(Qt::Key_Tab), dialog.Gamestyleselect->item(0));
        // Receiving the focus must not select the item: the index stays -1 until Space is pressed.
        QCOMPARE(dialog.Gamestyleselect->itemIndex(), -1);
        press(Qt::Key_Space);
        QCOMPARE(dialog.Gamestyleselect->itemIndex(), 0);
        QCOMPARE(press(Qt::Key_Down), dialog.Gamestyleselect->item(1));
        QCOMPARE(dialog.Gamestyleselect->itemIndex(), 1);
    }

    // Values a hand-edited file can hold: a level the dialog cannot show keeps the previous item,
    // a style above 1 shows as Strategy and a negative one as no selection.
    void eachShowingCopiesTheRecordIntoTheControls_data()
    {
        QTest::addColumn<int>("startlevel");
        QTest::addColumn<int>("style");
        // One number holds three bytes, training highest and music lowest: 0x000100 is sound
        // alone, and 0x02ff07 is training 2, sound 0xff and music 7.
        QTest::addColumn<int>("flags");   // training, sound, music bytes
        QTest::addColumn<int>("levelItem");
        QTest::addColumn<int>("styleItem");
        QTest::newRow("level 1, arcade") << 1 << 0 << 0x000000 << 0 << 0;
        QTest::newRow("level 5, strategic") << 5 << 1 << 0x010101 << 1 << 1;
        QTest::newRow("level 10") << 10 << 0 << 0x000100 << 2 << 0;
        // No item stands for 7, so the group keeps the first item it was built with.
        QTest::newRow("level 7 at the first showing") << 7 << 0 << 0 << 0 << 0;
        QTest::newRow("style 2") << 1 << 2 << 0 << 0 << 1;
        QTest::newRow("style -1") << 1 << -1 << 0 << 0 << -1;
        QTest::newRow("flag bytes other than 1") << 1 << 0 << 0x02ff07 << 0 << 0;
    }
    void eachShowingCopiesTheRecordIntoTheControls()
    {
        QFETCH(int, startlevel);
        QFETCH(int, style);
        QFETCH(int, flags);
        QFETCH(int, levelItem);
        QFETCH(int, styleItem);
        // Built before the record is changed, so the controls can only be right if show() copies
        // the values.
        TPreferencesdialog dialog(prefs);
        prefs.Startlevel = startlevel;
        prefs.Style = style;
        prefs.Training = static_cast<std::uint8_t>(flags >> 16);
        // The cast keeps the low eight bits: 0x02ff07 shifted by 8 is 0x02ff, which leaves 0xff.
        prefs.Sound = static_cast<std::uint8_t>(flags >> 8);
        prefs.Music = static_cast<std::uint8_t>(flags);
        dialog.show();
        QCOMPARE(dialog.Startinglevel->itemIndex(), levelItem);
        QCOMPARE(dialog.Gamestyleselect->itemIndex(), styleItem);
        // Any byte other than 0 shows as ticked, so training 2 is on.
        QCOMPARE(dialog.Trainingmode->isChecked(), prefs.Training != 0);
        QCOMPARE(dialog.Soundon->isChecked(), prefs.Sound != 0);
        QCOMPARE(dialog.Musicon->isChecked(), prefs.Music != 0);
    }

    void aLevelTheDialogCannotShowKeepsTheItemOfTheLastShowing()
    {
        TPreferencesdialog dialog(prefs);
        prefs.Startlevel = 10;
        dialog.show();
        // Without hiding it first, the second show() would do nothing on a visible dialog and the
        // record would not be read again.
        dialog.hide();
        prefs.Startlevel = 7;
        dialog.show();
        // Level 10 selected item 2 at the first showing and 7 has no item of its own, so 2 stays.
        QCOMPARE(dialog.Startinglevel->itemIndex(), 2);
    }

    void okCopiesTheControlsIntoTheRecord()
    {
        TPreferencesdialog dialog(prefs);
        // 7 shows as ticked; after the untick OK must store a plain 0.
        prefs.Sound = 7;
        dialog.show();
        dialog.Soundon->setChecked(false);
        dialog.Musicon->setChecked(true);
        dialog.Startinglevel->setItemIndex(2);
        dialog.Gamestyleselect->setItemIndex(1);
        dialog.OKBtnClick();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(prefs.Sound, 0);
        QCOMPARE(prefs.Music, 1);
        QCOMPARE(prefs.Training, 0);
        // The group holds indexes, the record holds levels: items 0, 1 and 2 stand for 1, 5 and
        // 10.
        QCOMPARE(prefs.Startlevel, 10);
        QCOMPARE(prefs.Style, 1);
    }

    void okWithoutASelectionStoresStyleMinusOneAndKeepsTheLevel()
    {
        TPreferencesdialog dialog(prefs);
        prefs.Startlevel = 7;
        // Any negative style shows as no selection, so the -3 does not survive an OK: it comes
        // back as -1.
        prefs.Style = -3;
        dialog.show();
        // Level 7 leaves the first item selected, and OK would store that as level 1. Only with
        // the selection cleared is there no level to store, so the 7 stays.
        dialog.Startinglevel->setItemIndex(-1);
        dialog.OKBtnClick();
        QCOMPARE(prefs.Style, -1);
        QCOMPARE(prefs.Startlevel, 7);
    }

    // The question comes at every OK while the box is ticked, even when training mode was on already.
    void trainingModeIsOnlyStoredAfterAYesToTheQuestion_data()
    {
        // before and after are the Training byte, questions is how often the box must appear. In
        // the last row the answer plays no part, since an unticked box asks nothing.
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("after");
        QTest::newRow("ticked, Yes") << 0 << true << true << 1 << 1;
        QTest::newRow("ticked, No") << 0 << true << false << 1 << 0;
        QTest::newRow("already on, Yes") << 1 << true << true << 1 << 1;
        QTest::newRow("already on, No") << 1 << true << false << 1 << 0;
        QTest::newRow("unticked") << 1 << false << true << 0 << 0;
    }
    void trainingModeIsOnlyStoredAfterAYesToTheQuestion()
    {
        QFETCH(int, before);
        QFETCH(bool, ticked);
        QFETCH(bool, yes);
        QFETCH(int, questions);
        QFETCH(int, after);
        TPreferencesdialog dialog(prefs);
        prefs.Training = static_cast<std::uint8_t>(before);
        dialog.show();
        dialog.Trainingmode->setChecked(ticked);
        // Declared ahead of the timer, whose handler holds its address, so the counter is
        // destroyed after the timer.
        int asked = 0;
        auto answer = answerTraining(yes ? QMessageBox::Yes : QMessageBox::No, &asked);
        // Returns only after the question, if there is one, has been answered, so the counter and
        // the record can be read right after it.
        dialog.OKBtnClick();
        QCOMPARE(asked, questions);
        QCOMPARE(int(prefs.Training), after);
        // A No turns only training mode off; the dialog still closes as accepted.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void theTrainingQuestionIsAnInformationBoxWithYesAndNo()
    {
        TPreferencesdialog dialog(prefs);
        dialog.show();
        dialog.Trainingmode->setChecked(true);
        QString text;
        // Starts at a value the real box must not have, so the check on the icon also fails if no
        // box opened.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        auto watch = onNextModal<QMessageBox>([&](QMessageBox& box) {
            text = box.text();
            icon = box.icon();
            buttons = box.standardButtons();
            // The box has to be ended here, or OKBtnClick would not return; what was read from it
            // above is compared afterwards.
            box.button(QMessageBox::No)->click();
        });
        dialog.OKBtnClick();
        QCOMPARE(text, QString("In training mode, the timer does not run and the block limit does not apply, but you "
                               "do not score any points.  Are you sure you want to enable it?"));
        QCOMPARE(icon, QMessageBox::Information);
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
    }

    // Cancel, Escape and the close box abandon the changes; the next showing shows the record again.
    void leavingWithoutOkLeavesTheRecordAndTheNextShowingShowsIt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close box") << "close box";
    }
    void leavingWithoutOkLeavesTheRecordAndTheNextShowingShowsIt()
    {
        QFETCH(QString, how);
        TPreferencesdialog dialog(prefs);
        // A copy of the whole record, so that a change to any of its bytes is noticed and not just
        // one to the settings touched below.
        const Prefsdata before = prefs;
        // Every control is moved away from its default before leaving, so each one that wrongly
        // reached the record, or was not reset later, is caught.
        auto watch = onNextModal<TPreferencesdialog>([how](TPreferencesdialog& open) {
            open.Soundon->setChecked(true);
            open.Musicon->setChecked(true);
            open.Trainingmode->setChecked(true);
            open.Startinglevel->setItemIndex(2);
            open.Gamestyleselect->setItemIndex(1);
            if (how == "Cancel") QTest::mouseClick(open.CancelBtn, Qt::LeftButton);
            if (how == "Escape") QTest::keyClick(&open, Qt::Key_Escape);
            if (how == "close box") open.close();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(std::memcmp(&before, &prefs, Prefsdatasize) == 0);

        // The controls were left at the abandoned values, with item 2 for the level and item 1 for
        // the style, so the defaults below appear only if this showing reads the record again.
        dialog.show();
        QVERIFY(!dialog.Soundon->isChecked());
        QVERIFY(!dialog.Musicon->isChecked());
        QVERIFY(!dialog.Trainingmode->isChecked());
        QCOMPARE(dialog.Startinglevel->itemIndex(), 0);
        QCOMPARE(dialog.Gamestyleselect->itemIndex(), 0);
    }

    void enterPressesOk()
    {
        TPreferencesdialog dialog(prefs);
        auto watch = onNextModal<TPreferencesdialog>([](TPreferencesdialog& open) {
            open.Musicon->setChecked(true);
            // Sent to the dialog itself and not to a button, so it is the default button that must
            // respond.
            QTest::keyClick(&open, Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // Accepted alone would not show that the controls were copied; the ticked Music box
        // arriving in the record does.
        QCOMPARE(prefs.Music, 1);
    }
};

QTEST_MAIN(PrefsdialogTest)
#include "prefsdialog_test.moc"
