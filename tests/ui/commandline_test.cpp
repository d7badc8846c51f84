// The built program's command line, run as a user runs it, with no display in its
// environment: anything that reached the toolkit would end in the no-display message
// instead of the expected answer.
#include <QProcess>
#include <QTest>

namespace {

QProcessEnvironment withoutdisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto *name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    return environment;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    static void answers_data();
    static void answers();
    static void help_data();
    static void help();
};

void CommandLineTest::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    const QString usage = QStringLiteral("Usage: chromaquiz [--help | --version]\n");
    QTest::newRow("version printed alone")
        << QStringList{"--version"} << 0 << QStringLiteral("chromaquiz " CHROMAQUIZ_VERSION "\n") << QString();
    QTest::newRow("unknown option refused with usage")
        << QStringList{"--bogus"} << 2 << QString() << "chromaquiz: unknown option '--bogus'\n" + usage;
    QTest::newRow("stray argument refused with usage")
        << QStringList{"guess.txt"} << 2 << QString() << "chromaquiz: unexpected argument 'guess.txt'\n" + usage;
    QTest::newRow("toolkit option refused, not passed on") << QStringList{"-platform", "offscreen"} << 2 << QString()
                                                           << "chromaquiz: unknown option '-platform'\n" + usage;
    QTest::newRow("bad option after a good one still refused")
        << QStringList{"--help", "-x"} << 2 << QString() << "chromaquiz: unknown option '-x'\n" + usage;
    QTest::newRow("no display: one line, no abort")
        << QStringList{} << 1 << QString() << QStringLiteral("chromaquiz: cannot open a window: no display\n");
}

void CommandLineTest::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    QProcess program;
    program.setProcessEnvironment(withoutdisplay());
    program.start(QStringLiteral(CHROMAQUIZ_PROGRAM), arguments);
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), errors);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), output);
    QCOMPARE(program.exitCode(), status);
}

void CommandLineTest::help_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("long form") << QStringList{"--help"};
    QTest::newRow("short form") << QStringList{"-h"};
    QTest::newRow("help wins over version") << QStringList{"--version", "--help"};
}

void CommandLineTest::help()
{
    QFETCH(QStringList, arguments);

    QProcess program;
    program.setProcessEnvironment(withoutdisplay());
    program.start(QStringLiteral(CHROMAQUIZ_PROGRAM), arguments);
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardError(), QByteArray());
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(output.startsWith(QStringLiteral("Usage: chromaquiz ")), qPrintable(output));
    for (const auto *option : {"  -h, --help ", "      --version "}) {
        QVERIFY2(output.contains(QString::fromLatin1(option)), option);
    }
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
