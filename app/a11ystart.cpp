// SPDX-License-Identifier: GPL-3.0-or-later
// An accessibility registry that hangs, kept from freezing the start of the game.
#include "a11ystart.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QVariant>
#include <QtGlobal>

namespace gyrell {

namespace {

// A registry answers in milliseconds; one that takes longer than this is taken for hung.
constexpr int Registrywait = 1500;
constexpr const char* Alwayson = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";

}  // namespace

void startAccessibilityUnblocked()
{
    if (qEnvironmentVariableIsSet(Alwayson) || qEnvironmentVariableIsSet("AT_SPI_BUS_ADDRESS")) return;
    // Only these platforms start the bridge, and with it the session bus.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland"))) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus"))) return;
    // The read Qt's bridge begins with, made here with a short wait.
    QDBusMessage read =
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    read << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    const QDBusMessage answer = bus.call(read, QDBus::Block, Registrywait);
    if (answer.type() != QDBusMessage::ErrorMessage ||
        answer.errorName() != QLatin1String("org.freedesktop.DBus.Error.NoReply"))
        return;
    // Taken as on, the state is not read: the bridge only asks the registry for its bus, without waiting,
    // and stays off unless an answer comes. Qt reads the variable once, when the bridge starts, here.
    qputenv(Alwayson, "1");
    QAccessible::isActive();
    qunsetenv(Alwayson);
}

}  // namespace gyrell
