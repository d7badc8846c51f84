// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "commandline.h"

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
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

// As much of an outside text as a line of the program's shows: past it, "…".
constexpr std::size_t shownlength = 200;

// The length of the UTF-8 sequence that a byte leads, by its high bits; 1 for one that
// leads none, which then stands alone.
std::size_t sequencelength(unsigned char lead)
{
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// Whether a character would steer the terminal or the line rather than be read: controls,
// line and paragraph separators, and the marks that reorder the text around them.
bool steers(char32_t character)
{
    switch (QChar::direction(character)) {
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        break;
    }
    const QChar::Category category = QChar::category(character);
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

// A character or byte by its number in hexadecimal, after the escape that says which.
std::string escaped(const char *escape, char32_t value, int digits)
{
    return (QLatin1String(escape) + QString::number(value, 16).rightJustified(digits, u'0')).toStdString();
}

// How one character of an outside text, or a byte that is none, is shown.
std::string showncharacter(std::string_view piece)
{
    if (!QByteArrayView(piece).isValidUtf8()) {
        return escaped("\\x", static_cast<unsigned char>(piece.front()), 2);
    }
    const char32_t character = QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())).toUcs4().front();
    switch (character) {
    case U'\\':
        return "\\\\";
    case U'\n':
        return "\\n";
    case U'\r':
        return "\\r";
    case U'\t':
        return "\\t";
    default:
        break;
    }
    if (!steers(character)) {
        return std::string(piece);
    }
    return character < 0x80 ? escaped("\\x", character, 2) : escaped("\\u", character, 4);
}

// C streams rather than iostreams: the game never needs the latter's start-up work.
void refuse(std::string_view arg, bool option)
{
    const std::string problem = option ? "unknown option '" : "unexpected argument '";
    std::fputs(("chromaquiz: " + problem + shown(arg) + "'\n").c_str(), stderr);
    std::fputs(usage, stderr);
}

// Prints an answer: 0 once it is written whole, else 1 with the reason, as the shells'
// own tools say it, so that `chromaquiz --version >/dev/full` does not pass for success.
int answer(std::initializer_list<const char *> texts)
{
    errno = 0;
    for (const char *text : texts) {
        std::fputs(text, stdout);
    }
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return 0;
    }
    const std::string reason = errno != 0 ? std::string(": ") + std::strerror(errno) : std::string();
    std::fputs(("chromaquiz: write error" + reason + '\n').c_str(), stderr);
    return 1;
}

} // namespace

std::string shown(std::string_view text)
{
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        if (characters == shownlength) {
            return shown + "\u2026";
        }
        std::string_view piece = text.substr(at, sequencelength(static_cast<unsigned char>(text[at])));
        if (!QByteArrayView(piece).isValidUtf8()) {
            piece = piece.substr(0, 1);
        }
        shown += showncharacter(piece);
        at += piece.size();
    }
    return shown;
}

void openclosedstandardstreams()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        // open() takes the lowest number free, and those below are open by now.
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) {
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open() is the C interface.
            open("/dev/null", O_RDONLY);
        }
    }
}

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
        return answer({usage, help});
    }
    if (wantsVersion) {
        return answer({"chromaquiz " CHROMAQUIZ_VERSION "\n"});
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

// The variables the toolkit chose its display by, those that are set and not empty, as
// NAME=value.
std::string displaytried()
{
    std::string tried;
    for (const char *name : displaynames) {
        if (!qEnvironmentVariableIsEmpty(name)) {
            tried += (tried.empty() ? "" : " ") + std::string(name) + '=' + shown(qgetenv(name).toStdString());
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
        return shown(fatal.simplified().toStdString());
    }
    const QStringList named = platformsnamed();
    QStringList missing;
    std::ranges::copy_if(named, std::back_inserter(missing), [&](const QString &name) { return !has->contains(name); });
    std::string cause;
    if (!missing.isEmpty()) {
        const auto names = [](const QStringList &list, const char *between) {
            std::string joined;
            for (const QString &name : list) {
                joined += (joined.empty() ? "" : between) + shown(name.toStdString());
            }
            return joined;
        };
        cause = "no platform plugin \"" + names(missing, "\", \"") + "\" (Qt has " + names(*has, ", ") + ')';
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
