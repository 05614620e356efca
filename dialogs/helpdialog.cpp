// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: fixed texts, of which the three about the style follow the style in force.
#include "helpdialog.h"

#include "placement.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWindow>
#include <utility>

#include "gamefont.h"
#include "growtofit.h"
#include "pictures.h"

namespace gyrell {

namespace {

QLabel* label(const QString& text, const QRect& geometry, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(geometry);
    return label;
}

QFrame* raisedFrame(const QRect& geometry, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setGeometry(geometry);
    return frame;
}

}  // namespace

THelpdialog::THelpdialog(const Prefsdata& prefs, QWidget* parent) : QDialog(parent), prefs_(prefs)
{
    // Narrower spaces let the opening paragraph fit its four lines in the bundled font: one pixel less in
    // the crisp font, three quarters of one in the smoothed font of a scaled screen.
    QFont font = windowFont();
    font.setWordSpacing(crispWindowFont() ? -1.0 : -0.75);
    setFont(font);
    setFixedSize(647, 262);

    Bevel1 = raisedFrame({8, 8, 337, 161}, this);
    Credits1 = label({}, {16, 16, 88, 20}, this);
    Credits1->setWordWrap(false);
    Credits1->setFont(windowFont(16, true));
    Image1 = new QLabel(this);
    Image1->setGeometry(16, 40, 320, 60);
    Image1->setScaledContents(true);
    // Drawn for the screen's pixel ratio, so that it lies one to one on the screen's pixels.
    const qreal ratio = devicePixelRatioF();
    QPixmap picture = QPixmap::fromImage(helpPicture(Scale(ratio)));
    picture.setDevicePixelRatio(ratio);
    Image1->setPixmap(picture);
    Label5 = label({}, {16, 105, 320, 39}, this);
    Warranty = label({}, {8, 176, 337, 39}, this);

    OKBtn = new QPushButton(this);
    OKBtn->setGeometry(8, 216, 337, 41);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &THelpdialog::OKBtnClick);

    Bevel2 = raisedFrame({352, 8, 289, 249}, this);
    Label1 = label({}, {360, 16, 273, 52}, this);
    Label2 = label({}, {360, 72, 264, 39}, this);
    Arcade1 = label({}, {360, 112, 271, 26}, this);
    Arcade2 = label({}, {360, 144, 267, 39}, this);
    Arcade3 = label({}, {360, 184, 271, 65}, this);
    Strategic1 = label({}, {360, 112, 262, 26}, this);
    Strategic2 = label({}, {360, 144, 255, 26}, this);
    Strategic3 = label({}, {360, 184, 268, 26}, this);
    retranslate();

    // Named as in the form, so that tests and the end-to-end run can find each control.
    const std::pair<QWidget*, const char*> names[] = {
        {Bevel1, "Bevel1"},         {Credits1, "Credits1"},     {Image1, "Image1"},         {Label5, "Label5"},
        {Warranty, "Warranty"},     {OKBtn, "OKBtn"},           {Bevel2, "Bevel2"},         {Label1, "Label1"},
        {Label2, "Label2"},         {Arcade1, "Arcade1"},       {Arcade2, "Arcade2"},       {Arcade3, "Arcade3"},
        {Strategic1, "Strategic1"}, {Strategic2, "Strategic2"}, {Strategic3, "Strategic3"}};
    for (const auto& [widget, name] : names) widget->setObjectName(name);
    setObjectName("Helpdialog");

    OKBtn->setFocus();
    FormActivate();
    // Followed at the window-system level: a modeless dialog shares the widget-level activation of its
    // parent, so switching between the main window and this one sends the widgets no activation event.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (focused && focused == windowHandle()) FormActivate();
    });
}

void THelpdialog::retranslate()
{
    setWindowTitle(tr("About"));
    //: The game's name as the title of its credits.
    Credits1->setText(tr("The Gyrell"));
    Label5->setText(tr(Text::Credits));
    Warranty->setText(tr(Text::Warranty));
    OKBtn->setText(tr("OK"));
    Label1->setText(tr(Text::Helpobject));
    Label2->setText(tr(Text::Helpcatch));
    Arcade1->setText(tr(Text::Arcadetimer));
    Arcade2->setText(tr(Text::Arcadeblocks));
    Arcade3->setText(tr(Text::Arcadelevel));
    Strategic1->setText(tr(Text::Strategicrows));
    Strategic2->setText(tr(Text::Strategicblocks));
    Strategic3->setText(tr(Text::Strategiclevel));
    growToFit(*this);
}

void THelpdialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

void THelpdialog::showHelp()
{
    if (!isVisible()) centreOnScreen(*this);
    show();
    raise();
    activateWindow();
}

void THelpdialog::FormActivate()
{
    const bool arcade = prefs_.Style == 0;
    for (QLabel* text : {Arcade1, Arcade2, Arcade3}) text->setVisible(arcade);
    for (QLabel* text : {Strategic1, Strategic2, Strategic3}) text->setVisible(!arcade);
}

void THelpdialog::OKBtnClick() { hide(); }

}  // namespace gyrell
