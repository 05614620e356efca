// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences dialog: starting level, sound, music, training mode and game style.
#pragma once

#include <QCoreApplication>
#include <QDialog>

#include "prefsdata.h"

class QCheckBox;
class QFrame;
class QPushButton;

namespace gyrell {

class Radiogroup;

namespace Text {
inline constexpr const char* Trainingquestion =
    QT_TRANSLATE_NOOP("gyrell::TPreferencesdialog",
                      "In training mode, the timer does not run and the block limit does not apply, but you do "
                      "not score any points.  Are you sure you want to enable it?");
}

class TPreferencesdialog : public QDialog {
    Q_OBJECT
public:
    // The dialog edits this record directly; it must outlive the dialog.
    explicit TPreferencesdialog(Prefsdata& prefs, QWidget* parent = nullptr);

    Prefsdata& prefs() { return prefs_; }

    // Copies the record into the controls; runs at every showing.
    void Loadcurrent();
    // Copies the controls into the record (asking about training mode), then ends the dialog with OK.
    void OKBtnClick();
    // Ends the dialog, leaving the record as it was.
    void CancelBtnClick();

    QFrame* Bevel1;
    Radiogroup* Startinglevel;
    QCheckBox* Soundon;
    QCheckBox* Musicon;
    QCheckBox* Trainingmode;
    Radiogroup* Gamestyleselect;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Every text in the chosen language; English keeps the sizes above.
    void retranslate();
    bool confirmTraining();

    Prefsdata& prefs_;
};

}  // namespace gyrell
