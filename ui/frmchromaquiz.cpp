// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "frmchromaquiz.h"

#include "accessibility.h"
#include "buttons.h"
#include "fonts.h"
#include "hintlog.h"
#include "language.h"
#include "pegs.h"
#include "places.h"
#include "scoring.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QStyle>

namespace chromaquiz {

namespace {

const QString strTitle = QStringLiteral("Chromaquiz");

const std::array<const char *, intPegs> framecaptions{
    QT_TRANSLATE_NOOP("chromaquiz::frmChromaquiz", "&First Peg"),
    QT_TRANSLATE_NOOP("chromaquiz::frmChromaquiz", "&Second Peg"),
    QT_TRANSLATE_NOOP("chromaquiz::frmChromaquiz", "&Third Peg"),
};
static_assert(places::fraPeg.size() == intPegs && places::lblO.size() == intPegs);

// The keys the desktops teach for a standard action, also where the platform names none.
QList<QKeySequence> standardkeys(QKeySequence::StandardKey action, const QKeySequence &fallback)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(action);
    if (keys.isEmpty()) {
        keys.append(fallback);
    }
    return keys;
}

QPushButton *makebutton(const QString &strCaption, const char *name, const Place &place, QWidget *parent)
{
    auto *button = new CommandButton(strCaption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place.rect<QRect>());
    return button;
}

QLabel *makelabel(const QString &strCaption, const QString &name, const Place &place, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place.rect<QRect>());
    // Plain before it has a text, so that no caption is ever looked at as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(strCaption);
    return label;
}

// The window's design is drawn left to right. In a right-to-left language it is read in a
// mirror: every control, down to the options inside the frames, stands as far from its
// parent's right edge as the design puts it from the left. Left to right, nothing moves.
void mirrorfordirection(QWidget &window)
{
    if (window.layoutDirection() != Qt::RightToLeft) {
        return;
    }
    // Each within its own parent, whose size does not change when it moves.
    for (QWidget *control : window.findChildren<QWidget *>()) {
        control->setGeometry(QStyle::visualRect(Qt::RightToLeft, control->parentWidget()->rect(), control->geometry()));
    }
}

// A title bar holds the window's icon and up to three buttons beside the title, each about
// the height of its font: a box whose text is narrower than that would have the window
// manager cut its title short.
void widenfortitle(QMessageBox &box)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
}

} // namespace

frmChromaquiz::frmChromaquiz(RandomSource &random, QWidget *parent) : QWidget(parent)
{
    setupcontrols();
    mirrorfordirection(*this);
    setupfocus();
    Form_Load(random);
}

void frmChromaquiz::setupcontrols()
{
    setObjectName(QStringLiteral("frmChromaquiz"));
    setWindowTitle(strTitle);
    setFixedSize(places::frmChromaquiz.size<QSize>());
    // A window that keeps its size offers no maximise control, where the platform lets it say so.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(gamefont(QFont::Normal));
    const QFont bold = gamefont(QFont::Bold);

    cmdCheckGuess = makebutton(tr("Check &Guess"), "cmdCheckGuess", places::cmdCheckGuess, this);
    cmdCheckGuess->setFont(bold);
    connect(cmdCheckGuess, &QPushButton::clicked, this, &frmChromaquiz::cmdCheckGuess_Click);

    lblHints = new HintLog(this);
    lblHints->setObjectName(QStringLiteral("lblHints"));
    lblHints->setGeometry(places::lblHints.rect<QRect>());
    lblHints->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHints->setWordWrap(true);
    lblHints->setAccessibleDescription(tr("Hints"));
    announcer = new HintAnnouncer(lblHints);

    auto *indicators = new IndicatorStyle;
    indicators->setParent(this);
    for (std::int16_t intPeg = 1; intPeg <= intPegs; ++intPeg) {
        const auto i = static_cast<std::size_t>(intPeg - 1);
        fraPeg.at(i) = new PegFrame(intPeg, tr(framecaptions.at(i)), bold, indicators, this);
        fraPeg.at(i)->setGeometry(places::fraPeg.at(i).rect<QRect>());
        connect(fraPeg.at(i), &PegFrame::colorchosen, this,
                [this, intPeg](PegColor intColor) { opt_Click(intPeg, intColor); });
    }

    makelabel(tr("Order:"), QStringLiteral("lblOrder"), places::lblOrder, this);
    for (std::int16_t intPeg = 1; intPeg <= intPegs; ++intPeg) {
        const auto i = static_cast<std::size_t>(intPeg - 1);
        lblO.at(i) = makelabel(QString(), QStringLiteral("lblO%1").arg(intPeg), places::lblO.at(i), this);
        lblO.at(i)->setFont(bold);
        lblO.at(i)->setAccessibleDescription(tr("Colour of peg %1").arg(spokenlocale().toString(intPeg)));
    }

    cmdGiveUp = makebutton(tr("&I Give Up!"), "cmdGiveUp", places::cmdGiveUp, this);
    connect(cmdGiveUp, &QPushButton::clicked, this, &frmChromaquiz::cmdGiveUp_Click);
    cmdExit = makebutton(tr("E&xit"), "cmdExit", places::cmdExit, this);
    connect(cmdExit, &QPushButton::clicked, this, &frmChromaquiz::cmdExit_Click);
    auto *quit = new QAction(this);
    quit->setShortcuts(standardkeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    addAction(quit);
    connect(quit, &QAction::triggered, this, &frmChromaquiz::cmdExit_Click);
    auto *help = new QAction(this);
    help->setShortcuts(standardkeys(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));
    addAction(help);
    connect(help, &QAction::triggered, this, &frmChromaquiz::showhelp);
}

void frmChromaquiz::setupfocus()
{
    QWidget *previous = cmdCheckGuess;
    for (const PegFrame *frame : fraPeg) {
        for (const PegColorInfo &peg : pegcolors) {
            QWidget::setTabOrder(previous, frame->option(peg.value));
            previous = frame->option(peg.value);
        }
    }
    QWidget::setTabOrder(previous, cmdGiveUp);
    QWidget::setTabOrder(cmdGiveUp, cmdExit);
}

void frmChromaquiz::Form_Load(RandomSource &random)
{
    newgame(game, random);
    for (const PegFrame *frame : fraPeg) {
        frame->option(1)->setChecked(true);
    }
}

void frmChromaquiz::opt_Click(std::int16_t intPeg, PegColor intColor)
{
    game.setpeg(intPeg, intColor);
    QLabel *label = lblO.at(static_cast<std::size_t>(intPeg - 1));
    label->setText(colorname(intColor));
    paintpeg(*label, intColor);
}

void frmChromaquiz::cmdCheckGuess_Click()
{
    checkguess(game, *this);
}

void frmChromaquiz::cmdGiveUp_Click()
{
    giveup(game, *this);
}

void frmChromaquiz::cmdExit_Click()
{
    endprogram();
}

void frmChromaquiz::showmessage(const std::string &strMessage)
{
    showbox(messagefor(strMessage));
}

// The window's own box, not the engine's: the game goes on as it was once it is closed.
void frmChromaquiz::showhelp()
{
    showbox(helptext());
}

void frmChromaquiz::showbox(const QString &strText)
{
    QMessageBox box(QMessageBox::NoIcon, strTitle, strText, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    // GNOME's and KDE's themes give dialog buttons icons; the game's box has none.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    // A screen reader always speaks a box's name as it becomes active, but its role, text and
    // description only when it takes over from another window of the game: Orca 51 says only
    // the name of a box shown straight after another. Named by its text, every box is heard
    // with it, and no reader reads a label again that the name already holds.
    box.setAccessibleName(box.text());
    widenfortitle(box);
    box.exec();
}

void frmChromaquiz::appendhint(const std::string &strLine)
{
    const QString line = hintfor(strLine);
    lblHints->setText(lblHints->text() + line);
    announcer->announce(line.trimmed());
}

// The engine writes English; the player reads the same message made in their language from
// the game's own values. Text that is not the game's passes as it is.
QString frmChromaquiz::messagefor(const std::string &strMessage) const
{
    return strMessage == revealmessage(game) ? revealtext(game) : messagetext(strMessage);
}

QString frmChromaquiz::hintfor(const std::string &strLine) const
{
    std::int16_t intPCorrect = 0;
    checkpegs(game, intPCorrect);
    std::int16_t intCCorrect = 0;
    checkcolors(game, intCCorrect);
    return strLine == hintline(intPCorrect, intCCorrect) ? hinttext(intPCorrect, intCCorrect)
                                                         : QString::fromStdString(strLine);
}

void frmChromaquiz::endprogram()
{
    // Closing the only window ends the event loop with status 0, as the close control does.
    close();
}

bool frmChromaquiz::event(QEvent *event)
{
    // A key held down repeats: no access key or shortcut acts on the repeats, so that one
    // press checks one guess however long the key stays down. Taken here, a repeat goes on
    // to the focused control as a plain key, which moves nothing but what arrows move.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void frmChromaquiz::closeEvent(QCloseEvent *event)
{
    // However the game ends, a disabled window takes no more input, even from events
    // already queued.
    setEnabled(false);
    QWidget::closeEvent(event);
}

} // namespace chromaquiz
