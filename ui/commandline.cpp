// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "commandline.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <string_view>

namespace chromaquiz {

namespace {

constexpr auto usage = "Usage: chromaquiz [--help | --version]\n";

constexpr auto help = "Find the hidden code of three coloured pegs in ten checks.\n"
                      "\n"
                      "Options:\n"
                      "  -h, --help     print this help and exit\n"
                      "      --version  print the version and exit\n"
                      "\n"
                      "Without an option the game opens its window, where F1 shows how to play and\n"
                      "Ctrl+Q or Alt+X leaves; see chromaquiz(6) for every key.\n";

// Status 2 for a command line the program does not take, as the shells' own tools do.
constexpr int statusRefused = 2;

// C streams rather than iostreams: the game never needs the latter's start-up work.
void refuse(std::string_view arg, bool option)
{
    const std::string problem = option ? "unknown option '" : "unexpected argument '";
    std::fputs(("chromaquiz: " + problem + std::string(arg) + "'\n").c_str(), stderr);
    std::fputs(usage, stderr);
}

} // namespace

std::optional<int> answercommandline(std::span<char *const> args)
{
    bool wantsHelp = false;
    bool wantsVersion = false;
    bool options = true;
    for (const std::string_view arg : args.subspan(1)) {
        if (options && arg == "--") {
            // The usual end of the options: whatever follows is an argument.
            options = false;
        } else if (options && (arg == "-h" || arg == "--help")) {
            wantsHelp = true;
        } else if (options && arg == "--version") {
            wantsVersion = true;
        } else {
            // "-" alone names no option: by custom it stands for a file.
            refuse(arg, options && arg.size() > 1 && arg.starts_with('-'));
            return statusRefused;
        }
    }
    if (wantsHelp) {
        std::fputs(usage, stdout);
        std::fputs(help, stdout);
        return 0;
    }
    if (wantsVersion) {
        std::fputs("chromaquiz " CHROMAQUIZ_VERSION "\n", stdout);
        return 0;
    }
    return std::nullopt;
}

namespace {

constexpr std::array displaynames{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"};

// The one opening under way, for the handler, which Qt calls without one; the toolkit's
// threads may log while it opens.
DisplayOpening *opening = nullptr;
QtMessageHandler passon = nullptr;
std::mutex openingmutex;

// Any text on one line, whatever it holds.
std::string oneline(std::string text)
{
    std::ranges::replace_if(
        text, [](char c) { return c == '\n' || c == '\r'; }, '?');
    return text;
}

// The variables the toolkit chose its display by, those that are set and not empty, as
// NAME=value.
std::string displaytried()
{
    std::string tried;
    for (const char *name : displaynames) {
        if (!qEnvironmentVariableIsEmpty(name)) {
            tried += (tried.empty() ? "" : " ") + std::string(name) + '=' + oneline(qgetenv(name).toStdString());
        }
    }
    return tried;
}

// The platforms Qt has, as its fatal message lists them when none of those it tried could
// start; nothing when the message is about something else.
std::optional<QStringList> platformsqthas(const QString &fatal)
{
    const QString marker = QStringLiteral("Available platform plugins are: ");
    const qsizetype at = fatal.indexOf(marker);
    if (at < 0) {
        return std::nullopt;
    }
    QString list = fatal.mid(at + marker.size()).section(u'\n', 0, 0).trimmed();
    if (list.endsWith(u'.')) {
        list.chop(1);
    }
    return list.split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

// The platforms asked for by name, without their options.
QStringList platformsnamed()
{
    QStringList named = qEnvironmentVariable("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts);
    for (QString &name : named) {
        name = name.section(u':', 0, 0);
    }
    return named;
}

// Why the toolkit could not start, from the fatal message it gave up with: a platform asked
// for that Qt does not have, a display or compositor it could not reach, or else Qt's words.
std::string startfailure(const QString &fatal)
{
    const std::optional<QStringList> has = platformsqthas(fatal);
    if (!has) {
        return fatal.simplified().toStdString();
    }
    const QStringList named = platformsnamed();
    QStringList missing;
    std::ranges::copy_if(named, std::back_inserter(missing), [&](const QString &name) { return !has->contains(name); });
    std::string cause;
    if (!missing.isEmpty()) {
        cause = oneline(("no platform plugin \"" + missing.join(QStringLiteral("\", \"")) + "\" (Qt has " +
                         has->join(QStringLiteral(", ")) + ')')
                            .toStdString());
    }
    if (missing.size() < named.size() || named.isEmpty()) {
        cause += (cause.empty() ? "" : "; ") + std::string("no display could be opened with ") + displaytried();
    }
    return cause;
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
    std::vector<Held> replay;
    {
        const std::scoped_lock lock(openingmutex);
        if (opening != this) {
            return;
        }
        qInstallMessageHandler(passon);
        opening = nullptr;
        replay.swap(held);
    }
    // Outside the lock: the handler passed to may log, or wait on a thread that does.
    for (const Held &message : replay) {
        const QMessageLogContext context(message.file.empty() ? nullptr : message.file.c_str(), message.line,
                                         message.function.empty() ? nullptr : message.function.c_str(),
                                         message.category.c_str());
        passon(message.type, context, message.message);
    }
}

void DisplayOpening::hold(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    std::unique_lock lock(openingmutex);
    if (type == QtFatalMsg) {
        // The toolkit gives up on its platform only this way, and aborts once the handler
        // returns: so the handler does not return. Nothing is open yet that needs closing.
        std::fputs(("chromaquiz: cannot open a window: " + startfailure(message) + '\n').c_str(), stderr);
        std::_Exit(1);
    }
    if (opening == nullptr) {
        // Logged on another thread just as the toolkit had opened.
        const QtMessageHandler handler = passon;
        lock.unlock();
        handler(type, context, message);
        return;
    }
    const auto text = [](const char *value) {
        return value != nullptr ? std::string(value) : std::string();
    };
    opening->held.push_back(
        {type, text(context.file), context.line, text(context.function), text(context.category), message});
}

} // namespace chromaquiz
