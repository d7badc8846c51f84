// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"
#include "frmchromaquiz.h"
#include "messageboxes.h"
#include "scoring.h"
#include "spokenlines.h"
#include "windowdriver.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace chromaquiz;
using namespace chromaquiz::testing;

namespace {

// Longer than the announcer waits for the window to become active again.
constexpr int pastActivationWait = 1500;

} // namespace

// What a screen reader hears and reviews of the hint log as a game goes on. It needs a display
// and the accessibility bus: without them, Qt delivers no accessibility events at all.
class TestHintSpeech : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyNewHintIsSpokenOnceAsAppended_data();
    void everyNewHintIsSpokenOnceAsAppended();
    void aHintIsSpokenWithTheFocusLeftOnThePeg();
    void hintsAddedWhileAnotherWindowIsActiveAreEachSpokenOnceInOrderOnReturn_data();
    void hintsAddedWhileAnotherWindowIsActiveAreEachSpokenOnceInOrderOnReturn();
    void reviewReadsTheLogLineByLineNewestLast();
};

void TestHintSpeech::initTestCase()
{
    installaccessibility();
    const Game game;
    QTRY_VERIFY(QAccessible::isActive());
}

void TestHintSpeech::everyNewHintIsSpokenOnceAsAppended_data()
{
    QTest::addColumn<QStringList>("guesses"); // each one chosen and checked
    QTest::addColumn<int>("lines");

    const QString miss = "Red Red Red";
    QTest::newRow("every check that adds a line") << QStringList{miss, "Green Green Blue", "White Yellow Blue"} << 3;
    QTest::newRow("the ninth line, added after last guess") << QStringList(9, miss) << 9;
    QTest::newRow("a win adds no line") << QStringList{miss, "Red Blue Green"} << 1;
    QTest::newRow("the losing check adds no line") << QStringList(10, miss) << 9;
}

void TestHintSpeech::everyNewHintIsSpokenOnceAsAppended()
{
    QFETCH(QStringList, guesses);
    QFETCH(int, lines);

    const Game game;
    QVERIFY(game.show());
    const MessageBoxes boxes;
    const SpokenLines spoken;
    for (const QString &guess : guesses) {
        game.choose(guess.split(' '));
        game.click("cmdCheckGuess");
    }
    // A line added under a message box is spoken once the window is active again.
    QTRY_COMPARE(spoken.lines.size(), lines);
    QCOMPARE(spoken.lines, game.hints().split("\r\n", Qt::SkipEmptyParts));
    QVERIFY(spoken.allpolite);
    for (const QWidget *widget : game.get<HintLog>("lblHints")->findChildren<QWidget *>()) {
        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
    }
}

void TestHintSpeech::aHintIsSpokenWithTheFocusLeftOnThePeg()
{
    const Game game;
    QVERIFY(game.show());
    const SpokenLines spoken;
    press(game, "Alt+S Down");
    QSignalSpy pressed(game.get<QPushButton>("cmdCheckGuess"), &QPushButton::clicked);
    press(game, "Alt+G");
    QVERIFY(pressed.wait(2000));
    QCOMPARE(spoken.lines, QStringList{QString::fromStdString(hintline(1, 1)).trimmed()});
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("optBlue2"));
    QTest::qWait(pastActivationWait);
    QCOMPARE(spoken.lines.size(), 1);
}

void TestHintSpeech::hintsAddedWhileAnotherWindowIsActiveAreEachSpokenOnceInOrderOnReturn_data()
{
    QTest::addColumn<QStringList>("guesses"); // each one chosen and checked, as an AT-SPI action would

    QTest::newRow("one line") << QStringList{"Red Red Red"};
    QTest::newRow("two lines, the first not lost for the second") << QStringList{"Red Red Red", "Green Green Blue"};
    QTest::newRow("three lines, in the order added")
        << QStringList{"Red Red Red", "Green Green Blue", "White Yellow Blue"};
}

void TestHintSpeech::hintsAddedWhileAnotherWindowIsActiveAreEachSpokenOnceInOrderOnReturn()
{
    QFETCH(QStringList, guesses);

    const Game game;
    QVERIFY(game.show());
    QWidget other;
    other.setWindowTitle(QStringLiteral("Another program"));
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    const SpokenLines spoken;
    QElapsedTimer sinceHint;
    sinceHint.start();
    for (const QString &guess : guesses) {
        const QStringList colors = guess.split(' ');
        for (int peg = 0; peg < colors.size(); ++peg) {
            game.get<QRadioButton>(QStringLiteral("opt%1%2").arg(colors.at(peg)).arg(peg + 1))->click();
        }
        game.get<QPushButton>("cmdCheckGuess")->click();
    }
    const QStringList hints = game.hints().split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(hints.size(), guesses.size());
    QCoreApplication::processEvents();
    QCOMPARE(spoken.lines, QStringList());

    game.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.window.get()));
    // However the lines are split between utterances, each is heard once, oldest first.
    QTRY_COMPARE(spoken.lines.join('\n').split('\n'), hints);
    for (const QWidget *active : spoken.activewindows) {
        QCOMPARE(active, game.window.get());
    }
    // Spoken as the window returned, not only once the announcer gave up waiting for it.
    QCOMPARE_LT(sinceHint.elapsed(), 1000);
    QTest::qWait(pastActivationWait);
    QCOMPARE(spoken.lines.join('\n').split('\n'), hints);
}

void TestHintSpeech::reviewReadsTheLogLineByLineNewestLast()
{
    const Game game;
    QVERIFY(game.show());
    const MessageBoxes boxes;
    const QStringList guesses{"Red Red Red", "Green Green Blue", "White Yellow Blue", "Red Blue Yellow"};
    for (const QString &guess : guesses) {
        game.choose(guess.split(' '));
        game.click("cmdCheckGuess");
    }
    QAccessibleInterface *log = QAccessible::queryAccessibleInterface(game.get<HintLog>("lblHints"));
    QCOMPARE(log->text(QAccessible::Name), game.hints());
    QAccessibleTextInterface *text = log->textInterface();
    QVERIFY(text != nullptr);

    QStringList read;
    int lastTop = -1;
    for (int offset = 0; offset < text->characterCount();) {
        int start = 0;
        int end = 0;
        read << text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end).trimmed();
        QCOMPARE(start, offset);
        // Review tools put side by side what has the same height on screen.
        const int top = text->characterRect(start).top();
        QVERIFY2(top > lastTop, qPrintable(read.last()));
        QCOMPARE(text->characterRect(end - 2).top(), top);
        lastTop = top;
        offset = end;
    }
    QCOMPARE(read, game.hints().split("\r\n", Qt::SkipEmptyParts));
}

QTEST_MAIN(TestHintSpeech)
#include "hintspeech_test.moc"
