// SPDX-License-Identifier: GPL-3.0-or-later
// The program: one application, one main window, the start-up and the event loop until the quit.
#include <QApplication>
#include <exception>
#include <new>
#include <memory>
#include <thread>

#include <fontconfig/fontconfig.h>

#include "a11ystart.h"
#include "appstyle.h"
#include "commandline.h"
#include "gyrellform.h"
#include "languages.h"
#include "messages.h"
#include "sessionend.h"
#include "soundboard.h"
#include "viewsettings.h"

int main(int argc, char** argv)
{
    // Chosen before anything is said, --help too; the desktop's language unless the View menu chose one.
    gyrell::translations().use(gyrell::chooseLanguage(gyrell::loadViewsettings().language));
    if (const auto status = gyrell::handleCommandLine(argc, argv)) return *status;
    // Fontconfig reads its configuration and the system's font caches (some 5 ms) the first time the window
    // needs a font; read here on a thread of its own, that happens while Qt connects to the display.
    // FcInit keeps the first configuration loaded, whoever loads it.
    std::thread fontconfig([] { FcInit(); });
    // The game sends a few small rectangles every 16 ms. Through X11 shared memory each send costs a
    // completion round trip with the server; over the socket it does not, and the game needs a third less CPU.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    // On a Wayland desktop that offers X11 too, the game plays through X11 unless the player chose: there it
    // has the compositor's own title bar and exact placement, and costs about half the CPU. Natively, every
    // commit of the playfield's surface brings a buffer release that wakes Qt's two Wayland event threads
    // and then the main thread again.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    fontconfig.join();
    gyrell::translations().install();
    QApplication::setApplicationName(QStringLiteral("gyrell"));
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.gyrell.Gyrell"));
    QApplication::setStyle(new gyrell::Appstyle);
    // The title is the main window's caption; a display name would also be appended to every dialog's title.
    // Before the first widget, which starts Qt's accessibility bridge.
    gyrell::startAccessibilityUnblocked();

    std::unique_ptr<gyrell::TGyrellform> Gyrellform;
    try {
        Gyrellform = std::make_unique<gyrell::TGyrellform>();
    } catch (const std::bad_alloc&) {
        // Whatever stops the creation ends the program the same way, with a box rather than an abort.
        gyrell::showError(nullptr, QCoreApplication::translate("Main", "Out of memory"));
        return 1;
    } catch (const std::exception& error) {
        // Without its sounds the main window cannot be created, and the program ends without one.
        gyrell::showError(nullptr, QString::fromStdString(error.what()));
        return 1;
    }
    QObject::connect(Gyrellform.get(), &gyrell::TGyrellform::quitDone, &app, [] { QCoreApplication::exit(0); });
    Gyrellform->Startoperations();
    gyrell::Sessionend sessionend(*Gyrellform);
    Gyrellform->createDialogs();
    Gyrellform->showCentred();
    return sessionend.finish(app.exec());
}
