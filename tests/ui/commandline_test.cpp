// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
// The built program run as a user runs it. Its command line is answered with no display
// in its environment: anything that reached the toolkit would end in the no-display
// message instead of the expected answer.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <iterator>

namespace {

const QStringList displayvariables{"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"};

QProcessEnvironment withoutdisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : displayvariables) {
        environment.remove(name);
    }
    // The toolkit also picks its platform by the kind of session.
    environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
    return environment;
}

// Sets each NAME=VALUE or unsets each -NAME, then runs the command; values and arguments are
// printf formats, so that a row can hold bytes that are no text, which QProcess cannot pass.
// The x keeps a format that starts with a dash from reading as one of printf's options.
constexpr auto launcher = R"sh(decode() { value=$(printf "x$1"); value=${value#x}; }
while [ "$1" != -- ]; do
    case $1 in
    -*) unset "${1#-}" ;;
    *) decode "${1#*=}"; export "${1%%=*}=$value" ;;
    esac
    shift
done
shift
for a; do decode "$a"; set -- "$@" "$value"; shift; done
exec "$@")sh";

struct Outcome {
    QProcess::ExitStatus exit;
    int status;
    QByteArray output;
    QByteArray errors;
};

Outcome run(const QStringList &command, const QStringList &variables = {},
            const QProcessEnvironment &environment = withoutdisplay())
{
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral("sh"), QStringList{"-c", launcher, "sh"} + variables + QStringList{"--"} + command);
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
    }
    return {program.exitStatus(), program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

const QByteArray usage = "Usage: chromaquiz [--help | --version]\n";
const QByteArray nodisplay = "chromaquiz: cannot open a window: no display\n";

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    static void answers_data();
    static void answers();
    static void help_data();
    static void help();
    static void aStartWithNoWindowSaysWhyInOneLine_data();
    static void aStartWithNoWindowSaysWhyInOneLine();
    static void strangeSurroundingsStillGiveAGame_data();
    static void strangeSurroundingsStillGiveAGame();
    static void hostileStartsEndWithTheirStatusAndOneLine_data();
    static void hostileStartsEndWithTheirStatusAndOneLine();
    static void theGameKeepsTheToolkitsThreadPoolToOneThread();
    static void anyScaleAskedGivesAWindowThatFitsTheScreen_data();
    static void anyScaleAskedGivesAWindowThatFitsTheScreen();
};

void CommandLineTest::answers_data()
{
    QTest::addColumn<QStringList>("arguments"); // printf formats
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("errors");

    QTest::newRow("version printed alone")
        << QStringList{"--version"} << 0 << QByteArray("chromaquiz " CHROMAQUIZ_VERSION "\n") << QByteArray();
    QTest::newRow("unknown option refused with usage")
        << QStringList{"--bogus"} << 2 << QByteArray() << "chromaquiz: unknown option '--bogus'\n" + usage;
    QTest::newRow("stray argument refused with usage")
        << QStringList{"guess.txt"} << 2 << QByteArray() << "chromaquiz: unexpected argument 'guess.txt'\n" + usage;
    QTest::newRow("toolkit option refused, not passed on") << QStringList{"-platform", "offscreen"} << 2 << QByteArray()
                                                           << "chromaquiz: unknown option '-platform'\n" + usage;
    QTest::newRow("bad option after a good one still refused")
        << QStringList{"--help", "-x"} << 2 << QByteArray() << "chromaquiz: unknown option '-x'\n" + usage;
    QTest::newRow("no display: one line, no abort") << QStringList{} << 1 << QByteArray() << nodisplay;
    QTest::newRow("-- alone ends the options and the game starts")
        << QStringList{"--"} << 1 << QByteArray() << nodisplay;
    QTest::newRow("an option after -- is an argument")
        << QStringList{"--", "--help"} << 2 << QByteArray() << "chromaquiz: unexpected argument '--help'\n" + usage;
    QTest::newRow("- alone is an argument, not an option")
        << QStringList{"-"} << 2 << QByteArray() << "chromaquiz: unexpected argument '-'\n" + usage;
    QTest::newRow("an argument that is not UTF-8 is named with its stray byte escaped")
        << QStringList{"gu\\377ss"} << 2 << QByteArray() << "chromaquiz: unexpected argument 'gu\\xffss'\n" + usage;
    const QByteArray longest(100000, 'x');
    QTest::newRow("a very long argument is named cut")
        << QStringList{QString::fromLatin1(longest)} << 2 << QByteArray()
        << "chromaquiz: unexpected argument '" + longest.left(200) + "\u2026'\n" + usage;
    QTest::newRow("a very long option is named cut")
        << QStringList{QString::fromLatin1("--" + longest)} << 2 << QByteArray()
        << "chromaquiz: unknown option '--" + longest.left(198) + "\u2026'\n" + usage;
    QTest::newRow("an empty argument is refused")
        << QStringList{""} << 2 << QByteArray() << "chromaquiz: unexpected argument ''\n" + usage;
}

void CommandLineTest::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, errors);

    const Outcome outcome = run(QStringList{CHROMAQUIZ_PROGRAM} + arguments);
    QCOMPARE(outcome.exit, QProcess::NormalExit);
    QCOMPARE(outcome.errors, errors);
    QCOMPARE(outcome.output, output);
    QCOMPARE(outcome.status, status);
}

void CommandLineTest::help_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("long form") << QStringList{"--help"};
    QTest::newRow("short form") << QStringList{"-h"};
    QTest::newRow("help wins over version") << QStringList{"--version", "--help"};
    QTest::newRow("help before --") << QStringList{"--help", "--"};
}

void CommandLineTest::help()
{
    QFETCH(QStringList, arguments);

    const Outcome outcome = run(QStringList{CHROMAQUIZ_PROGRAM} + arguments);
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.errors, QByteArray());
    const QString output = QString::fromUtf8(outcome.output);
    QVERIFY2(output.startsWith(QStringLiteral("Usage: chromaquiz ")), qPrintable(output));
    for (const auto *option : {"  -h, --help ", "      --version ", "Ctrl+Q", "F1"}) {
        QVERIFY2(output.contains(QString::fromLatin1(option)), option);
    }
}

void CommandLineTest::aStartWithNoWindowSaysWhyInOneLine_data()
{
    QTest::addColumn<QStringList>("variables"); // NAME=VALUE
    QTest::addColumn<bool>("withoutplugins");   // the program alone in a folder whose Qt has no plugins
    QTest::addColumn<QString>("errors");        // a pattern of the whole output

    const QString literal = QStringLiteral(R"(\Q%1\E)");
    const auto exactly = [&](const QByteArray &line) {
        return literal.arg(QString::fromLatin1(line));
    };
    const QByteArray tried = "chromaquiz: cannot open a window: no display could be opened with ";
    // Qt lists its platforms itself, and they are whatever this machine has installed.
    const QString lacking =
        literal.arg("chromaquiz: cannot open a window: no platform plugin \"no-such-platform\" (Qt has ") +
        R"((?=[^)]*\bxcb\b)(?=[^)]*\boffscreen\b)[a-z0-9-]+(, [a-z0-9-]+)*\))";
    QTest::newRow("no display variable") << QStringList{} << false << exactly(nodisplay);
    QTest::newRow("DISPLAY set but empty") << QStringList{"DISPLAY="} << false << exactly(nodisplay);
    QTest::newRow("every display variable set but empty")
        << QStringList{"DISPLAY=", "WAYLAND_DISPLAY=", "WAYLAND_SOCKET=", "QT_QPA_PLATFORM="} << false
        << exactly(nodisplay);
    QTest::newRow("stale X display") << QStringList{"DISPLAY=:159"} << false << exactly(tried + "DISPLAY=:159\n");
    QTest::newRow("empty variables beside the display tried are not named")
        << QStringList{"DISPLAY=:159", "WAYLAND_DISPLAY=", "WAYLAND_SOCKET="} << false
        << exactly(tried + "DISPLAY=:159\n");
    QTest::newRow("X platform without a display")
        << QStringList{"QT_QPA_PLATFORM=xcb"} << false << exactly(tried + "QT_QPA_PLATFORM=xcb\n");
    QTest::newRow("Wayland platform, compositor gone")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=gone-compositor"} << false
        << exactly(tried + "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=gone-compositor\n");
    QTest::newRow("Wayland display alone, compositor gone") << QStringList{"WAYLAND_DISPLAY=gone-compositor"} << false
                                                            << exactly(tried + "WAYLAND_DISPLAY=gone-compositor\n");
    QTest::newRow("stale X display with a Wayland session")
        << QStringList{"DISPLAY=:159", "XDG_SESSION_TYPE=wayland"} << false << exactly(tried + "DISPLAY=:159\n");
    QTest::newRow("platform the toolkit lacks, named with those it has")
        << QStringList{"QT_QPA_PLATFORM=no-such-platform"} << false << lacking + "\n";
    QTest::newRow("platform the toolkit lacks, the display beside it not blamed")
        << QStringList{"QT_QPA_PLATFORM=no-such-platform", "DISPLAY=:159"} << false << lacking + "\n";
    QTest::newRow("platform the toolkit lacks before one that finds no display")
        << QStringList{"QT_QPA_PLATFORM=no-such-platform;xcb", "DISPLAY=:159"} << false
        << lacking + exactly("; no display could be opened with QT_QPA_PLATFORM=no-such-platform;xcb DISPLAY=:159\n");
    QTest::newRow("a display name on two lines stays one line")
        << QStringList{"DISPLAY=:159\\nmore"} << false << exactly(tried + "DISPLAY=:159\\nmore\n");
    QTest::newRow("any other fatal message told in the toolkit's own words, on one line")
        << QStringList{"DISPLAY=:159"} << true
        << exactly("chromaquiz: cannot open a window: This application failed to start because ") + "[^\n]*[^\n ]\n";
}

void CommandLineTest::aStartWithNoWindowSaysWhyInOneLine()
{
    QFETCH(QStringList, variables);
    QFETCH(bool, withoutplugins);
    QFETCH(QString, errors);
    if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X159"))) {
        QSKIP("an X server runs on display :159");
    }

    // The Wayland client library prints a line of its own when there is no runtime folder.
    const QTemporaryDir runtime;
    QProcessEnvironment environment = withoutdisplay();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QString program = QStringLiteral(CHROMAQUIZ_PROGRAM);
    const QTemporaryDir alone;
    if (withoutplugins) {
        // Qt looks for its plugins where the configuration beside the program says.
        QVERIFY(QDir(alone.path()).mkdir(QStringLiteral("plugins")));
        QFile configuration(alone.filePath(QStringLiteral("qt.conf")));
        QVERIFY(configuration.open(QIODevice::WriteOnly));
        configuration.write("[Paths]\nPlugins = plugins\n");
        configuration.close();
        program = alone.filePath(QFileInfo(program).fileName());
        QVERIFY(QFile::copy(QStringLiteral(CHROMAQUIZ_PROGRAM), program));
    }
    const Outcome outcome = run({program}, variables, environment);
    QCOMPARE(outcome.exit, QProcess::NormalExit);
    const QString said = QString::fromLocal8Bit(outcome.errors);
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(errors)).match(said).hasMatch(), qPrintable(said));
    QCOMPARE(outcome.output, QByteArray());
    QCOMPARE(outcome.status, 1);
}

void CommandLineTest::strangeSurroundingsStillGiveAGame_data()
{
    QTest::addColumn<QStringList>("variables"); // NAME=VALUE, -NAME to unset
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QByteArray>("toolkitsays"); // part of the toolkit's messages, passed on

    const QString screen = QStringLiteral("1024x768x24");
    const QString nonsense = QStringLiteral("zz_!!@%%%%.nonsense");
    const QString longest(20000, 'd');
    QTest::newRow("nothing strange") << QStringList{} << screen << QByteArray();
    QTest::newRow("LANG nonsense") << QStringList{"LANG=" + nonsense} << screen << QByteArray();
    QTest::newRow("LANGUAGE nonsense") << QStringList{"LANGUAGE=" + nonsense} << screen << QByteArray();
    QTest::newRow("LANG very long") << QStringList{"LANG=" + longest} << screen << QByteArray();
    QTest::newRow("LANGUAGE very long list")
        << QStringList{"LANGUAGE=" + QStringList(4000, "zz").join(':')} << screen << QByteArray();
    QTest::newRow("LANG not UTF-8") << QStringList{"LANG=d\\377_\\376E.UTF-8"} << screen << QByteArray();
    QTest::newRow("LANGUAGE not UTF-8") << QStringList{"LANGUAGE=\\377\\376:en"} << screen << QByteArray();
    QTest::newRow("HOME missing") << QStringList{"-HOME"} << screen << QByteArray();
    QTest::newRow("HOME unwritable") << QStringList{"HOME=/proc/unwritable-home"} << screen << QByteArray();
    QTest::newRow("XDG_RUNTIME_DIR missing") << QStringList{"-XDG_RUNTIME_DIR"} << screen << QByteArray();
    QTest::newRow("XDG_RUNTIME_DIR unwritable") << QStringList{"XDG_RUNTIME_DIR=/proc"} << screen << QByteArray();
    QTest::newRow("no accessibility bus") << QStringList{"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus",
                                                         "-AT_SPI_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"}
                                          << screen << QByteArray();
    QTest::newRow("a platform that fails before one that opens, told as the toolkit tells it")
        << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "WAYLAND_DISPLAY=gone-compositor"} << screen
        << QByteArray("wayland");
    QTest::newRow("screen smaller than the window") << QStringList{} << QStringLiteral("320x200x24") << QByteArray();
}

// The game shows its window in English and leaves by its Exit key with status 0.
void CommandLineTest::strangeSurroundingsStillGiveAGame()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, screen);
    QFETCH(QByteArray, toolkitsays);

    QProcessEnvironment environment = withoutdisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const auto *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        environment.remove(QString::fromLatin1(name));
    }
    const QString support = QStringLiteral(CHROMAQUIZ_SUPPORT);
    const Outcome outcome = run({support + "/with-x-session", "--no-window-manager", "--screen", screen,
                                 support + "/exit-by-keyboard", CHROMAQUIZ_PROGRAM},
                                variables, environment);
    QVERIFY2(
        outcome.exit == QProcess::NormalExit && outcome.status == 0,
        qPrintable(QStringLiteral("status %1: %2").arg(outcome.status).arg(QString::fromLocal8Bit(outcome.errors))));
    // Libraries may speak of anything, the program's name in a path among it; the program's
    // own lines start with its name.
    const QList<QByteArray> lines = outcome.errors.split('\n');
    QVERIFY2(std::ranges::none_of(lines, [](const QByteArray &line) { return line.startsWith("chromaquiz:"); }),
             outcome.errors.constData());
    QVERIFY2(outcome.errors.contains(toolkitsays), outcome.errors.constData());
}

// What the desktop, the shell or a fuzzer may hand the program: arguments and variables
// (printf formats; -NAME unsets), a kdeglobals of the user's (in an XDG_CONFIG_HOME of its
// own when not empty), and the shell's redirections of the program's own descriptors. With
// a display the game runs on an Xvfb of its own and is left by its Exit key; without one it
// answers with no display in its environment. Each gives its status and the program's own
// one line (a pattern of the whole line, none when empty), and no terminal control reaches
// the terminal.
void CommandLineTest::hostileStartsEndWithTheirStatusAndOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QByteArray>("kdeglobals");
    QTest::addColumn<QString>("streams");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line");

    const auto row = [](const char *name, const QStringList &arguments, const QStringList &variables,
                        const char *streams, bool display, int status, const QString &line) {
        QTest::newRow(name) << arguments << variables << QByteArray() << QString::fromLatin1(streams) << display
                            << status << line;
    };
    const auto exactly = [](const QString &line) {
        return QRegularExpression::escape(line);
    };
    const QString nodisplayline = exactly("chromaquiz: cannot open a window: no display");
    const QString tried = "chromaquiz: cannot open a window: no display could be opened with ";
    const QString unexpected = "chromaquiz: unexpected argument ";
    const QString cut = QStringLiteral("\u2026");
    const QString hundredkb(100000, 'x');

    // Output that cannot be written.
    row("--version to a full disk", {"--version"}, {}, "1>/dev/full", false, 1,
        exactly("chromaquiz: write error: No space left on device"));
    row("--help to a full disk", {"--help"}, {}, "1>/dev/full", false, 1,
        exactly("chromaquiz: write error: No space left on device"));
    row("--version with stdout closed", {"--version"}, {}, "1>&-", false, 1,
        exactly("chromaquiz: write error: Bad file descriptor"));
    row("--help with stdout closed", {"-h"}, {}, "1>&-", false, 1,
        exactly("chromaquiz: write error: Bad file descriptor"));
    row("--version with stdin closed", {"--version"}, {}, "0<&-", false, 0, {});
    row("a refusal that cannot be written keeps its status", {"--bogus"}, {}, "2>/dev/full", false, 2, {});

    // Outside text, shown on its one line with its controls escaped and cut to a sane length.
    row("an argument holding a terminal's title sequence", {"\\033]0;title\\a"}, {}, "", false, 2,
        exactly(unexpected + "'\\x1b]0;title\\x07'"));
    row("an option holding a colour sequence", {"--\\033[31mred"}, {}, "", false, 2,
        exactly("chromaquiz: unknown option '--\\x1b[31mred'"));
    row("an argument on two lines", {R"(one\ntwo\rthree\tfour)"}, {}, "", false, 2,
        exactly(unexpected + R"('one\ntwo\rthree\tfour')"));
    row("an argument with a backslash", {"a\\\\nb"}, {}, "", false, 2, exactly(unexpected + "'a\\\\nb'"));
    row("an argument with the C1 control CSI", {"a\\302\\233b"}, {}, "", false, 2, exactly(unexpected + "'a\\u009bb'"));
    row("an argument with a right-to-left override", {R"(txt.\342\200\256exe)"}, {}, "", false, 2,
        exactly(unexpected + "'txt.\\u202eexe'"));
    row("an argument in another script kept as it is", {R"(\330\243\330\265\331\201\330\261)"}, {}, "", false, 2,
        exactly(unexpected + QStringLiteral("'أصفر'")));
    row("an argument of 200 characters is whole", {hundredkb.left(200)}, {}, "", false, 2,
        exactly(unexpected + "'" + hundredkb.left(200) + "'"));
    row("DISPLAY holding a terminal's title sequence", {}, {"DISPLAY=:159\\033]0;title\\a"}, "", false, 1,
        exactly(tried + "DISPLAY=:159\\x1b]0;title\\x07"));
    row("WAYLAND_DISPLAY on two lines", {}, {"WAYLAND_DISPLAY=gone\\ncompositor"}, "", false, 1,
        exactly(tried + "WAYLAND_DISPLAY=gone\\ncompositor"));
    row("DISPLAY of 100 KB is cut", {}, {"DISPLAY=:159" + hundredkb}, "", false, 1,
        exactly(tried + "DISPLAY=:159" + hundredkb.left(196) + cut));
    row("QT_QPA_PLATFORM holding a clear-screen sequence", {}, {"QT_QPA_PLATFORM=\\033[2J"}, "", false, 1,
        exactly(R"(chromaquiz: cannot open a window: no platform plugin "\x1b[2J" (Qt has )") +
            "[a-z0-9-]+(, [a-z0-9-]+)*\\)");

    // Broken surroundings with no display still end in the one line.
    row("garbage locale", {}, {"LANG=zz_!!@%%%%.nonsense", "LC_ALL=\\377\\376"}, "", false, 1, nodisplayline);
    row("HOME missing", {}, {"-HOME"}, "", false, 1, nodisplayline);
    row("HOME a file", {}, {"HOME=/etc/passwd"}, "", false, 1, nodisplayline);
    row("XDG_RUNTIME_DIR not a folder", {}, {"XDG_RUNTIME_DIR=/etc/passwd"}, "", false, 1, nodisplayline);
    row("every standard stream closed", {}, {}, "0<&- 1>&-", false, 1, nodisplayline);

    // A game with its standard streams closed gets them on /dev/null before it opens a file,
    // so that no connection of its own takes their place.
    row("game with stdin closed", {}, {}, "0<&-", true, 0, {});
    row("game with stdout closed", {}, {}, "1>&-", true, 0, {});
    row("game with stderr closed", {}, {}, "2>&-", true, 0, {});
    row("game with stderr closed and the toolkit speaking", {}, {"QT_LOGGING_RULES=*.debug=true"}, "2>&-", true, 0, {});
    row("game with every standard stream closed", {}, {}, "0<&- 1>&- 2>&-", true, 0, {});
    row("game with a garbage locale, HOME missing and stdin closed", {},
        {"LANG=zz_!!@%%%%.nonsense", "LC_ALL=\\377\\376", "-HOME"}, "0<&-", true, 0, {});
    row("game with XDG_RUNTIME_DIR a file", {}, {"XDG_RUNTIME_DIR=/etc/passwd"}, "", true, 0, {});
}

void CommandLineTest::hostileStartsEndWithTheirStatusAndOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(QByteArray, kdeglobals);
    QFETCH(QString, streams);
    QFETCH(bool, display);
    QFETCH(int, status);
    QFETCH(QString, line);
    if (!display && QFile::exists(QStringLiteral("/tmp/.X11-unix/X159"))) {
        QSKIP("an X server runs on display :159");
    }

    QProcessEnvironment environment = withoutdisplay();
    // The Wayland client library prints a line of its own when there is no runtime folder.
    const QTemporaryDir runtime;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    const QTemporaryDir configuration;
    if (!kdeglobals.isEmpty()) {
        QFile file(configuration.filePath(QStringLiteral("kdeglobals")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kdeglobals);
        file.close();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration.path());
    }
    // The streams are the program's alone: the session and the keys around it keep theirs.
    const QStringList program{"sh", "-c", "exec \"$@\" " + streams, "sh", CHROMAQUIZ_PROGRAM};
    QStringList command = program + arguments;
    if (display) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        const QString support = QStringLiteral(CHROMAQUIZ_SUPPORT);
        command = QStringList{support + "/with-x-session", "--no-window-manager", support + "/exit-by-keyboard",
                              "--describe"} +
                  command;
    }
    const Outcome outcome = run(command, variables, environment);
    QCOMPARE(outcome.exit, QProcess::NormalExit);

    const QList<QByteArray> lines = outcome.errors.split('\n');
    QList<QByteArray> own;
    std::ranges::copy_if(lines, std::back_inserter(own),
                         [](const QByteArray &said) { return said.startsWith("chromaquiz:"); });
    const QString errors = QString::fromUtf8(outcome.errors);
    if (line.isEmpty()) {
        QVERIFY2(own.isEmpty(), qPrintable(errors));
    } else {
        QVERIFY2(own.size() == 1, qPrintable(errors));
        const QString said = QString::fromUtf8(own.front());
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(line)).match(said).hasMatch(),
                 qPrintable(said.left(1000)));
    }
    QVERIFY2(outcome.status == status, qPrintable(QStringLiteral("status %1: %2").arg(outcome.status).arg(errors)));
    if (display) {
        // While its window showed, each descriptor closed at its start led to /dev/null.
        for (const QRegularExpressionMatch &closed :
             QRegularExpression(QStringLiteral(R"(([0-2])[<>]&-)")).globalMatch(streams)) {
            const QByteArray expected = "descriptor " + closed.captured(1).toLatin1() + ": /dev/null";
            QVERIFY2(outcome.output.split('\n').contains(expected), outcome.output.constData());
        }
        return;
    }
    // Alone, the program says nothing but its line and, for a refusal, how to use it; and no
    // byte of a terminal's controls, the line feeds that end its lines aside.
    for (const QByteArray &said : lines) {
        QVERIFY2(said.isEmpty() || said.startsWith("chromaquiz:") || said + '\n' == usage, said.left(1000).constData());
    }
    for (const QByteArray &text : {outcome.output, outcome.errors}) {
        QVERIFY2(std::ranges::none_of(text, [](char c) { return (c >= 0 && c < 0x20 && c != '\n') || c == 0x7f; }),
                 text.left(1000).toPercentEncoding().constData());
        QVERIFY2(QUtf8StringView(text).isValidUtf8(), text.left(1000).toPercentEncoding().constData());
    }
}

// Qt 6.4 splits large fills across its global thread pool, whose threads start for the first
// paint and idle all game after it: the program keeps the pool to one thread before its
// window is made. Read from the running game, so that it holds for the program as started.
void CommandLineTest::theGameKeepsTheToolkitsThreadPoolToOneThread()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    QProcessEnvironment environment = withoutdisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const QString support = QStringLiteral(CHROMAQUIZ_SUPPORT);
    const Outcome outcome = run({support + "/with-x-session", "--no-window-manager", support + "/exit-by-keyboard",
                                 "--describe", CHROMAQUIZ_PROGRAM},
                                {}, environment);
    QCOMPARE(outcome.status, 0);
    const QList<QByteArray> lines = outcome.output.split('\n');
    QVERIFY2(lines.contains("thread: chromaquiz"), outcome.output.constData());
    // Qt names its pool's threads so.
    QVERIFY2(lines.count("thread: Thread (pooled)") <= 1, outcome.output.constData());
#else
    // Qt 6.4 only: later Qt fills on a pool of its own, which the cap leaves alone.
    QSKIP("the toolkit fills on its global thread pool only up to Qt 6.4");
#endif
}

void CommandLineTest::anyScaleAskedGivesAWindowThatFitsTheScreen_data()
{
    QTest::addColumn<QStringList>("variables"); // NAME=VALUE
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QByteArray>("resources"); // for the X server's resource database, as a desktop sets them
    QTest::addColumn<QByteArray>("kdefont");   // KDE's general font in a kdeglobals of the row's own
    QTest::addColumn<QByteArray>("says");      // the program's one line, if any
    QTest::addColumn<QByteArray>("size");      // the largest the window may be shown at, in the screen's pixels

    const QString screen = QStringLiteral("1024x768x24");
    const QString small = QStringLiteral("800x480x24");
    const QString netbook = QStringLiteral("1024x600x24");
    const QByteArray design = "596x312";
    const auto ignored = [](const char *factor, const char *why) {
        return "chromaquiz: ignoring QT_SCALE_FACTOR of " + QByteArray(factor) + ": " + why + "\n";
    };
    const char *const nonumber = "not a finite positive number";
    QTest::newRow("no scale asked: the design's size")
        << QStringList{} << screen << QByteArray() << QByteArray() << QByteArray() << design;
    QTest::newRow("a scale that fits is taken as asked") << QStringList{"QT_SCALE_FACTOR=1.5"} << screen << QByteArray()
                                                         << QByteArray() << QByteArray() << QByteArray("894x468");
    QTest::newRow("scale 2 on 800x480 brought to the screen's width")
        << QStringList{"QT_SCALE_FACTOR=2"} << small << QByteArray() << QByteArray() << QByteArray()
        << QByteArray("800x419");
    QTest::newRow("scale 2 on 1024x600 brought to the screen's width")
        << QStringList{"QT_SCALE_FACTOR=2"} << netbook << QByteArray() << QByteArray() << QByteArray()
        << QByteArray("1024x536");
    QTest::newRow("Xft.dpi 192 on 800x480 brought to the screen's width")
        << QStringList{} << small << QByteArray("Xft.dpi: 192") << QByteArray() << QByteArray()
        << QByteArray("800x419");
    QTest::newRow("Xft.dpi 480 on 1280x1024 brought to the screen's width")
        << QStringList{} << QStringLiteral("1280x1024x24") << QByteArray("Xft.dpi: 480") << QByteArray() << QByteArray()
        << QByteArray("1280x670");
    QTest::newRow("Xft.dpi 100000 bounded") << QStringList{} << screen << QByteArray("Xft.dpi: 100000") << QByteArray()
                                            << QByteArray() << QByteArray("1024x536");
    QTest::newRow("QT_FONT_DPI 100000 bounded") << QStringList{"QT_FONT_DPI=100000"} << screen << QByteArray()
                                                << QByteArray() << QByteArray() << QByteArray("1024x536");
    QTest::newRow("scale 100 bounded") << QStringList{"QT_SCALE_FACTOR=100"} << screen << QByteArray() << QByteArray()
                                       << QByteArray() << QByteArray("1024x536");
    QTest::newRow("scale 0 ignored") << QStringList{"QT_SCALE_FACTOR=0"} << screen << QByteArray() << QByteArray()
                                     << ignored("0", nonumber) << design;
    QTest::newRow("scale -1 ignored") << QStringList{"QT_SCALE_FACTOR=-1"} << screen << QByteArray() << QByteArray()
                                      << ignored("-1", nonumber) << design;
    QTest::newRow("scale nan ignored") << QStringList{"QT_SCALE_FACTOR=nan"} << screen << QByteArray() << QByteArray()
                                       << ignored("nan", nonumber) << design;
    QTest::newRow("scale inf ignored") << QStringList{"QT_SCALE_FACTOR=inf"} << screen << QByteArray() << QByteArray()
                                       << ignored("inf", nonumber) << design;
    QTest::newRow("scale 0.0001 never draws below the design")
        << QStringList{"QT_SCALE_FACTOR=0.0001"} << screen << QByteArray() << QByteArray()
        << ignored("0.0001", "the window is not drawn smaller than its design") << design;
    QTest::newRow("scale 0 beside Xft.dpi 192: the dpi still taken")
        << QStringList{"QT_SCALE_FACTOR=0"} << screen << QByteArray("Xft.dpi: 192") << QByteArray()
        << ignored("0", nonumber) << QByteArray("1024x536");
    const QByteArray font = "Noto Sans,%1,-1,5,50,0,0,0,0,0";
    for (const char *size : {"0", "-12", "nan", "inf"}) {
        QTest::addRow("KDE font of %s points is no size", size)
            << QStringList{} << screen << QByteArray() << QByteArray(font).replace("%1", size) << QByteArray()
            << design;
    }
    QTest::newRow("KDE font of 12 points grows the design a fifth")
        << QStringList{} << screen << QByteArray() << QByteArray(font).replace("%1", "12") << QByteArray()
        << QByteArray("715x374");
    QTest::newRow("KDE font of 16 points on 800x480 brought to the screen's width")
        << QStringList{} << small << QByteArray() << QByteArray(font).replace("%1", "16") << QByteArray()
        << QByteArray("800x419");
    QTest::newRow("KDE font of 100000 points bounded")
        << QStringList{} << screen << QByteArray() << QByteArray(font).replace("%1", "100000") << QByteArray()
        << QByteArray("1024x536");
}

// With no window manager, the screen's available area is the whole screen.
void CommandLineTest::anyScaleAskedGivesAWindowThatFitsTheScreen()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, screen);
    QFETCH(QByteArray, resources);
    QFETCH(QByteArray, kdefont);
    QFETCH(QByteArray, says);
    QFETCH(QByteArray, size);

    QProcessEnvironment environment = withoutdisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const auto *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "QT_SCALE_FACTOR", "QT_FONT_DPI",
                             "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "XDG_CURRENT_DESKTOP"}) {
        environment.remove(QString::fromLatin1(name));
    }
    const QTemporaryDir config;
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), config.filePath(QStringLiteral("none")));
    if (!kdefont.isEmpty()) {
        QFile kdeglobals(config.filePath(QStringLiteral("kdeglobals")));
        QVERIFY(kdeglobals.open(QIODevice::WriteOnly));
        kdeglobals.write("[General]\nfont=" + kdefont + "\n");
        kdeglobals.close();
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
        environment.insert(QStringLiteral("KDE_SESSION_VERSION"), QStringLiteral("5"));
    }
    environment.insert(QStringLiteral("CHROMAQUIZ_TEST_RESOURCES"), QString::fromLatin1(resources));
    const QString support = QStringLiteral(CHROMAQUIZ_SUPPORT);
    const Outcome outcome =
        run({support + "/with-x-session", "--no-window-manager", "--screen", screen, "sh", "-c",
             R"([ -z "$CHROMAQUIZ_TEST_RESOURCES" ] || echo "$CHROMAQUIZ_TEST_RESOURCES" | xrdb -merge; exec "$@")",
             "sh", support + "/exit-by-keyboard", CHROMAQUIZ_PROGRAM},
            variables, environment);
    QVERIFY2(
        outcome.exit == QProcess::NormalExit && outcome.status == 0,
        qPrintable(QStringLiteral("status %1: %2").arg(outcome.status).arg(QString::fromLocal8Bit(outcome.errors))));
    // Brought to the screen, the window fills it but for the pixel or two its scale is known to.
    const QList<QByteArray> shown = outcome.output.trimmed().split('x');
    const QList<QByteArray> wanted = size.split('x');
    QVERIFY2(shown.size() == 2, outcome.output.constData());
    for (const qsizetype side : {0, 1}) {
        const int short_ = wanted[side].toInt() - shown[side].toInt();
        QVERIFY2(short_ >= 0 && short_ <= 2, qPrintable("shown " + outcome.output.trimmed() + ", wanted " + size));
    }
    QByteArray own;
    for (const QByteArray &line : outcome.errors.split('\n')) {
        if (line.startsWith("chromaquiz:")) {
            own += line + '\n';
        }
    }
    QCOMPARE(own, says);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
