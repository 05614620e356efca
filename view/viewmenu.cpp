// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu: the colour symbols, the zoom and the key list, and the view settings that keep them from run
// to run.
#include "viewmenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "languages.h"
#include "keywindow.h"
#include "zoom.h"

namespace gyrell {

Viewmenu::Viewmenu(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

bool Viewmenu::eventFilter(QObject* watched, QEvent* event)
{
    // The window's native handle, and so its screen, exists only once it is shown.
    if (watched == &window_ && event->type() == QEvent::Show && !following_ && window_.windowHandle()) {
        following_ = true;
        followScreen(*window_.windowHandle());
    }
    return QObject::eventFilter(watched, event);
}

void Viewmenu::followScreen(QWindow& window)
{
    const auto watch = [this](QScreen* screen) {
        disconnect(screenWatch_);
        if (screen) screenWatch_ = connect(screen, &QScreen::availableGeometryChanged, this, &Viewmenu::refit);
    };
    watch(window.screen());
    connect(&window, &QWindow::screenChanged, this, [this, watch](QScreen* screen) {
        watch(screen);
        refit();
    });
}

void Viewmenu::refit()
{
    // Unsaved, as at the start: back on the bigger screen, the next run has the player's own zoom again. The
    // whole screen picks its own factor.
    if (window_.isFullScreen() || window_.isMaximized()) return;
    if (fitScreen()) emit zoomChanged(view_.zoomPercent);
}

void Viewmenu::fill(QMenu& menu)
{
    QAction* symbols = symbols_ = menu.addAction(QString());
    symbols->setObjectName(QStringLiteral("Coloursymbols"));
    symbols->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    symbols->setCheckable(true);
    symbols->setChecked(view_.colourSymbols);
    connect(symbols, &QAction::toggled, this, [this](bool on) {
        view_.colourSymbols = on;
        saveViewsettings(view_);
        emit colourSymbolsChanged(on);
    });
    zoom_ = new Zoom(menu, window_, view_.zoomPercent);
    retranslate();
    connect(zoom_, &Zoom::changed, this, [this](int percent) {
        view_.zoomPercent = percent;
        emit zoomChanged(percent);
        saveViewsettings(view_);
    });
}

void Viewmenu::fillLanguages(QMenu& menu)
{
    languages_ = menu.addMenu(QString());
    languages_->setObjectName(QStringLiteral("Language"));
    auto* group = new QActionGroup(languages_);
    const auto item = [this, group](const QString& text, const std::string& code) {
        QAction* action = languages_->addAction(text);
        action->setCheckable(true);
        action->setChecked(view_.language == code);
        action->setObjectName(QStringLiteral("Language_") + (code.empty() ? QStringLiteral("system") : QString::fromStdString(code)));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, code] {
            view_.language = code;
            saveViewsettings(view_);
            emit languageChosen(code);
        });
        return action;
    };
    systemLanguage_ = item(QString(), {});
    languages_->addSeparator();
    for (const Language& language : Languages) item(QString::fromUtf8(language.name), language.code);
    retranslate();
}

void Viewmenu::retranslate()
{
    if (symbols_) symbols_->setText(tr("Colour &symbols"));
    if (zoom_) zoom_->retranslate();
    if (languages_) {
        //: The View menu's submenu of languages.
        languages_->setTitle(tr("&Language"));
        //: The language the desktop is set to.
        systemLanguage_->setText(tr("System default"));
    }
    if (keysItem_) keysItem_->setText(QCoreApplication::translate("Keylist", "&Keys"));
    // The key list is made in the language of its first opening; a new language makes it anew.
    if (keys_) {
        const bool shown = keys_->isVisible();
        keys_->deleteLater();
        keys_ = nullptr;
        if (shown) keysItem_->trigger();
    }
}

void Viewmenu::addKeys(QMenu& menu, const QMenuBar& menus)
{
    menu.addSeparator();
    QAction* keys = keysItem_ = menu.addAction(QCoreApplication::translate("Keylist", "&Keys"));
    keys->setObjectName(QStringLiteral("Keys"));
    connect(keys, &QAction::triggered, this, [this, &menus] {
        // Made at the first opening, when every menu has its items; kept, like the help, once made.
        if (!keys_) keys_ = new Keywindow(menus, &window_);
        keys_->show();
        keys_->raise();
        keys_->activateWindow();
    });
}

bool Viewmenu::fitScreen()
{
    const int largest = zoom_->largestStep();
    if (view_.zoomPercent <= largest) return false;
    view_.zoomPercent = largest;
    zoom_->setPercent(largest);
    return true;
}

void Viewmenu::holdZoom(bool held) { zoom_->setHeld(held); }

}  // namespace gyrell
