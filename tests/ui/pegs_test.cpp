// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
// The pegs' options as the window shows them: each caption in its colour on a chip it can be
// read on, indicators that stand out from their chips, the whole chip to click, and the ring of
// the keyboard's focus on them and on the push buttons, in each desktop's palette.
#include "accessibility.h"
#include "appearance.h"
#include "applicationstate.h"
#include "places.h"
#include "windowdriver.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>

using namespace chromaquiz;
using namespace chromaquiz::testing;

namespace {

// WCAG 2 contrast ratio of two colours, 1 to 21, straight from its definition, against which
// the window's table of chips is checked.
double contrastratio(const QColor &a, const QColor &b)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&channel](const QColor &c) {
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A desktop palette from the colours that decide how controls look.
QPalette desktoppalette(const QColor &window, const QColor &text, const QColor &base, const QColor &highlight)
{
    QPalette palette(window, window);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, text);
    }
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, base);
    return palette;
}

// The desktops whose palettes the options are seen in: the test platform's light one, KDE's
// Breeze Dark (its kdeglobals in tests/support/kde-dark), the toolkit's dark one and two of
// high contrast.
std::array<std::pair<const char *, QPalette>, 5> desktops()
{
    return {{
        {"light", QApplication::palette()},
        {"Breeze Dark", desktoppalette({42, 46, 50}, {252, 252, 252}, {27, 30, 32}, {61, 174, 233})},
        {"dark scheme", darkpalette()},
        {"high contrast black", desktoppalette(Qt::black, Qt::white, Qt::black, {26, 235, 255})},
        {"high contrast white", desktoppalette(Qt::white, Qt::black, Qt::white, {55, 0, 110})},
    }};
}

// The pixels of two pictures of one size that differ by 3:1 or more (WCAG 2.4.13).
QList<QPoint> changedpixels(const QImage &before, const QImage &after)
{
    QList<QPoint> changed;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (contrastratio(before.pixelColor(x, y), after.pixelColor(x, y)) >= 3) {
                changed.append({x, y});
            }
        }
    }
    return changed;
}

QRect indicatorbox(const QRadioButton *option)
{
    QStyleOptionButton styleoption;
    styleoption.initFrom(option);
    return option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &styleoption, option);
}

// What an option's indicator shows, from its pixels: the strongest contrast with the chip on
// the indicator's three middle rows in its left quarter, where its outline is, and its centre.
struct IndicatorLook {
    double outline = 1;
    QColor centre;
};

IndicatorLook lookof(QRadioButton *option)
{
    const QRect box = indicatorbox(option);
    const QImage image = option->grab().toImage();
    const QColor chip = option->palette().color(option->backgroundRole());
    double outline = 1;
    for (int y = box.center().y() - 1; y <= box.center().y() + 1; ++y) {
        for (int x = box.left(); x < box.left() + box.width() / 4; ++x) {
            outline = std::max(outline, contrastratio(image.pixelColor(x, y), chip));
        }
    }
    return {outline, image.pixelColor(box.center())};
}

// The option of the colour in the second frame, checked or not, and another there that is
// checked where it is not.
std::pair<QRadioButton *, QRadioButton *> optionandanother(const Game &game, const QString &colour, bool checked)
{
    auto *option = game.get<QRadioButton>(QStringLiteral("opt%1%2").arg(colour).arg(2));
    auto *other = game.get<QRadioButton>(colour == "Red" ? "optBlue2" : "optRed2");
    (checked ? option : other)->setChecked(true);
    return {option, other};
}

} // namespace

class TestPegs : public QObject {
    Q_OBJECT

    ApplicationState atstart;

private slots:
    // As the program does before it makes its window.
    static void initTestCase() { installaccessibility(); }
    void cleanup() const { atstart.restore(); }
    static void optionsDrawTheirCaptionsInTheirColours();
    static void everyColouredTextIsLegible_data();
    static void everyColouredTextIsLegible();
    static void whiteChipsToneDownBesideADarkWindow_data();
    static void whiteChipsToneDownBesideADarkWindow();
    static void indicatorsStandOutFromTheirChips_data();
    static void indicatorsStandOutFromTheirChips();
    static void keyboardFocusMarksItsControlPlainly_data();
    static void keyboardFocusMarksItsControlPlainly();
    static void indicatorsStandClearOfTheirChipsEdge_data();
    static void indicatorsStandClearOfTheirChipsEdge();
    static void aClickAnywhereOnAChipChoosesItsColour_data();
    static void aClickAnywhereOnAChipChoosesItsColour();
    static void unfocusedButtonsLookAsTheStyleDrawsThem_data();
    static void unfocusedButtonsLookAsTheStyleDrawsThem();
};

void TestPegs::optionsDrawTheirCaptionsInTheirColours()
{
    const Game game;
    const std::array<QColor, 5> colours{QColor(255, 255, 0), QColor(0, 0, 192), QColor(192, 0, 0), QColor(0, 128, 0),
                                        QColor(255, 255, 255)};
    for (int peg = 1; peg <= 3; ++peg) {
        for (int c = 0; c < 5; ++c) {
            auto *option = game.get<QRadioButton>(QStringLiteral("opt%1%2").arg(colornames.at(c)).arg(peg));
            QCOMPARE(option->palette().color(option->foregroundRole()), colours.at(c));
        }
    }
}

void TestPegs::everyColouredTextIsLegible_data()
{
    QTest::addColumn<QPalette>("desktop");
    QPalette light(QColor(239, 239, 239));
    light.setColor(QPalette::WindowText, Qt::black);
    QPalette dark(QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    QTest::newRow("light desktop") << light;
    QTest::newRow("dark desktop") << dark;
}

void TestPegs::everyColouredTextIsLegible()
{
    QFETCH(QPalette, desktop);
    QApplication::setPalette(desktop);
    const Game game;
    // On a chip of white or black, whichever contrasts more; beside a dark window a white
    // chip may be toned down, but stays nearer white than black.
    const bool darkwindow =
        desktop.color(QPalette::Window).lightness() < desktop.color(QPalette::WindowText).lightness();
    const auto legible = [darkwindow](const QWidget *widget) {
        const QColor text = widget->palette().color(widget->foregroundRole());
        const QColor back = widget->palette().color(widget->backgroundRole());
        const QColor best = contrastratio(text, Qt::white) >= contrastratio(text, Qt::black) ? Qt::white : Qt::black;
        const bool toned =
            darkwindow && best == QColor(Qt::white) && contrastratio(back, Qt::white) < contrastratio(back, Qt::black);
        return widget->autoFillBackground() && (back == best || toned) && contrastratio(text, back) >= 4.5;
    };
    for (int peg = 1; peg <= 3; ++peg) {
        for (const QString &colour : colornames) {
            const QString name = QStringLiteral("opt%1%2").arg(colour).arg(peg);
            QVERIFY2(legible(game.get<QWidget>(name)), qPrintable(name));
            game.click(name);
            QVERIFY2(legible(game.get<QWidget>(QStringLiteral("lblO%1").arg(peg))), qPrintable(name));
        }
    }
    // The rest of the window stays in the desktop's own colours.
    for (const char *name : {"lblHints", "fraPeg1", "lblOrder", "cmdExit"}) {
        const auto *widget = game.get<QWidget>(name);
        QCOMPARE(widget->palette().color(QPalette::Window), desktop.color(QPalette::Window));
        QCOMPARE(widget->palette().color(QPalette::WindowText), desktop.color(QPalette::WindowText));
    }
}

void TestPegs::whiteChipsToneDownBesideADarkWindow_data()
{
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<bool>("toned");

    for (const auto &[name, palette] : desktops()) {
        QTest::newRow(name) << palette
                            << (palette.color(QPalette::Window).lightness() <
                                palette.color(QPalette::WindowText).lightness());
    }
}

// Pure white glares beside a dark window; a light one keeps its chips white.
void TestPegs::whiteChipsToneDownBesideADarkWindow()
{
    QFETCH(QPalette, desktop);
    QFETCH(bool, toned);
    QApplication::setPalette(desktop);
    const Game game;
    QList<QColor> chips;
    for (const char *colour : {"Blue", "Red", "Green"}) {
        const QString name = QStringLiteral("opt%1%2").arg(QString::fromLatin1(colour)).arg(1);
        game.click(name);
        for (const auto *widget : {game.get<QWidget>(name), game.get<QWidget>("lblO1")}) {
            chips.append(widget->palette().color(widget->backgroundRole()));
        }
    }

    for (const QColor &chip : chips) {
        QVERIFY2((chip != QColor(Qt::white)) == toned, qPrintable(chip.name()));
    }
}

void TestPegs::indicatorsStandOutFromTheirChips_data()
{
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("focused");

    for (const auto &[name, palette] : desktops()) {
        for (const QString &colour : colornames) {
            for (const bool checked : {false, true}) {
                for (const bool focused : {false, true}) {
                    const QString row = QStringLiteral("%1, %2, %3, %4")
                                            .arg(QString::fromLatin1(name), colour,
                                                 checked ? QStringLiteral("checked") : QStringLiteral("unchecked"),
                                                 focused ? QStringLiteral("focused") : QStringLiteral("unfocused"));
                    QTest::newRow(qPrintable(row)) << palette << colour << checked << focused;
                }
            }
        }
    }
}

// At least 3:1 against the chip for the outline (WCAG 2.1 non-text contrast), and a centre
// that tells checked from unchecked by as much.
void TestPegs::indicatorsStandOutFromTheirChips()
{
    QFETCH(QPalette, desktop);
    QFETCH(QString, colour);
    QFETCH(bool, checked);
    QFETCH(bool, focused);
    QApplication::setPalette(desktop);
    const Game game;
    QVERIFY(game.show());
    auto [option, other] = optionandanother(game, colour, checked);
    if (focused) {
        // As the Tab key leaves it: the window marked as focused from the keyboard, where
        // styles show the focus.
        option->setFocus(Qt::TabFocusReason);
        game.window->setAttribute(Qt::WA_KeyboardFocusChange);
        QVERIFY(option->hasFocus());
    }
    const IndicatorLook look = lookof(option);
    (checked ? other : option)->setChecked(true);
    const IndicatorLook otherstate = lookof(option);

    QVERIFY2(look.outline >= 3, qPrintable(QString::number(look.outline)));
    const double mark = contrastratio(look.centre, otherstate.centre);
    QVERIFY2(mark >= 3, qPrintable(QString::number(mark)));
}

void TestPegs::keyboardFocusMarksItsControlPlainly_data()
{
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<QString>("control"); // a colour of the second frame, or a push button
    QTest::addColumn<bool>("checked");

    for (const auto &[name, palette] : desktops()) {
        for (const QString &colour : colornames) {
            for (const bool checked : {false, true}) {
                const QString row = QStringLiteral("%1, %2, %3")
                                        .arg(QString::fromLatin1(name), colour,
                                             checked ? QStringLiteral("checked") : QStringLiteral("unchecked"));
                QTest::newRow(qPrintable(row)) << palette << colour << checked;
            }
        }
        for (const char *button : {"cmdCheckGuess", "cmdGiveUp", "cmdExit"}) {
            const QString row = QStringLiteral("%1, %2").arg(QString::fromLatin1(name), QString::fromLatin1(button));
            QTest::newRow(qPrintable(row)) << palette << QString::fromLatin1(button) << false;
        }
    }
}

// WCAG 2.4.13, focus appearance: the keyboard's focus arriving on a control changes by 3:1 or
// more at least as many pixels as a 2 px line round the control holds. A button's all lie
// within its own place; an option's are all nearer to that option than to any other, and
// some of them in its indicator, where the player looks to see which option the arrows will
// move.
void TestPegs::keyboardFocusMarksItsControlPlainly()
{
    QFETCH(QPalette, desktop);
    QFETCH(QString, control);
    QFETCH(bool, checked);
    QApplication::setPalette(desktop);
    const Game game;
    QVERIFY(game.show());
    const bool button = control.startsWith(QLatin1String("cmd"));
    QWidget *focused = button ? game.get<QWidget>(control) : optionandanother(game, control, checked).first;
    // The window starts with the focus on Check Guess, unmarked: elsewhere before the picture.
    game.get<QWidget>("optYellow1")->setFocus(Qt::OtherFocusReason);
    QWidget *parent = focused->parentWidget();
    const QImage unfocused = parent->grab().toImage();
    focused->setFocus(Qt::TabFocusReason);
    QVERIFY(focused->hasFocus());
    // As the Tab key leaves the window: marked as focused from the keyboard, which Qt 6.11
    // no longer does for a focus set from code, whatever its reason.
    game.window->setAttribute(Qt::WA_KeyboardFocusChange);
    const QList<QPoint> changed = changedpixels(unfocused, parent->grab().toImage());

    const QRect place = focused->geometry();
    const int perimeter = place.width() * place.height() - (place.width() - 4) * (place.height() - 4);
    QVERIFY2(changed.size() >= perimeter, qPrintable(QStringLiteral("%1 of %2").arg(changed.size()).arg(perimeter)));
    // The options of a frame stand 14 px apart or more.
    const QRect nearer = button ? place : place.adjusted(-6, -6, 6, 6);
    for (const QPoint &pixel : changed) {
        QVERIFY2(nearer.contains(pixel), qPrintable(QStringLiteral("%1, %2").arg(pixel.x()).arg(pixel.y())));
    }
    if (auto *option = qobject_cast<QRadioButton *>(focused)) {
        const QRect box = indicatorbox(option).translated(place.topLeft());
        const auto inbox =
            std::count_if(changed.begin(), changed.end(), [&box](const QPoint &p) { return box.contains(p); });
        QVERIFY2(inbox >= box.width(), qPrintable(QString::number(inbox)));
    }
}

void TestPegs::indicatorsStandClearOfTheirChipsEdge_data()
{
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    for (const auto &[name, palette] : desktops()) {
        for (const QString &colour : colornames) {
            for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                const QString row = QStringLiteral("%1, %2, %3")
                                        .arg(QString::fromLatin1(name), colour,
                                             direction == Qt::LeftToRight ? QStringLiteral("left to right")
                                                                          : QStringLiteral("right to left"));
                QTest::newRow(qPrintable(row)) << palette << colour << direction;
            }
        }
    }
}

// A ring that touches its chip's edge meets the frame there, and looks notched on a chip as
// light as the ring is dark: the chip's outermost pixels are all chip.
void TestPegs::indicatorsStandClearOfTheirChipsEdge()
{
    QFETCH(QPalette, desktop);
    QFETCH(QString, colour);
    QFETCH(Qt::LayoutDirection, direction);
    QApplication::setPalette(desktop);
    QApplication::setLayoutDirection(direction);
    const Game game;
    auto *option = game.get<QRadioButton>(QStringLiteral("opt%1%2").arg(colour).arg(2));
    option->setChecked(true);
    const QImage image = option->grab().toImage();

    const QColor chip = option->palette().color(option->backgroundRole());
    const QRect edge = image.rect();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool onedge = x == edge.left() || x == edge.right() || y == edge.top() || y == edge.bottom();
            QVERIFY2(!onedge || image.pixelColor(x, y) == chip, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    }
}

void TestPegs::unfocusedButtonsLookAsTheStyleDrawsThem_data()
{
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("mousefocus"); // focused as a click focuses it, not the keyboard

    for (const auto &[name, palette] : desktops()) {
        for (const char *button : {"cmdCheckGuess", "cmdGiveUp", "cmdExit"}) {
            for (const bool mouse : {false, true}) {
                const QString row =
                    QStringLiteral("%1, %2, %3")
                        .arg(QString::fromLatin1(name), QString::fromLatin1(button),
                             mouse ? QStringLiteral("focused by the mouse") : QStringLiteral("unfocused"));
                QTest::newRow(qPrintable(row)) << palette << QString::fromLatin1(button) << mouse;
            }
        }
    }
}

// The ring is the keyboard's: without it a button is the toolkit's own, pixel for pixel.
void TestPegs::unfocusedButtonsLookAsTheStyleDrawsThem()
{
    QFETCH(QPalette, desktop);
    QFETCH(QString, button);
    QFETCH(bool, mousefocus);
    QApplication::setPalette(desktop);
    const Game game;
    QVERIFY(game.show());
    auto *shown = game.get<QPushButton>(button);
    game.get<QWidget>(mousefocus ? button : QStringLiteral("optYellow1"))->setFocus(Qt::MouseFocusReason);
    QPushButton plain(shown->text(), game.window.get());
    plain.setAutoDefault(false);
    plain.setFont(shown->font());
    plain.setGeometry(shown->geometry());
    plain.setFocusPolicy(Qt::NoFocus);
    const QImage drawn = shown->grab().toImage();
    const QImage own = plain.grab().toImage();
    QCOMPARE(drawn, own);
}

void TestPegs::aClickAnywhereOnAChipChoosesItsColour_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("x"); // from the chip's left edge
    QTest::addColumn<Qt::LayoutDirection>("direction");

    for (const QString &colour : colornames) {
        for (const int x : {1, 20, 47, 58, 78, 87}) {
            for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                const QString row = QStringLiteral("%1, %2 px in, %3")
                                        .arg(colour)
                                        .arg(x)
                                        .arg(direction == Qt::LeftToRight ? QStringLiteral("left to right")
                                                                          : QStringLiteral("right to left"));
                QTest::newRow(qPrintable(row)) << colour << x << direction;
            }
        }
    }
}

// The chip is the option as the player sees it, its caption only the left half of it.
void TestPegs::aClickAnywhereOnAChipChoosesItsColour()
{
    QFETCH(QString, colour);
    QFETCH(int, x);
    QFETCH(Qt::LayoutDirection, direction);
    QApplication::setLayoutDirection(direction);
    const Game game;
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(game.show());
    auto [option, other] = optionandanother(game, colour, false);
    // The chips keep their places, mirrored in a right-to-left language.
    const auto place = places::opt.at(static_cast<std::size_t>(colorvalue(colour) - 1)).rect<QRect>();
    QCOMPARE(option->geometry(), QStyle::visualRect(direction, option->parentWidget()->rect(), place));
    QTest::mouseClick(option, Qt::LeftButton, {}, {x, option->height() / 2});
    QVERIFY(option->isChecked());
    QCOMPARE(game.order().at(1), colour);
}

QTEST_MAIN(TestPegs)
#include "pegs_test.moc"
