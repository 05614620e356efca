// SPDX-License-Identifier: GPL-3.0-or-later
// The name entry shown when a score earns a place in a high-score table.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gyrell {

class TNewhigh : public QDialog {
    Q_OBJECT
public:
    // The field's limit in UTF-16 units, as Qt counts them; the slot's 120 bytes of UTF-8 bound it too.
    static constexpr int Namelimit = 100;

    explicit TNewhigh(QWidget* parent = nullptr);

    // Shows the dialog modally. Returns the name confirmed with OK, or nothing when the dialog was
    // closed otherwise; the field keeps its text for the next time either way.
    std::optional<QString> ask();
    // What the entry is for, told to assistive technologies only: the picture shows the panel behind it.
    void setEntry(std::int32_t score, int place);

    // Takes the field's text as the confirmed name and closes the dialog.
    void Button1Click();

    // Shown beside Label1 when a character was refused.
    static constexpr const char* Refusedhint = QT_TRANSLATE_NOOP("gyrell::TNewhigh", "That character cannot be kept in a name.");

    QLabel* Label1;
    QLineEdit* Nameentry;
    QPushButton* Button1;
    QLabel* Namehint;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void retranslate();
    std::int32_t score_ = 0;
    int place_ = 0;
    std::optional<QString> confirmed_;
};

}  // namespace gyrell
