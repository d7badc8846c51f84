// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "display.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace chromaquiz {

namespace {

constexpr std::array displaynames{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"};

// The one opening under way, for the handler, which Qt calls without one; the toolkit's
// threads may log while it opens.
DisplayOpening *opening = nullptr;
QtMessageHandler passon = nullptr;
std::mutex openingmutex;

// The variables the toolkit chose its display by, those that are set, as NAME=value: on
// one line, whatever they hold.
std::string displaytried()
{
    std::string tried;
    for (const char *name : displaynames) {
        if (!qEnvironmentVariableIsEmpty(name)) {
            std::string value = qgetenv(name).toStdString();
            std::ranges::replace_if(
                value, [](char c) { return c == '\n' || c == '\r'; }, '?');
            tried += (tried.empty() ? "" : " ") + std::string(name) + '=' + value;
        }
    }
    return tried;
}

} // namespace

bool displayavailable()
{
    return std::ranges::any_of(displaynames, [](const char *name) { return !qEnvironmentVariableIsEmpty(name); });
}

DisplayOpening::DisplayOpening()
{
    const std::scoped_lock lock(openingmutex);
    opening = this;
    passon = qInstallMessageHandler(hold);
}

DisplayOpening::~DisplayOpening()
{
    opened();
}

void DisplayOpening::opened()
{
    const std::scoped_lock lock(openingmutex);
    if (opening != this) {
        return;
    }
    qInstallMessageHandler(passon);
    opening = nullptr;
    for (const Held &message : held) {
        const QMessageLogContext context(message.file.empty() ? nullptr : message.file.c_str(), message.line,
                                         message.function.empty() ? nullptr : message.function.c_str(),
                                         message.category.c_str());
        passon(message.type, context, message.message);
    }
    held.clear();
}

void DisplayOpening::hold(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const std::scoped_lock lock(openingmutex);
    if (type == QtFatalMsg) {
        // The toolkit gives up on its platform only this way, and aborts once the handler
        // returns: so the handler does not return. Nothing is open yet that needs closing.
        std::fputs(
            ("chromaquiz: cannot open a window: no display could be opened with " + displaytried() + '\n').c_str(),
            stderr);
        std::_Exit(1);
    }
    if (opening == nullptr) {
        // Logged on another thread just as the toolkit had opened.
        passon(type, context, message);
        return;
    }
    const auto text = [](const char *value) {
        return value != nullptr ? std::string(value) : std::string();
    };
    opening->held.push_back(
        {type, text(context.file), context.line, text(context.function), text(context.category), message});
}

} // namespace chromaquiz
