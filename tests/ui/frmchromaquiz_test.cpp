// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"
#include "appearance.h"
#include "application.h"
#include "applicationstate.h"
#include "enginefakes.h"
#include "frmchromaquiz.h"
#include "language.h"
#include "messageboxes.h"
#include "scoring.h"
#include "windowdriver.h"

#include <QAccessible>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

using namespace chromaquiz;
using namespace chromaquiz::testing;

namespace {

// The pixels of a box's title bar, as the window manager drew it, unlike the bar's commonest
// colour: its icon, its buttons and the letters of its title. The bar is as the one round the
// game's window, whose frame is known by the time a box is up.
qsizetype titlebarink(const QWidget &box, const QMargins &frame)
{
    const QRect inside = box.geometry();
    const QImage bar = box.screen()
                           ->grabWindow(0, inside.left() - frame.left(), inside.top() - frame.top(),
                                        inside.width() + frame.left() + frame.right(), frame.top())
                           .toImage();
    std::map<QRgb, qsizetype> counts;
    for (int y = 0; y < bar.height(); ++y) {
        for (int x = 0; x < bar.width(); ++x) {
            ++counts[bar.pixel(x, y)];
        }
    }
    const auto commonest = std::ranges::max_element(counts, {}, &std::pair<const QRgb, qsizetype>::second);
    return qsizetype{bar.width()} * bar.height() - commonest->second;
}

// The application's style, but with the desktop's say on whether dialog buttons have icons,
// as GNOME's and KDE's themes say they do.
class ButtonIconStyle final : public QProxyStyle {
public:
    explicit ButtonIconStyle(bool icons) : QProxyStyle(QApplication::style()->name()), icons(icons) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? static_cast<int>(icons)
                                                           : QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    bool icons;
};

QString hintfor(const QStringList &guess)
{
    GameState state = withcode(Red, Blue, Green);
    testing::guess(state, colorvalue(guess.at(0)), colorvalue(guess.at(1)), colorvalue(guess.at(2)));
    std::int16_t intPCorrect = 0;
    std::int16_t intCCorrect = 0;
    checkpegs(state, intPCorrect);
    checkcolors(state, intCCorrect);
    return QString::fromStdString(hintline(intPCorrect, intCCorrect));
}

// A key held down as a keyboard repeats it: the press, then each repeat as a release and a
// press marked as repeated, a little further apart than a button's animated click lasts, then
// the release. Each goes to whichever control has the focus by then, in the window made
// active again should a message box have taken that away.
void hold(const Game &game, const QString &key, int intRepeats)
{
    const QKeyCombination combination = QKeySequence::fromString(key)[0];
    const auto code = static_cast<char32_t>(combination.key());
    const QString text = QChar::isLetter(code) ? QString::fromUcs4(&code, 1).toLower()
                         : QTest::keyToAscii(combination.key()) != 0
                             ? QString(QChar::fromLatin1(QTest::keyToAscii(combination.key())))
                             : QString();
    const auto send = [&](bool press, bool repeat) {
        if (!game.window->isActiveWindow()) {
            game.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(game.window.get()));
        }
        QTest::simulateEvent(QApplication::focusWidget(), press, combination.key(), combination.keyboardModifiers(),
                             text, repeat);
    };
    send(true, false);
    for (int i = 0; i < intRepeats; ++i) {
        QTest::qWait(150);
        send(false, true);
        send(true, true);
    }
    send(false, false);
    // Long enough for an access key's animated click to end.
    QTest::qWait(200);
}

} // namespace

class TestWindow : public QObject {
    Q_OBJECT

    ApplicationState atstart;

private slots:
    // As the program does before it makes its window.
    static void initTestCase() { installaccessibility(); }
    void cleanup() const { atstart.restore(); }
    void controls_data();
    void controls();
    void startsWithYellowEverywhereAndAnEmptyLog();
    void choosingAgainInAFrameReplacesOnlyThatPeg();
    void fixedWindowOffersNoMaximiseButKeepsItsOtherControls();
    void darkSchemeBringsADarkPaletteWhereTheToolkitGivesALightOne();
    void movingTheFocusLeavesNoRingBehindOnScreen_data();
    void movingTheFocusLeavesNoRingBehindOnScreen();
    void keyboard_data();
    void keyboard();
    void keysPressTheFocusedButtonOncePerPress_data();
    void keysPressTheFocusedButtonOncePerPress();
    void helpSaysHowToPlayAndLeavesTheGameAsItWas_data();
    void helpSaysHowToPlayAndLeavesTheGameAsItWas();
    void games_data();
    void games();
    void messagesSitOverTheWindowWithNoButtonIcon_data();
    void messagesSitOverTheWindowWithNoButtonIcon();
    void messagesShowTheirWholeTitle();
    void nothingActsAfterTheEnd();
    void screenReadersMeetTheWindowAsAWindow_data();
    void screenReadersMeetTheWindowAsAWindow();
    static void theWindowLooksTheSameWhateverTheThreadPoolsSize();
};

namespace {

// The window's size, stated as its controls' places are below, not taken from the table the
// window is made from.
const QSize windowsize(596, 312);

} // namespace

void TestWindow::controls_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("accessible");

    const auto row = [](const char *name, const char *kind, const char *parent, const char *caption, const QRect &rect,
                        bool bold, const char *accessible) {
        QTest::newRow(name) << kind << parent << caption << rect << bold << accessible;
    };
    row("cmdCheckGuess", "QPushButton", "frmChromaquiz", "Check &Guess", {16, 16, 105, 33}, true, "Check Guess");
    row("lblHints", "chromaquiz::HintLog", "frmChromaquiz", "", {16, 64, 169, 225}, false, "");
    row("fraPeg1", "QGroupBox", "frmChromaquiz", "&First Peg", {192, 16, 107, 192}, false, "First Peg");
    row("fraPeg2", "QGroupBox", "frmChromaquiz", "&Second Peg", {320, 16, 107, 192}, false, "Second Peg");
    row("fraPeg3", "QGroupBox", "frmChromaquiz", "&Third Peg", {448, 16, 107, 192}, false, "Third Peg");
    row("lblOrder", "QLabel", "frmChromaquiz", "Order:", {184, 216, 81, 17}, false, "Order:");
    row("lblO1", "QLabel", "frmChromaquiz", "Yellow", {200, 240, 81, 17}, true, "Yellow");
    row("lblO2", "QLabel", "frmChromaquiz", "Yellow", {336, 240, 81, 17}, true, "Yellow");
    row("lblO3", "QLabel", "frmChromaquiz", "Yellow", {464, 232, 81, 17}, true, "Yellow");
    row("cmdGiveUp", "QPushButton", "frmChromaquiz", "&I Give Up!", {384, 264, 81, 33}, false, "I Give Up!");
    row("cmdExit", "QPushButton", "frmChromaquiz", "E&xit", {480, 264, 81, 33}, false, "Exit");
    const std::array<QRect, 5> places{
        {{8, 32, 93, 18}, {8, 64, 89, 17}, {8, 96, 89, 17}, {8, 128, 89, 17}, {8, 160, 89, 17}}};
    for (int peg = 1; peg <= 3; ++peg) {
        for (int c = 0; c < 5; ++c) {
            const QByteArray name = QStringLiteral("opt%1%2").arg(colornames.at(c)).arg(peg).toLatin1();
            const QByteArray frame = QStringLiteral("fraPeg%1").arg(peg).toLatin1();
            const QByteArray caption = colornames.at(c).toLatin1();
            row(name.constData(), "QRadioButton", frame.constData(), caption.constData(), places.at(c), true,
                caption.constData());
        }
    }
}

void TestWindow::controls()
{
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QRect, rect);
    QFETCH(bool, bold);
    QFETCH(QString, accessible);

    const Game game;
    auto *widget = game.get<QWidget>(QTest::currentDataTag());
    QVERIFY(widget->inherits(kind.toLatin1()));
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->property(kind == "QGroupBox" ? "title" : "text").toString(), caption);
    QCOMPARE(widget->geometry(), rect);
    QCOMPARE(widget->font().bold(), bold);
    QCOMPARE(widget->font().pointSizeF(), 8.25);
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), accessible);
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

void TestWindow::startsWithYellowEverywhereAndAnEmptyLog()
{
    const Game game;
    QCOMPARE(game.window->windowTitle(), QString("Chromaquiz"));
    QCOMPARE(game.window->size(), windowsize);
    QCOMPARE(game.window->minimumSize(), game.window->maximumSize());
    QCOMPARE(game.order(), QStringList({"Yellow", "Yellow", "Yellow"}));
    for (const char *name : {"lblO1", "lblO2", "lblO3"}) {
        const auto *label = game.get<QLabel>(name);
        QCOMPARE(label->palette().color(label->foregroundRole()), QColor(255, 255, 0));
    }
    QCOMPARE(game.hints(), QString());
    QCOMPARE(game.random.seeds.size(), std::size_t{1});

    const MessageBoxes boxes;
    game.click("cmdCheckGuess");
    QCOMPARE(game.hints(), hintfor({"Yellow", "Yellow", "Yellow"}));
    QVERIFY(boxes.seen.empty());
}

void TestWindow::choosingAgainInAFrameReplacesOnlyThatPeg()
{
    const Game game;
    game.click("optBlue2");
    game.click("optRed2");
    QCOMPARE(game.order(), QStringList({"Yellow", "Red", "Yellow"}));
    const auto *label = game.get<QLabel>("lblO2");
    QCOMPARE(label->palette().color(label->foregroundRole()), QColor(192, 0, 0));
    QVERIFY(game.get<QRadioButton>("optRed2")->isChecked());
    QVERIFY(!game.get<QRadioButton>("optBlue2")->isChecked());
    QVERIFY(game.get<QRadioButton>("optYellow1")->isChecked());

    const MessageBoxes boxes;
    game.click("cmdCheckGuess");
    QCOMPARE(game.hints(), hintfor({"Yellow", "Red", "Yellow"}));
}

void TestWindow::fixedWindowOffersNoMaximiseButKeepsItsOtherControls()
{
    const Game game;
    const Qt::WindowFlags flags = game.window->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    for (const Qt::WindowType hint :
         {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint, Qt::WindowCloseButtonHint}) {
        QVERIFY2(flags.testFlag(hint), qPrintable(QString::number(hint, 16)));
    }
}

void TestWindow::darkSchemeBringsADarkPaletteWhereTheToolkitGivesALightOne()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // The test platform's palette is the toolkit's light one.
    QApplication::setPalette(QPalette());
    const QColor light = QApplication::palette().color(QPalette::Window);
    takecolorscheme(Qt::ColorScheme::Dark);
    QCOMPARE(QApplication::palette().color(QPalette::Window), darkpalette().color(QPalette::Window));
    QCOMPARE(QApplication::palette().color(QPalette::WindowText), darkpalette().color(QPalette::WindowText));
    takecolorscheme(Qt::ColorScheme::Light);
    QCOMPARE(QApplication::palette().color(QPalette::Window), light);
#else
    QSKIP("Qt reports the desktop's colour scheme from 6.5 on");
#endif
}

void TestWindow::movingTheFocusLeavesNoRingBehindOnScreen_data()
{
    QTest::addColumn<QString>("start"); // keys that put the focus where the move starts
    QTest::addColumn<QString>("move");

    const auto row = [](const char *name, const char *start, const char *move) {
        QTest::newRow(name) << start << move;
    };
    row("down moves the ring to the next option", "Alt+S", "Down");
    row("up moves it back", "Alt+S Down Down", "Up");
    row("tab takes it to the next frame", "Alt+F", "Tab");
    row("shift-tab takes it to the frame before", "Alt+T", "Shift+Tab");
    row("an access key takes it to another frame", "Alt+F", "Alt+T");
    row("tab takes it from the last frame to a button", "Alt+T", "Tab");
    row("tab takes it from button to button", "Alt+T Tab", "Tab");
    row("shift-tab takes it from a button into a frame", "Alt+T Tab", "Shift+Tab");
}

// What the player sees is what was painted where something changed, not the window drawn
// whole as a grab draws it: a control that loses the focus must have its ring painted out.
void TestWindow::movingTheFocusLeavesNoRingBehindOnScreen()
{
    QFETCH(QString, start);
    QFETCH(QString, move);
    const Game game;
    QVERIFY(game.show());
    press(game, start);
    QTRY_COMPARE(differingonscreen(*game.window), qsizetype{0});
    const QWidget *from = QApplication::focusWidget();
    press(game, move);
    QVERIFY(QApplication::focusWidget() != from);
    QTRY_COMPARE(differingonscreen(*game.window), qsizetype{0});
}

void TestWindow::keyboard_data()
{
    QTest::addColumn<QString>("chosen"); // options selected from code before the keys
    QTest::addColumn<QString>("keys");   // "=name" chooses an option from code
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("order");

    const auto row = [](const char *name, const char *chosen, const char *keys, const char *focus,
                        const QStringList &order) {
        QTest::newRow(name) << chosen << keys << focus << order;
    };
    const QStringList yellow{"Yellow", "Yellow", "Yellow"};
    row("tab enters the first frame at its chosen option", "", "Tab", "optYellow1", yellow);
    row("tab takes each frame as one stop", "", "Tab Tab Tab Tab", "cmdGiveUp", yellow);
    row("tab goes round from exit to check guess", "", "Tab Tab Tab Tab Tab Tab", "cmdCheckGuess", yellow);
    row("shift-tab enters the third frame at an option chosen from code", "optGreen3", "Tab Tab Tab Tab Shift+Tab",
        "optGreen3", {"Yellow", "Yellow", "Green"});
    row("alt-f leads to the chosen option of the first frame", "optWhite1", "Alt+F", "optWhite1",
        {"White", "Yellow", "Yellow"});
    row("alt-s leads to an option chosen from code after focus left the frame", "", "Alt+S Alt+T =optWhite2 Alt+S",
        "optWhite2", {"Yellow", "White", "Yellow"});
    row("shift-tab returns to an option chosen from code after focus left the frame", "",
        "Alt+F Tab =optGreen1 Shift+Tab", "optGreen1", {"Green", "Yellow", "Yellow"});
    row("alt-s then down leaves the focus on the new choice", "optRed2", "Alt+S Down Alt+T Alt+S", "optGreen2",
        {"Yellow", "Green", "Yellow"});
    row("alt-t then down chooses the next colour", "", "Alt+T Down", "optBlue3", {"Yellow", "Yellow", "Blue"});
    row("arrows move the choice up and down a frame", "", "Alt+F Down Down Up Right", "optRed1",
        {"Red", "Yellow", "Yellow"});
    row("arrows stay inside their frame", "optWhite2", "Alt+S Down Down Left Left Left Left Left", "optYellow2",
        yellow);
}

void TestWindow::keyboard()
{
    QFETCH(QString, chosen);
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    QFETCH(QStringList, order);

    const Game game;
    for (const QString &name : chosen.split(' ', Qt::SkipEmptyParts)) {
        game.get<QRadioButton>(name)->setChecked(true);
    }
    QVERIFY(game.show());
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdCheckGuess"));
    press(game, keys);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(game.order(), order);
}

void TestWindow::keysPressTheFocusedButtonOncePerPress_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("key"); // "double click" clicks twice in a row with the mouse
    QTest::addColumn<int>("repeats"); // of the key held down
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<QString>("focusafter");

    const auto row = [](const char *name, const char *focus, const char *key, int repeats, const QStringList &pressed,
                        const char *focusafter) {
        QTest::newRow(name) << focus << key << repeats << pressed << focusafter;
    };
    for (const char *button : {"cmdCheckGuess", "cmdGiveUp", "cmdExit"}) {
        for (const char *key : {"Return", "Num+Enter"}) {
            const QByteArray name = QStringLiteral("%1 presses a focused %2")
                                        .arg(QString::fromLatin1(key), QString::fromLatin1(button))
                                        .toLatin1();
            row(name.constData(), button, key, 0, {button}, button);
        }
    }
    row("return on a focused option presses nothing", "optRed2", "Return", 0, {}, "optRed2");
    row("keypad enter on a focused option presses nothing", "optWhite3", "Num+Enter", 0, {}, "optWhite3");
    row("held return presses once", "cmdCheckGuess", "Return", 3, {"cmdCheckGuess"}, "cmdCheckGuess");
    row("held keypad enter presses once", "cmdExit", "Num+Enter", 3, {"cmdExit"}, "cmdExit");
    row("held space presses once", "cmdGiveUp", "Space", 3, {"cmdGiveUp"}, "cmdGiveUp");
    row("held alt-g checks once", "optYellow1", "Alt+G", 3, {"cmdCheckGuess"}, "optYellow1");
    row("held alt-i gives up once", "optYellow1", "Alt+I", 3, {"cmdGiveUp"}, "optYellow1");
    row("held alt-x exits once", "optYellow1", "Alt+X", 3, {"cmdExit"}, "optYellow1");
    row("held alt-t only moves the focus", "optYellow1", "Alt+T", 3, {}, "optYellow3");
    row("held down still moves the choice each repeat", "optYellow2", "Down", 3, {}, "optWhite2");
    row("a double click is two presses", "cmdCheckGuess", "double click", 0, {"cmdCheckGuess", "cmdCheckGuess"},
        "cmdCheckGuess");
}

// Enter presses the button the player is on, as Space does, and nothing anywhere else; a
// key held down presses once, where a keyboard's repeats would spend every check.
void TestWindow::keysPressTheFocusedButtonOncePerPress()
{
    QFETCH(QString, focus);
    QFETCH(QString, key);
    QFETCH(int, repeats);
    QFETCH(QStringList, pressed);
    QFETCH(QString, focusafter);

    const Game game;
    QVERIFY(game.show());
    QStringList seen;
    for (const char *name : {"cmdCheckGuess", "cmdGiveUp", "cmdExit"}) {
        auto *button = game.get<QPushButton>(name);
        // Counted without the game's answer, so that a press that ends the game leaves the
        // window there for the next.
        QObject::disconnect(button, &QPushButton::clicked, game.window.get(), nullptr);
        QObject::connect(button, &QPushButton::clicked, game.window.get(),
                         [&seen, name] { seen << QString::fromLatin1(name); });
    }
    game.get<QWidget>(focus)->setFocus(Qt::TabFocusReason);
    if (key == "double click") {
        // Through the window, where the toolkit tells the second press for a double click.
        const auto *widget = game.get<QWidget>(focus);
        QTest::mouseDClick(game.window->windowHandle(), Qt::LeftButton, {},
                           widget->mapTo(game.window.get(), widget->rect().center()));
    } else {
        hold(game, key, repeats);
    }
    QCOMPARE(seen, pressed);
    QCOMPARE(QApplication::focusWidget()->objectName(), focusafter);
}

void TestWindow::helpSaysHowToPlayAndLeavesTheGameAsItWas_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("repeats"); // of F1 held down

    QTest::newRow("f1 on check guess") << "cmdCheckGuess" << 0;
    QTest::newRow("f1 on an option") << "optGreen2" << 0;
    QTest::newRow("f1 held down") << "cmdExit" << 3;
}

// The help is the window's own box, in the player's language, closed as every other is; the
// game knows nothing of it.
void TestWindow::helpSaysHowToPlayAndLeavesTheGameAsItWas()
{
    QFETCH(QString, focus);
    QFETCH(int, repeats);

    const Game game;
    QVERIFY(game.show());
    game.click("optRed1");
    game.get<QWidget>(focus)->setFocus(Qt::TabFocusReason);
    const GameState before = game.window->state();
    const MessageBoxes boxes;
    hold(game, "F1", repeats);

    QCOMPARE(boxes.seen.size(), std::size_t{1});
    const SeenBox &box = boxes.seen.front();
    QCOMPARE(box.text, helptext());
    QCOMPARE(box.title, QString("Chromaquiz"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, 1);
    QVERIFY(box.okbutton && box.modal);
    QCOMPARE(box.owner, game.window.get());
    QCOMPARE(box.spokenname, box.text);

    const GameState &after = game.window->state();
    QCOMPARE(after.intGuessCount, before.intGuessCount);
    QCOMPARE(QList({after.intGuess1, after.intGuess2, after.intGuess3}),
             QList({before.intGuess1, before.intGuess2, before.intGuess3}));
    QCOMPARE(game.hints(), QString());
    QCOMPARE(game.order(), QStringList({"Red", "Yellow", "Yellow"}));
    QVERIFY(!game.ended());
}

void TestWindow::games_data()
{
    QTest::addColumn<QStringList>("steps"); // colour names choose options; the last word presses a button
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("ends");

    const auto row = [](const char *name, const QStringList &steps, const QStringList &messages, bool ends) {
        QTest::newRow(name) << steps << messages << ends;
    };
    const QString miss = "Red Red Red check";
    const QString reveal = "The correct answer was, Red, Blue, Green";
    row("win at the first check", {"Red Blue Green check"}, {"You won!"}, true);
    row("ninth check warns before its hint", QStringList(9, miss), {"Last Guess"}, false);
    row("win at the tenth check shows only the win", QStringList(9, miss) << "Red Blue Green check",
        {"Last Guess", "You won!"}, true);
    row("tenth miss loses and reveals", QStringList(9, "White Yellow Blue check") << miss,
        {"Last Guess", "You lose", reveal}, true);
    row("give up before any check", {"giveup"}, {reveal}, true);
    row("give up after checks", {miss, "Green Green Blue check", "giveup"}, {reveal}, true);
    row("exit asks nothing", {miss, "exit"}, {}, true);
    row("close control asks nothing", {"close"}, {}, true);
    row("access keys check and give up", {"Red Red Blue Alt+G", "White Blue Green Alt+G", "Alt+I"}, {reveal}, true);
    row("access key wins", {"Red Blue Green Alt+G"}, {"You won!"}, true);
    row("access key exits", {miss, "Alt+X"}, {}, true);
    row("ctrl-q leaves as exit does", {miss, "Ctrl+Q"}, {}, true);
    row("ctrl-q leaves before any check", {"Ctrl+Q"}, {}, true);
}

void TestWindow::games()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, messages);
    QFETCH(bool, ends);

    const Game game;
    QVERIFY(game.show());
    const MessageBoxes boxes;
    QString expected;
    const std::map<QString, QString> buttons{{"check", "cmdCheckGuess"}, {"giveup", "cmdGiveUp"}, {"exit", "cmdExit"}};
    const std::map<QString, QString> accesskeys{
        {"Alt+G", "cmdCheckGuess"}, {"Alt+I", "cmdGiveUp"}, {"Alt+X", "cmdExit"}};
    for (const QString &step : steps) {
        QStringList words = step.split(' ');
        const QString action = words.takeLast();
        if (!words.isEmpty()) {
            game.choose(words);
        }
        const QString before = game.hints();
        if (action == "close") {
            game.window->close();
        } else if (action == "Ctrl+Q") {
            press(game, action);
        } else if (action.startsWith("Alt+")) {
            // An access key presses its button after a short animation.
            QSignalSpy pressed(game.get<QPushButton>(accesskeys.at(action)), &QPushButton::clicked);
            press(game, action);
            QVERIFY(pressed.wait(2000));
        } else {
            game.click(buttons.at(action));
        }
        const bool endedgame = game.ended();
        if ((action == "check" || action == "Alt+G") && !endedgame) {
            expected += hintfor(words);
        }
        QCOMPARE(game.hints(), endedgame ? before : expected);
    }
    QCOMPARE(boxes.texts(), messages);
    for (const SeenBox &box : boxes.seen) {
        QCOMPARE(box.title, QString("Chromaquiz"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, 1);
        QVERIFY(box.okbutton && box.modal);
        // A box that a screen reader knows by its title alone goes unheard when it follows
        // another.
        QCOMPARE(box.spokenname, box.text);
    }
    QCOMPARE(game.ended(), ends);
}

void TestWindow::messagesSitOverTheWindowWithNoButtonIcon_data()
{
    QTest::addColumn<bool>("buttonicons");
    QTest::newRow("desktop gives dialog buttons icons") << true;
    QTest::newRow("desktop gives them none") << false;
}

void TestWindow::messagesSitOverTheWindowWithNoButtonIcon()
{
    QFETCH(bool, buttonicons);
    // The application takes the style over, which the analyser cannot see.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    QApplication::setStyle(new ButtonIconStyle(buttonicons));
    const Game game;
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
    QVERIFY(game.show());
    // Away from where the window system would put a box of its own.
    game.window->move(40, 30);
    const MessageBoxes boxes;
    game.click("cmdGiveUp");
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    const SeenBox &box = boxes.seen.front();
    QCOMPARE(box.title, QString("Chromaquiz"));
    QVERIFY(!box.okicon);
    // Qt places a box by its own frame whole where half would centre it, so the centres may
    // differ by half of what the window manager adds around a window.
    const QSize slack = (game.window->frameGeometry().size() - game.window->size()) / 2 + QSize(1, 1);
    const QPoint offset = box.frame.center() - game.window->frameGeometry().center();
    QVERIFY2(std::abs(offset.x()) <= slack.width() && std::abs(offset.y()) <= slack.height(),
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
    QCOMPARE(box.owner, game.window.get());
}

void TestWindow::messagesShowTheirWholeTitle()
{
    const Game game;
    QVERIFY(game.show());
    // Title bars are read back from an X server where a window manager has drawn them.
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        game.window->frameGeometry().top() == game.window->geometry().top()) {
        QSKIP("no window manager draws title bars here");
    }
    std::vector<qsizetype> inks;
    const QRect outside = game.window->frameGeometry();
    const QRect inside = game.window->geometry();
    const QMargins frame(inside.left() - outside.left(), inside.top() - outside.top(), outside.right() - inside.right(),
                         outside.bottom() - inside.bottom());
    QTimer reader;
    reader.setSingleShot(true);
    // The box is read once the window manager has made it the active window, which it does
    // only after framing it; it is closed whatever came of that, so that a failure cannot hang.
    const auto readbox = [&inks, &reader, &frame] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr) {
            reader.start(10);
            return;
        }
        if (QTest::qWaitForWindowActive(box, 30000)) {
            // Time for the window manager to draw the title bar it has put round the box.
            QTest::qWait(300);
            inks.push_back(titlebarink(*box, frame));
        }
        box->button(QMessageBox::Ok)->click();
    };
    QObject::connect(&reader, &QTimer::timeout, readbox);
    for (const char *text : {"The correct answer was, Yellow, Yellow, Yellow", "You won!"}) {
        reader.start(0);
        game.window->showmessage(text);
    }
    QCOMPARE(inks.size(), std::size_t{2});
    // Only the title's letters can differ: a short box's title shows them all, as a long one's does.
    QVERIFY2(inks.at(1) * 10 >= inks.at(0) * 9,
             qPrintable(QStringLiteral("%1 against %2").arg(inks.at(1)).arg(inks.at(0))));
}

void TestWindow::nothingActsAfterTheEnd()
{
    const Game game;
    QVERIFY(game.show());
    const MessageBoxes boxes;
    game.click("cmdGiveUp");
    QVERIFY(game.ended());
    QVERIFY(!game.window->isEnabled());
    game.click("cmdCheckGuess");
    game.click("cmdGiveUp");
    game.click("optBlue1");
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QCOMPARE(game.hints(), QString());
    QCOMPARE(game.order(), QStringList({"Yellow", "Yellow", "Yellow"}));
}

void TestWindow::screenReadersMeetTheWindowAsAWindow_data()
{
    // Newer Qt (6.11) takes a window's name from its platform window, which showing it makes.
    // Every Qt names a minimized window by its icon text, which the game leaves empty: there
    // the window's own name steps in on every Qt.
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("minimized");
    QTest::newRow("before it is first shown") << false << false;
    QTest::newRow("on screen") << true << false;
    QTest::newRow("minimized, before it is first shown") << false << true;
}

void TestWindow::screenReadersMeetTheWindowAsAWindow()
{
    QFETCH(bool, shown);
    QFETCH(bool, minimized);
    const Game game;
    if (minimized) {
        game.window->setWindowState(Qt::WindowMinimized);
    }
    if (shown) {
        game.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.window.get()));
    }
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(game.window.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QString("Chromaquiz"));
    QCOMPARE(window->childCount(), 11);
}

// The program keeps the global thread pool to one thread, which Qt 6.4 splits large fills
// across: should Qt fill differently, or on a pool of its own, the picture must not change.
void TestWindow::theWindowLooksTheSameWhateverTheThreadPoolsSize()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const int intDefault = std::max(4, pool->maxThreadCount());
    const auto picture = [] {
        const Game game;
        return game.window->grab().toImage();
    };
    pool->setMaxThreadCount(intDefault);
    const QImage many = picture();
    // As the program starts: a pool it did not keep to one thread would spend memory on
    // threads that idle all game.
    sparethreads();
    QCOMPARE(pool->maxThreadCount(), 1);
    const QImage one = picture();
    pool->setMaxThreadCount(intDefault);
    QVERIFY(!one.isNull());
    QCOMPARE(one, many);
}

QTEST_MAIN(TestWindow)
#include "frmchromaquiz_test.moc"
