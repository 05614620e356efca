// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences dialog: starting level, sound, music, training mode and game style.
#include "gyrellprefs.h"

#include <QCheckBox>
#include <QFrame>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <array>
#include <utility>

#include "gamefont.h"
#include "growtofit.h"
#include "modal.h"
#include "placement.h"
#include "radiogroup.h"
#include "textonbase.h"

namespace gyrell {

namespace {

// Copies a preferences record into a modal form and back. Each showing pulls the record into the
// controls through Loadcurrent; edits then live in the controls alone until OKBtnClick writes them
// to the same record, while CancelBtnClick writes nothing. The captions are set apart from the
// widgets, in retranslate, so a language change can renew them in place. The starting level is
// stored as a level number but shown as an item index, and this table links the two: its order
// must match the items of Startinglevel.
constexpr std::array<std::int32_t, 3> Startlevels{1, 5, 10};

// Searches the table for the stored level: 5 gives item 1, while 7 is not listed and gives -1,
// which Loadcurrent takes as "leave the selection alone".
int levelItem(std::int32_t startlevel)
{
    for (std::size_t i = 0; i < Startlevels.size(); ++i)
        if (Startlevels[i] == startlevel) return static_cast<int>(i);
    return -1;
}

QCheckBox* checkBox(const QString& text, const QRect& geometry, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setGeometry(geometry);
    return box;
}

QPushButton* button(const QString& text, const QRect& geometry, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    return button;
}

}  // namespace

TPreferencesdialog::TPreferencesdialog(Prefsdata& prefs, QWidget* parent) : QDialog(parent), prefs_(prefs)
{
    setFont(windowFont());
    setFixedSize(359, 245);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 345, 137);

    // The empty strings only fix the number of items, one for each entry of Startlevels;
    // retranslate fills in the captions.
    Startinglevel = new Radiogroup({}, {{}, {}, {}}, this);
    Startinglevel->setGeometry(16, 16, 161, 121);
    // Gives Loadcurrent a selection to fall back on at the first showing if the stored level is
    // not in the table.
    Startinglevel->setItemIndex(0);

    Soundon = checkBox({}, {184, 32, 161, 17}, this);
    Musicon = checkBox({}, {184, 72, 161, 17}, this);
    Trainingmode = checkBox({}, {184, 112, 161, 17}, this);

    Gamestyleselect = new Radiogroup({}, {{}, {}}, this);
    Gamestyleselect->setGeometry(8, 152, 345, 57);
    if (!crispWindowFont()) {
        // The smoothed font of a scaled screen is a few pixels wider; narrower spaces keep the long
        // captions whole.
        QFont font = windowFont();
        font.setWordSpacing(-0.5);
        for (int i = 0; i < Gamestyleselect->count(); ++i) Gamestyleselect->item(i)->setFont(font);
    }
    Gamestyleselect->setItemIndex(0);

    OKBtn = button({}, {8, 216, 169, 25}, this);
    OKBtn->setDefault(true);
    CancelBtn = button({}, {184, 216, 169, 25}, this);
    connect(OKBtn, &QPushButton::clicked, this, &TPreferencesdialog::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TPreferencesdialog::CancelBtnClick);

    const std::pair<QWidget*, const char*> names[] = {
        {Bevel1, "Bevel1"},   {Startinglevel, "Startinglevel"}, {Soundon, "Soundon"},
        {Musicon, "Musicon"}, {Trainingmode, "Trainingmode"},   {Gamestyleselect, "Gamestyleselect"},
        {OKBtn, "OKBtn"},     {CancelBtn, "CancelBtn"}};
    for (const auto& [widget, name] : names) widget->setObjectName(name);
    setObjectName("Preferencesdialog");

    // Each radio group lets Tab stop at one item only, so with Level 5 selected Tab goes from
    // Cancel to Level 5 and then to Sound.
    QWidget* order[] = {OKBtn,        CancelBtn,
                        Startinglevel->item(0), Startinglevel->item(1), Startinglevel->item(2),
                        Soundon,      Trainingmode, Musicon,
                        Gamestyleselect->item(0), Gamestyleselect->item(1)};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    OKBtn->setFocus();
    // Must follow the creation of all controls, since it uses each of them.
    retranslate();
    // Looks up the check boxes and radio buttons among the existing children, so it too comes
    // after their creation.
    keepTextOnBaseReadable(*this);
}

void TPreferencesdialog::retranslate()
{
    setWindowTitle(tr("Preferences"));
    Startinglevel->setTitle(tr("Starting level"));
    Startinglevel->item(0)->setText(tr("Level 1"));
    Startinglevel->item(1)->setText(tr("Level 5"));
    Startinglevel->item(2)->setText(tr("Level 10"));
    Soundon->setText(tr("Sound"));
    Musicon->setText(tr("Music"));
    Trainingmode->setText(tr("Training mode"));
    Gamestyleselect->setTitle(tr("Game style"));
    Gamestyleselect->item(0)->setText(tr("Arcade (Timer active, fired block changes the blocks it hits)"));
    Gamestyleselect->item(1)->setText(tr("Strategy (Timer inactive, fired block changes all blocks in its path)"));
    OKBtn->setText(tr("OK"));
    CancelBtn->setText(tr("Cancel"));
    growToFit(*this);
}

void TPreferencesdialog::changeEvent(QEvent* event)
{
    // Changing the font in the constructor also arrives here, before the controls exist; the test
    // for the event type keeps retranslate from running then.
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

void TPreferencesdialog::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, such as a restore after minimising, and
    // leave the window where the user put it.
    if (!event->spontaneous()) centreOnScreen(*this);
    Loadcurrent();
    QDialog::showEvent(event);
}

void TPreferencesdialog::Loadcurrent()
{
    // A starting level the dialog cannot show keeps whatever item was selected before.
    if (const int item = levelItem(prefs_.Startlevel); item >= 0) Startinglevel->setItemIndex(item);
    Trainingmode->setChecked(prefs_.Training != 0);
    Soundon->setChecked(prefs_.Sound != 0);
    Musicon->setChecked(prefs_.Music != 0);
    // A style of 2 or more shows as Strategy, a negative one as no selection.
    Gamestyleselect->setItemIndex(prefs_.Style >= 1 ? 1 : prefs_.Style);
}

bool TPreferencesdialog::confirmTraining()
{
    // The text is declared under this class's translation context, which is how tr finds it.
    QMessageBox box(QMessageBox::Information, windowTitle(), tr(Text::Trainingquestion),
                    QMessageBox::Yes | QMessageBox::No, this);
    return execModal(box) == QMessageBox::Yes;
}

// Answering No to the training question only stores training as off; the other settings are still
// saved and the dialog still closes.
void TPreferencesdialog::OKBtnClick()
{
    prefs_.Sound = Soundon->isChecked() ? 1 : 0;
    prefs_.Music = Musicon->isChecked() ? 1 : 0;
    // Asked at every OK while ticked, even when training mode was already on.
    prefs_.Training = Trainingmode->isChecked() && confirmTraining() ? 1 : 0;
    // No selection is stored as -1, and a style of 2 or more, shown as Strategy, comes back as 1.
    prefs_.Style = Gamestyleselect->itemIndex();
    if (const int item = Startinglevel->itemIndex(); item >= 0)
        prefs_.Startlevel = Startlevels[static_cast<std::size_t>(item)];
    accept();
}

void TPreferencesdialog::CancelBtnClick() { reject(); }

}  // namespace gyrell
