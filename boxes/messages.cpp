// SPDX-License-Identifier: GPL-3.0-or-later
// The game's modal message boxes, each opened through the modal helper so the game timer behaves.
#include "messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "modal.h"

namespace gyrell {

namespace {

// Qt's own words on the boxes' buttons and in the name field's menu, also in the game's catalogues: Debian ships
// no Qt catalogue for some of the game's languages, and where it does, the game's says the same.
[[maybe_unused]] constexpr const char* Qtwords[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),     QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),  QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),       QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),       QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),
    QT_TRANSLATE_NOOP("QLineEdit", "Delete"),      QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
};

// Room in a title bar besides the caption: the window icon and the close, minimize and maximize buttons.
constexpr int Titlebarbuttons = 130;

// A box sizes itself to its text, so a short text ("Disk full") left the caption cut to "...". A strut
// across the whole grid keeps the box as wide as its caption needs.
void fitCaption(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + Titlebarbuttons;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// Boxes are built as objects (not the static helpers) so that they can be placed and so that every one
// goes through execModal.
int run(QMessageBox::Icon icon, QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
        const QPoint* topLeft = nullptr)
{
    QMessageBox box(icon, QCoreApplication::translate("Boxes", Apptitle), text, buttons, parent);
    fitCaption(box);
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
