// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"
#include "messageboxes.h"
#include "windowdriver.h"

#include <QEvent>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>
#include <array>
#include <map>
#include <random>

using namespace chromaquiz;
using namespace chromaquiz::testing;

namespace {

const QString framekeys = "FST";

// Counts the window's close events: a game must end exactly once.
struct CloseCounter final : QObject {
    int closes = 0;
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        closes += event->type() == QEvent::Close ? 1 : 0;
        return false;
    }
};

// What the rules say the window must show, kept apart from the window.
struct Model {
    std::array<PegColor, 3> code{};
    std::array<PegColor, 3> guess{Yellow, Yellow, Yellow};
    std::int16_t checks = 0;
    QString hints;
    QStringList messages;
    QString ending; // empty while the game runs

    [[nodiscard]] bool over() const { return !ending.isEmpty(); }
    void end(const QString &how) { ending = how; }

    [[nodiscard]] QString reveal() const
    {
        return QStringLiteral("The correct answer was, %1, %2, %3")
            .arg(colornames.at(code[0] - 1), colornames.at(code[1] - 1), colornames.at(code[2] - 1));
    }
    void check()
    {
        ++checks;
        if (guess == code) {
            messages << "You won!";
            end("won");
            return;
        }
        if (checks == 9) {
            messages << "Last Guess";
        }
        if (checks == 10) {
            messages << "You lose" << reveal();
            end("lost");
            return;
        }
        int pegs = 0;
        int colours = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            pegs += guess.at(i) == code.at(i) ? 1 : 0;
        }
        for (PegColor c = 1; c <= 5; ++c) {
            colours += static_cast<int>(
                std::min(std::count(guess.begin(), guess.end(), c), std::count(code.begin(), code.end(), c)));
        }
        hints += QStringLiteral("Pegs correct: %1 Colors Correct: %2\r\n").arg(pegs).arg(colours);
    }
};

enum class Action { Click, Keys, Code, Check, AltG, GiveUp, Exit, Close };

class Player {
public:
    Player(std::uint32_t seed, Game &game, Model &model) : rng(seed), game(game), model(model) {}

    QStringList steps;

    void step()
    {
        switch (static_cast<Action>(actions(rng))) {
        case Action::Click:
            chooseby("click");
            break;
        case Action::Keys:
            choosebykeys();
            break;
        case Action::Code:
            chooseby("code");
            break;
        case Action::Check:
            press("check", "cmdCheckGuess");
            break;
        case Action::AltG:
            presskeys("Alt+G", "cmdCheckGuess");
            break;
        case Action::GiveUp:
            press("giveup", "cmdGiveUp");
            break;
        case Action::Exit:
            press("exit", "cmdExit");
            break;
        case Action::Close:
            closewindow();
            break;
        }
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

    void chooseby(const QString &how)
    {
        const int peg = pick(1, 3);
        const auto colour = static_cast<PegColor>(pick(1, 5));
        const QString name = QStringLiteral("opt%1%2").arg(colornames.at(colour - 1)).arg(peg);
        steps << how + " " + name;
        if (how == "click") {
            game.click(name);
        } else if (!model.over()) { // code only selects while the game runs, as start-up does
            game.get<QRadioButton>(name)->setChecked(true);
        }
        if (!model.over()) {
            model.guess.at(peg - 1) = colour;
        }
    }

    void choosebykeys()
    {
        if (model.over()) {
            return;
        }
        const int peg = pick(1, 3);
        const int delta = pick(-4, 4);
        QString keys = QStringLiteral("Alt+%1").arg(framekeys.at(peg - 1));
        for (int i = 0; i < std::abs(delta); ++i) {
            keys += delta > 0 ? " Down" : " Up";
        }
        steps << keys;
        testing::press(game, keys);
        PegColor &colour = model.guess.at(peg - 1);
        colour = static_cast<PegColor>(std::clamp(colour + delta, 1, 5));
    }

    void press(const QString &what, const QString &button)
    {
        steps << what;
        game.click(button);
        act(button);
    }

    void presskeys(const QString &keys, const QString &button)
    {
        if (model.over()) { // no window has the focus any more
            return;
        }
        steps << keys;
        QSignalSpy pressed(game.get<QPushButton>(button), &QPushButton::clicked);
        testing::press(game, keys);
        pressed.wait(2000);
        act(button);
    }

    void act(const QString &button)
    {
        if (model.over()) {
            return;
        }
        if (button == "cmdCheckGuess") {
            model.check();
        } else if (button == "cmdGiveUp") {
            model.messages << model.reveal();
            model.end("gave up");
        } else {
            model.end("exited");
        }
    }

    void closewindow()
    {
        if (!model.over()) { // the close control goes with the window
            steps << "close";
            game.window->close();
            model.end("closed");
        }
    }

    std::mt19937 rng;
    // Weights in the order of Action. Endings are rare so that many games reach their
    // ninth and tenth checks; an access key clicks after a 100 ms animation, so it is
    // rare too.
    std::discrete_distribution<int> actions{200, 200, 150, 330, 15, 8, 6, 6};
    Game &game;
    Model &model;
};

// Empty when the window agrees with the rules, else what differs.
QString disagreement(const Game &game, const Model &model, const MessageBoxes &boxes, const CloseCounter &closes)
{
    const GameState &state = game.window->state();
    if (state.intGuessCount != model.checks || state.intGuessCount < 0 || state.intGuessCount > 10) {
        return QStringLiteral("%1 checks counted, %2 made").arg(state.intGuessCount).arg(model.checks);
    }
    if (game.hints() != model.hints || game.hints().count("\r\n") > 9) {
        return QStringLiteral("hint log %1, expected %2").arg(game.hints(), model.hints);
    }
    if (boxes.texts() != model.messages) {
        return QStringLiteral("messages %1, expected %2").arg(boxes.texts().join('|'), model.messages.join('|'));
    }
    if (game.ended() != model.over() || closes.closes != (model.over() ? 1 : 0)) {
        return QStringLiteral("ended %1 with %2 closes, expected %3")
            .arg(game.ended() ? "yes" : "no")
            .arg(closes.closes)
            .arg(model.over() ? "yes" : "no");
    }
    const std::array<std::int16_t, 3> guess{state.intGuess1, state.intGuess2, state.intGuess3};
    for (std::size_t i = 0; i < 3; ++i) {
        if (guess.at(i) != model.guess.at(i) ||
            game.order().at(static_cast<int>(i)) != colornames.at(model.guess.at(i) - 1)) {
            return QStringLiteral("peg %1 is %2 (label %3), expected %4")
                .arg(i + 1)
                .arg(guess.at(i))
                .arg(game.order().at(static_cast<int>(i)))
                .arg(model.guess.at(i));
        }
    }
    return {};
}

// Plays one game of random steps, going on a few steps past its end; empty when every
// step kept the rules.
QString playone(std::uint32_t seed, int maxsteps, int &played, std::map<QString, int> &endings)
{
    FixedSeedRandom source(seed);
    Game game(source);
    if (!game.show()) {
        return "the window never became active";
    }
    CloseCounter closes;
    game.window->installEventFilter(&closes);
    const MessageBoxes boxes;
    Model model;
    model.code = {game.window->state().intAnswer1, game.window->state().intAnswer2, game.window->state().intAnswer3};
    Player player(seed, game, model);
    int after = 0;
    for (int i = 0; i < maxsteps && after < 3; ++i) {
        after += model.over() ? 1 : 0;
        player.step();
        ++played;
        const QString why = disagreement(game, model, boxes, closes);
        if (!why.isEmpty()) {
            return QStringLiteral("seed %1, code %2: %3\nsteps: %4")
                .arg(seed)
                .arg(model.reveal(), why, player.steps.join(", "));
        }
    }
    ++endings[model.over() ? model.ending : QStringLiteral("still playing")];
    return {};
}

} // namespace

class TestStress : public QObject {
    Q_OBJECT

private slots:
    // As the program does before it makes its window.
    static void initTestCase() { installaccessibility(); }
    // CHROMAQUIZ_STRESS_SEED=N replays one game; CHROMAQUIZ_STRESS_GAMES sets how many.
    void randomPlayKeepsTheRules()
    {
        bool one = false;
        const int only = qEnvironmentVariableIntValue("CHROMAQUIZ_STRESS_SEED", &one);
        bool set = false;
        const int games = qEnvironmentVariableIntValue("CHROMAQUIZ_STRESS_GAMES", &set);
        const int first = one ? only : 1;
        const int last = one ? only : (set ? games : 300);
        int played = 0;
        std::map<QString, int> endings;
        for (int seed = first; seed <= last; ++seed) {
            const QString failure = playone(static_cast<std::uint32_t>(seed), 80, played, endings);
            if (!failure.isEmpty()) {
                QFAIL(qPrintable(failure));
            }
        }
        QStringList counts;
        for (const auto &[how, count] : endings) {
            counts << QStringLiteral("%1 %2").arg(count).arg(how);
        }
        qInfo("%d games, %d steps: %s", last - first + 1, played, qPrintable(counts.join(", ")));
    }
};

QTEST_MAIN(TestStress)
#include "stress_test.moc"
