// SPDX-License-Identifier: GPL-3.0-or-later
// The "New High Score!" name entry: one field, one OK button, no way to decline the entry.
#include "gyrellhigh.h"

#include "modal.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <algorithm>
#include <functional>

#include "codepage.h"
#include "gamefont.h"
#include "prefsdata.h"
#include "textonbase.h"

namespace gyrell {

namespace {

// Refuses, as it is typed or pasted, any text with a character the stored name cannot hold, rather than
// letting it turn into "?" at the save.
class Namevalidator : public QValidator {
public:
    Namevalidator(std::function<void()> refused, QObject* parent) : QValidator(parent), refused_(std::move(refused)) {}

    State validate(QString& input, int&) const override
    {
        for (const char32_t c : input.toUcs4()) {
            if (!Nameholds(c)) {
                refused_();
                return Invalid;
            }
        }
        return Acceptable;
    }

private:
    std::function<void()> refused_;
};

}  // namespace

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
    Label1->setBuddy(Nameentry);

    Button1 = new QPushButton("OK", this);
    Button1->setGeometry(0, 40, 377, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TNewhigh::Button1Click);

    setTabOrder(Nameentry, Button1);
    // Made last, so that it stands after the button in the focus chain.
    Namehint = new QLabel(Refusedhint, this);
    Namehint->setTextFormat(Qt::PlainText);
    Namehint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int hintLeft = Label1->width() + 4;
    Namehint->setGeometry(hintLeft, 0, 377 - hintLeft, 13);
    Namehint->hide();
    Nameentry->setValidator(new Namevalidator([this] { Namehint->show(); }, Nameentry));
    connect(Nameentry, &QLineEdit::textEdited, Namehint, &QWidget::hide);

    Label1->setObjectName("Label1");
    Nameentry->setObjectName("Nameentry");
    Button1->setObjectName("Button1");
    Namehint->setObjectName("Namehint");
    setObjectName("Newhigh");
    keepTextOnBaseReadable(*this);
}

std::optional<QString> TNewhigh::ask()
{
    confirmed_.reset();
    execModal(*this);
    return confirmed_;
}

void TNewhigh::setEntry(std::int32_t score, int place)
{
    setAccessibleDescription(QStringLiteral("Your score of %1 takes place %2 of %3 in the high scores.")
                                 .arg(score)
                                 .arg(place)
                                 .arg(Highscoreplaces));
}

void TNewhigh::Button1Click()
{
    confirmed_ = Nameentry->text();
    accept();
}

void TNewhigh::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Namehint->hide();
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
