// SPDX-License-Identifier: GPL-3.0-or-later
// The modeless "About" window: credits on the left, the rules of the current style on the right.
#pragma once

#include <QCoreApplication>
#include <QDialog>

#include "prefsdata.h"

class QFrame;
class QLabel;
class QPushButton;

namespace gyrell {

namespace Text {
inline constexpr const char* Warranty =
    QT_TRANSLATE_NOOP("gyrell::THelpdialog",
                      "No Warrenty is stated or implied for this product.  We are not responsible in any way for any damages "
                      "incurred to you or your computer while using it.");
inline constexpr const char* Helpobject =
    QT_TRANSLATE_NOOP("gyrell::THelpdialog",
                      "The object of this game is to score points by creating rows of three or more blocks of the same colour.  "
                      "You can 'fire' the block shown in the status box by clicking on one of the turquoise squares around the "
                      "edge of the screen.");
inline constexpr const char* Helpcatch =
    QT_TRANSLATE_NOOP("gyrell::THelpdialog",
                      "The catch is that, when a block is hit, it changes colour according to the pattern on the top right side "
                      "of the screen.");
inline constexpr const char* Arcadetimer =
    QT_TRANSLATE_NOOP("gyrell::THelpdialog",
                      "In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose "
                      "points.");
inline constexpr const char* Arcadeblocks =
    QT_TRANSLATE_NOOP("gyrell::THelpdialog",
                      "The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional "
                      "to the number you already have.");
inline constexpr const char* Arcadelevel =
    QT_TRANSLATE_NOOP("gyrell::THelpdialog",
                      "You proceed to the next level by creating a row of the length specified by  the 'blocks to next level' "
                      "display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more "
                      "points, but the timer is faster.");
inline constexpr const char* Strategicrows =
    QT_TRANSLATE_NOOP("gyrell::THelpdialog",
                      "In strategic mode, all blocks in a row are cycled on one when hit.");
inline constexpr const char* Strategicblocks =
    QT_TRANSLATE_NOOP("gyrell::THelpdialog",
                      "You have a limited number of blocks to complete your task, and receive more on the next level.");
inline constexpr const char* Strategiclevel =
    QT_TRANSLATE_NOOP("gyrell::THelpdialog",
                      "You proceed to the next level by reducing the number of blocks on the screen below 8.");
inline constexpr const char* Credits =
    QT_TRANSLATE_NOOP("gyrell::THelpdialog",
                      "Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and "
                      "FluidSynth.");
}  // namespace Text

class THelpdialog : public QDialog {
    Q_OBJECT
public:
    // The style is read from this record each time the window becomes active.
    explicit THelpdialog(const Prefsdata& prefs, QWidget* parent = nullptr);

    // The Help command: shows the one window, or brings it to the front when it is already open.
    void showHelp();

    // Shows the three texts of the current style and hides the other three.
    void FormActivate();
    // Hides the window.
    void OKBtnClick();

    QFrame* Bevel1;
    QLabel* Credits1;
    QLabel* Image1;
    QLabel* Label5;
    QLabel* Warranty;
    QPushButton* OKBtn;
    QFrame* Bevel2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Arcade1;
    QLabel* Arcade2;
    QLabel* Arcade3;
    QLabel* Strategic1;
    QLabel* Strategic2;
    QLabel* Strategic3;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text in the chosen language; English keeps the sizes above.
    void retranslate();
    const Prefsdata& prefs_;
};

}  // namespace gyrell
