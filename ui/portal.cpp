// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "portal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace chromaquiz {

namespace {

const QString gnomeinterface = QStringLiteral("org.gnome.desktop.interface");
const QString gnomeaccessibility = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString portalservice = QStringLiteral("org.freedesktop.portal.Desktop");

// Long enough for a portal that runs to answer, short enough that one that hangs costs a
// player little.
constexpr int answertime = 500; // ms

std::optional<double> size(const QVariant &value)
{
    bool number = false;
    const double size = value.toDouble(&number);
    if (!number || !std::isfinite(size) || size <= 0) {
        return std::nullopt;
    }
    return size;
}

// The size that ends a Pango font description such as "Cantarell 11".
std::optional<double> fontsize(const QVariant &description)
{
    static const QRegularExpression last(QStringLiteral(R"(\s(\S+)$)"));
    const QRegularExpressionMatch match = last.match(description.toString());
    return match.hasMatch() ? size(match.captured(1)) : std::nullopt;
}

// Whether a portal runs. One that does not is not started for the game: the bus would wait
// for it, and it would start file systems and backends of its own for a game that asks once.
bool portalruns(const QDBusConnection &bus)
{
    const QDBusConnectionInterface *names = bus.interface();
    return names != nullptr && names->isServiceRegistered(portalservice);
}

} // namespace

DesktopSettings desktopsettings(const PortalValues &values)
{
    const QVariantMap gnome = values.value(gnomeinterface);
    const QVariantMap freedesktop = values.value(appearance);
    DesktopSettings settings;
    settings.textscaling = size(gnome.value(QStringLiteral("text-scaling-factor")));
    settings.fontpoints = fontsize(gnome.value(QStringLiteral("font-name")));
    // 1 is "prefer dark", 2 "prefer light", 0 no preference.
    settings.dark = freedesktop.value(QStringLiteral("color-scheme")).toUInt() == 1;
    // 1 is "higher contrast"; older portals give GNOME's own key alone.
    settings.highcontrast = freedesktop.value(QStringLiteral("contrast")).toUInt() == 1 ||
                            values.value(gnomeaccessibility).value(QStringLiteral("high-contrast")).toBool();
    return settings;
}

PortalValues portalvalues()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !portalruns(bus)) {
        return {};
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(portalservice, QStringLiteral("/org/freedesktop/portal/desktop"),
                                       QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("ReadAll"));
    // Every version of the interface has ReadAll: one call for all three namespaces.
    call << QStringList{gnomeinterface, gnomeaccessibility, appearance};
    const QDBusMessage reply = bus.call(call, QDBus::Block, answertime);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty() ||
        reply.signature() != QStringLiteral("a{sa{sv}}")) {
        return {};
    }
    PortalValues values;
    reply.arguments().constFirst().value<QDBusArgument>() >> values;
    return values;
}

} // namespace chromaquiz
