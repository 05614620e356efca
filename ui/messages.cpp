// The game's modal message boxes, each opened through the modal helper so the game timer behaves.
#include "messages.h"

#include <QMessageBox>

#include "modal.h"

namespace gyrell {

namespace {

// Boxes are built as objects (not the static helpers) so that they can be placed and so that every one
// goes through execModal.
int run(QMessageBox::Icon icon, QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
        const QPoint* topLeft = nullptr)
{
    QMessageBox box(icon, QString::fromLatin1(Apptitle), text, buttons, parent);
    if (topLeft) box.move(*topLeft);
    return execModal(box);
}

}  // namespace

void showInformation(QWidget* parent, const QString& text)
{
    run(QMessageBox::Information, parent, text, QMessageBox::Ok);
}

void showInformationAt(QWidget* parent, const QString& text, QPoint topLeft)
{
    run(QMessageBox::Information, parent, text, QMessageBox::Ok, &topLeft);
}

bool askYesNo(QWidget* parent, const QString& text)
{
    return run(QMessageBox::Question, parent, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void showError(QWidget* parent, const QString& text)
{
    run(QMessageBox::Critical, parent, text, QMessageBox::Ok);
}

}  // namespace gyrell
