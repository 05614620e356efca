// SPDX-License-Identifier: GPL-3.0-or-later
// The "New High Score!" name entry: one field, one OK button, no way to decline the entry.
#include "gyrellhigh.h"

#include "modal.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "gamefont.h"

namespace gyrell {

TNewhigh::TNewhigh(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("New High Score!");
    setFont(windowFont());
    setFixedSize(378, 67);
    move(200, 108);

    Label1 = new QLabel("Enter your name:", this);
    Label1->setTextFormat(Qt::PlainText);
    // The label sizes itself to its text, so the colon is not cut off in a wider font.
    Label1->setGeometry(0, 0, std::max(80, Label1->sizeHint().width()), 13);

    Nameentry = new QLineEdit(this);
    Nameentry->setGeometry(0, 16, 377, 21);
    Nameentry->setMaxLength(Namelimit);

    Button1 = new QPushButton("OK", this);
    Button1->setGeometry(0, 40, 377, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TNewhigh::Button1Click);

    setTabOrder(Nameentry, Button1);
    Label1->setObjectName("Label1");
    Nameentry->setObjectName("Nameentry");
    Button1->setObjectName("Button1");
    setObjectName("Newhigh");
}

std::optional<QString> TNewhigh::ask()
{
    confirmed_.reset();
    execModal(*this);
    return confirmed_;
}

void TNewhigh::Button1Click()
{
    confirmed_ = Nameentry->text();
    accept();
}

void TNewhigh::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The last name stands selected, so Enter keeps it and typing replaces it.
    Nameentry->setFocus(Qt::ActiveWindowFocusReason);
    Nameentry->selectAll();
}

void TNewhigh::keyPressEvent(QKeyEvent* event)
{
    // Without a Cancel button Escape does nothing; only OK and the close box end the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace gyrell
