// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
// The hint log in each language: its lines drawn whole and as a plain label draws them, and
// a screen reader's review finding each letter where it is drawn.
#include "accessibility.h"
#include "hintlog.h"
#include "languages.h"
#include "scoring.h"
#include "windowdriver.h"

#include <QAccessible>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using namespace chromaquiz;
using namespace chromaquiz::testing;

namespace {

// The columns, first and last, of what is drawn in the given rows of the image in anything
// but the given background.
std::pair<int, int> inkspan(const QImage &image, QRgb background, int top, int bottom)
{
    int left = image.width();
    int right = -1;
    for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

// The width of what is drawn on the image in anything but the given background.
int inkwidth(const QImage &image, QRgb background)
{
    const auto [left, right] = inkspan(image, background, 0, image.height() - 1);
    return right - left + 1;
}

// The figures of nine checks, the hint lines the log is filled with.
const std::array<std::pair<std::int16_t, std::int16_t>, 9> ninechecks{
    {{0, 0}, {0, 3}, {1, 1}, {2, 2}, {1, 2}, {0, 1}, {1, 3}, {0, 2}, {1, 1}}};

// The region of every paint the widget it watches is given.
struct PaintRecorder final : QObject {
    QRegion painted;

    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
        }
        return false;
    }
};

} // namespace

class TestHintLog : public QObject {
    Q_OBJECT

private slots:
    static void initTestCase() { installaccessibility(); }
    void hintLinesAreDrawnWhole_data();
    void hintLinesAreDrawnWhole();
    void leftToRightHintLogDrawsAsAPlainLabel_data();
    void leftToRightHintLogDrawsAsAPlainLabel();
    void hintLogDrawsEachStateOfItsCaptionAsALabelWould_data();
    void hintLogDrawsEachStateOfItsCaptionAsALabelWould();
    void aCheckRepaintsOnlyTheRowsOfTheLineItAdds_data();
    void aCheckRepaintsOnlyTheRowsOfTheLineItAdds();
    void reviewFindsEachLetterWhereItIsDrawn_data();
    void reviewFindsEachLetterWhereItIsDrawn();
};

void TestHintLog::hintLinesAreDrawnWhole_data()
{
    languagerows(spokenlanguages());
}

// The log shows as much of a hint line as the line drawn on its own: no letter is pushed
// out past its edge.
void TestHintLog::hintLinesAreDrawnWhole()
{
    QFETCH(QString, language);

    const Speaking speaking(language);
    const Game game;
    auto *log = game.get<HintLog>("lblHints");
    game.choose(guessscoring(0, 3));
    game.window->appendhint(hintline(0, 3));
    const QString line = hinttext(0, 3).trimmed();
    const QRgb background = log->palette().color(QPalette::Window).rgb();

    QImage alone(log->width() * 3, log->height(), QImage::Format_RGB32);
    alone.fill(background);
    {
        QPainter painter(&alone);
        painter.setFont(log->font());
        painter.setPen(log->palette().color(QPalette::WindowText));
        painter.drawText(QPoint(log->width(), QFontMetrics(log->font()).ascent()), line);
    }
    const int whole = inkwidth(alone, background);
    const int shown = inkwidth(log->grab().toImage(), background);
    QVERIFY2(std::abs(shown - whole) <= 1, qPrintable(QStringLiteral("%1 of %2 px").arg(shown).arg(whole)));
}

void TestHintLog::leftToRightHintLogDrawsAsAPlainLabel_data()
{
    QStringList languages = spokenlanguages();
    languages.removeIf([](const QString &language) { return QLocale(language).textDirection() != Qt::LeftToRight; });
    languagerows(languages);
}

// The log leaves out the CRs of its caption; left to right that changes no pixel.
void TestHintLog::leftToRightHintLogDrawsAsAPlainLabel()
{
    QFETCH(QString, language);

    const Speaking speaking(language);
    const Game game;
    auto *log = game.get<HintLog>("lblHints");
    game.choose(guessscoring(1, 2));
    for (int i = 0; i < 9; ++i) {
        game.window->appendhint(hintline(1, 2));
    }
    auto *plain = new QLabel(game.window.get());
    plain->setTextFormat(Qt::PlainText);
    plain->setFont(log->font());
    plain->setAlignment(log->alignment());
    plain->setWordWrap(log->wordWrap());
    plain->setGeometry(log->geometry());
    plain->setText(log->text());
    QCOMPARE(log->grab().toImage(), plain->grab().toImage());
}

void TestHintLog::hintLogDrawsEachStateOfItsCaptionAsALabelWould_data()
{
    languagerows(QStringList{"en"} + translations());
}

// The log keeps what it laid out from one paint to the next: each appended line, a caption
// set anew, another font or width must still be drawn as a plain label draws the caption
// without its CRs, right to left too.
void TestHintLog::hintLogDrawsEachStateOfItsCaptionAsALabelWould()
{
    QFETCH(QString, language);

    const Speaking speaking(language);
    const Game game;
    auto *log = game.get<HintLog>("lblHints");
    auto *plain = new QLabel(game.window.get());
    plain->setTextFormat(Qt::PlainText);
    plain->setAlignment(log->alignment());
    plain->setWordWrap(log->wordWrap());
    const auto same = [log, plain](const QString &what) {
        plain->setFont(log->font());
        plain->setGeometry(log->geometry());
        plain->setText(QString(log->text()).remove(QLatin1Char('\r')));
        QVERIFY2(log->grab().toImage() == plain->grab().toImage(), qPrintable(what));
    };
    for (const auto &[intPegs, intColours] : ninechecks) {
        game.choose(guessscoring(intPegs, intColours));
        game.window->appendhint(hintline(intPegs, intColours));
        same(QStringLiteral("after %1 lines").arg(log->text().count('\n')));
    }
    log->setText(hinttext(1, 1) + QStringLiteral("\r\n"));
    same("a caption set anew");
    log->setText(log->text() + hinttext(2, 0) + QStringLiteral("\r\n"));
    same("a line appended to it");
    QFont larger = log->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    log->setFont(larger);
    same("a larger font");
    log->resize(log->width() / 2, log->height());
    same("half the width, lines wrapped");
}

void TestHintLog::aCheckRepaintsOnlyTheRowsOfTheLineItAdds_data()
{
    languagerows(spokenlanguages());
}

// Repainting the lines already in the log would draw every line's glyphs again at each
// check; what a check does repaint must still leave the screen as a repaint of the whole
// window draws it, a mark that reaches into the rows of the line before included.
void TestHintLog::aCheckRepaintsOnlyTheRowsOfTheLineItAdds()
{
    QFETCH(QString, language);

    const Speaking speaking(language);
    const Game game;
    QVERIFY(game.show());
    auto *log = game.get<HintLog>("lblHints");
    PaintRecorder recorder;
    log->installEventFilter(&recorder);
    const int spacing = QFontMetrics(log->font()).lineSpacing();
    for (const auto &[intPegs, intColours] : ninechecks) {
        game.choose(guessscoring(intPegs, intColours));
        QApplication::processEvents();
        recorder.painted = QRegion();
        game.window->appendhint(hintline(intPegs, intColours));
        QTRY_VERIFY(!recorder.painted.isEmpty());
        const QRect rows = recorder.painted.boundingRect();
        const QString what = QStringLiteral("line %1: rows %2-%3 repainted, a line takes %4")
                                 .arg(log->text().count('\n'))
                                 .arg(rows.top())
                                 .arg(rows.bottom())
                                 .arg(spacing);
        QVERIFY2(rows.height() <= 2 * spacing, qPrintable(what));
        QVERIFY2(differingonscreen(*game.window) == 0, qPrintable(what));
    }
}

void TestHintLog::reviewFindsEachLetterWhereItIsDrawn_data()
{
    languagerows(spokenlanguages());
}

// A screen reader's review shows or reads the letter under the pointer: each line's letters
// must lie where the log draws them, from the right end in a right-to-left line, each box
// from its left edge rightwards.
void TestHintLog::reviewFindsEachLetterWhereItIsDrawn()
{
    QFETCH(QString, language);

    const Speaking speaking(language);
    const Game game;
    auto *log = game.get<HintLog>("lblHints");
    for (const auto &[intPegs, intColours] : {std::pair<std::int16_t, std::int16_t>{0, 3}, {1, 1}}) {
        game.choose(guessscoring(intPegs, intColours));
        game.window->appendhint(hintline(intPegs, intColours));
    }
    const QImage drawn = log->grab().toImage();
    const QRgb background = log->palette().color(QPalette::Window).rgb();
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(log)->textInterface();
    const QString all = text->text(0, text->characterCount());

    for (int start = 0; start < all.size();) {
        const int end = static_cast<int>(all.indexOf(QLatin1Char('\n'), start));
        QRect letters;
        for (int offset = start; offset < end; ++offset) {
            const QRect box(log->mapFromGlobal(text->characterRect(offset).topLeft()),
                            text->characterRect(offset).size());
            // Qt's rectangle tests take a box of negative width as its mirror image, so
            // a box reported from its right edge would pass them all.
            QVERIFY2(box.isValid(), qPrintable(QStringLiteral("%1: box %2 wide").arg(offset).arg(box.width())));
            QVERIFY2(log->contentsRect().contains(box), qPrintable(QString::number(offset)));
            if (!all.at(offset).isSpace()) {
                letters |= box;
                // A mark or a conjunct's letter is drawn in one piece with its neighbours:
                // what is found there is a letter of that same piece.
                const int found = text->offsetAtPoint(text->characterRect(offset).center());
                QCOMPARE(text->characterRect(found), text->characterRect(offset));
            }
        }
        const auto [left, right] = inkspan(drawn, background, letters.top(), letters.bottom());
        const QString where = QStringLiteral("line at %1: letters %2-%3, ink %4-%5")
                                  .arg(start)
                                  .arg(letters.left())
                                  .arg(letters.right())
                                  .arg(left)
                                  .arg(right);
        QVERIFY2(std::abs(letters.left() - left) <= 2 && std::abs(letters.right() - right) <= 2, qPrintable(where));
        start = end + 1;
    }
}

QTEST_MAIN(TestHintLog)
#include "hintlog_test.moc"
