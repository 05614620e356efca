// The preferences dialog, and Prefsclick, which closes the running game when a setting that shapes it changed.
#pragma once

#include <QDialog>
#include <functional>

#include "prefsdata.h"

class QCheckBox;
class QFrame;
class QPushButton;

namespace gyrell {

class Game;
class Radiogroup;

namespace Text {
inline constexpr const char* Trainingquestion =
    "In training mode, the timer does not run and the block limit does not apply, but you do not score any "
    "points.  Are you sure you want to enable it?";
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

private:
    bool confirmTraining();

    Prefsdata& prefs_;
};

// The "Preferences" menu command: the dialog runs modally while the game ticks on behind it. When the
// training byte, the style or the starting level changed, the score goes to the table of the style it
// was played in and a new game starts. checkprefs applies the sound and music switches afterwards.
void Prefsclick(TPreferencesdialog& dialog, Game& game, const std::function<void()>& checkprefs);

}  // namespace gyrell
