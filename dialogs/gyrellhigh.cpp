// SPDX-License-Identifier: GPL-3.0-or-later
// The "New High Score!" name entry: one field, one OK button, no way to decline the entry.
#include "gyrellhigh.h"

#include "modal.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>
#include <functional>

#include "codepage.h"
#include "gamefont.h"
#include "say.h"
#include "prefsdata.h"
#include "textonbase.h"

namespace gyrell {

namespace {

// Refuses, as it is typed or pasted, any text with a control character, which the name would keep raw and
// the panel draw as a box. It also keeps the name within the field's characters and the record's slot,
// counted in UTF-8 bytes: what is inserted is cut at the last whole character that fits, so that a letter
// with its accents, an emoji or any UTF-8 sequence is kept whole or not at all.
class Namevalidator : public QValidator {
public:
    Namevalidator(std::function<void()> refused, QObject* parent) : QValidator(parent), refused_(std::move(refused)) {}

    State validate(QString& input, int& pos) const override
    {
        for (qsizetype i = 0; i < input.size(); ++i) {
            char32_t c = input[i].unicode();
            if (input[i].isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate())
                c = QChar::surrogateToUcs4(input[i], input[i + 1]), ++i;
            if (!Nametakes(c)) {
                refused_();
                return Invalid;
            }
        }
        if (!fits(input)) pos = int(fitInserted(input));
        accepted_ = input;
        return Acceptable;
    }

private:
    static qsizetype bytes(const QString& s) { return s.toUtf8().size(); }
    static bool fits(const QString& s) { return s.size() <= TNewhigh::Namelimit && bytes(s) <= qsizetype(Namecapacity); }

    // The longest run of whole characters from the start of `s` within the budgets.
    static qsizetype wholeCharactersWithin(const QString& s, qsizetype units, qsizetype budget)
    {
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, s);
        qsizetype kept = 0;
        for (qsizetype next; (next = characters.toNextBoundary()) != -1; kept = next) {
            const QString piece = s.mid(kept, next - kept);
            units -= piece.size();
            budget -= bytes(piece);
            if (units < 0 || budget < 0) break;
        }
        return kept;
    }

    // What changed against the text last taken is what was inserted; only that is cut. Returns where the
    // cursor goes: after what was kept of it.
    qsizetype fitInserted(QString& input) const
    {
        qsizetype from = 0;
        const qsizetype shorter = std::min(accepted_.size(), input.size());
        while (from < shorter && accepted_[from] == input[from]) ++from;
        qsizetype tail = 0;
        while (tail < shorter - from && accepted_[accepted_.size() - 1 - tail] == input[input.size() - 1 - tail]) ++tail;
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, input);
        characters.setPosition(from);
        if (!characters.isAtBoundary()) from = std::max<qsizetype>(0, characters.toPreviousBoundary());
        qsizetype to = input.size() - tail;
        characters.setPosition(to);
        if (!characters.isAtBoundary()) to = characters.toNextBoundary();
        const QString kept = input.left(from) + input.mid(to);
        const QString inserted = input.mid(from, to - from);
        if (fits(kept)) {
            const qsizetype room = wholeCharactersWithin(inserted, TNewhigh::Namelimit - kept.size(),
                                                         qsizetype(Namecapacity) - bytes(kept));
            input = input.left(from) + inserted.left(room) + input.mid(to);
            return from + room;
        }
        input = input.left(wholeCharactersWithin(input, TNewhigh::Namelimit, qsizetype(Namecapacity)));
        return input.size();
    }

    std::function<void()> refused_;
    mutable QString accepted_;
};

}  // namespace

TNewhigh::TNewhigh(QWidget* parent) : QDialog(parent)
{
    setFont(windowFont());
    setFixedSize(378, 67);
    move(200, 108);

    Label1 = new QLabel(this);
    Label1->setTextFormat(Qt::PlainText);

    Nameentry = new QLineEdit(this);
    Nameentry->setGeometry(0, 16, 377, 21);
    Label1->setBuddy(Nameentry);

    Button1 = new QPushButton(this);
    Button1->setGeometry(0, 40, 377, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TNewhigh::Button1Click);

    setTabOrder(Nameentry, Button1);
    // Made last, so that it stands after the button in the focus chain.
    Namehint = new QLabel(this);
    Namehint->setTextFormat(Qt::PlainText);
    Namehint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Namehint->hide();
    retranslate();
    Nameentry->setValidator(new Namevalidator([this] { Namehint->show(); }, Nameentry));
    connect(Nameentry, &QLineEdit::textEdited, Namehint, &QWidget::hide);

    Label1->setObjectName("Label1");
    Nameentry->setObjectName("Nameentry");
    Button1->setObjectName("Button1");
    Namehint->setObjectName("Namehint");
    setObjectName("Newhigh");
    keepTextOnBaseReadable(*this);
}

void TNewhigh::retranslate()
{
    setWindowTitle(tr("New High Score!"));
    Label1->setText(tr("Enter your name:"));
    // The label sizes itself to its text, so the colon is not cut off in a wider font.
    Label1->setGeometry(0, 0, std::max(80, Label1->sizeHint().width()), 13);
    Button1->setText(tr("OK"));
    Namehint->setText(tr(Refusedhint));
    // A language whose caption and hint need more than English's 377 pixels widens the dialog.
    const int hintLeft = Label1->width() + 4;
    const int width = translating() ? std::max(377, hintLeft + Namehint->sizeHint().width()) : 377;
    Namehint->setGeometry(hintLeft, 0, width - hintLeft, 13);
    Nameentry->setGeometry(0, 16, width, 21);
    Button1->setGeometry(0, 40, width, 25);
    setFixedSize(width + 1, 67);
    if (place_ > 0) setEntry(score_, place_);
}

void TNewhigh::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

std::optional<QString> TNewhigh::ask()
{
    confirmed_.reset();
    execModal(*this);
    return confirmed_;
}

void TNewhigh::setEntry(std::int32_t score, int place)
{
    score_ = score;
    place_ = place;
    setAccessibleDescription(tr("Your score of %1 takes place %2 of %3 in the high scores.")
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
