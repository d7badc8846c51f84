// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "frmchromaquiz.h"

#include "gamefont.h"
#include "hintannouncer.h"
#include "hintlog.h"
#include "indicatorstyle.h"
#include "language.h"
#include "mirroring.h"
#include "pegframe.h"
#include "pegstyle.h"
#include "playertext.h"
#include "scoring.h"

#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace chromaquiz {

namespace {

const QString strTitle = QStringLiteral("Chromaquiz");

struct Place {
    const char *caption = nullptr;
    QRect rect;
};

const std::array<Place, intPegs> frameplaces{{
    {QT_TRANSLATE_NOOP("chromaquiz::frmChromaquiz", "&First Peg"), {192, 16, 107, 192}},
    {QT_TRANSLATE_NOOP("chromaquiz::frmChromaquiz", "&Second Peg"), {320, 16, 107, 192}},
    {QT_TRANSLATE_NOOP("chromaquiz::frmChromaquiz", "&Third Peg"), {448, 16, 107, 192}},
}};

// lblO3 stands a little higher than the other two, as the layout was drawn.
const std::array<QRect, intPegs> orderplaces{{
    {200, 240, 81, 17},
    {336, 240, 81, 17},
    {464, 232, 81, 17},
}};

QPushButton *makebutton(const QString &strCaption, const char *name, const QRect &rect, QWidget *parent)
{
    auto *button = new QPushButton(strCaption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rect);
    button->setAutoDefault(false);
    return button;
}

template <typename Label = QLabel>
Label *makelabel(const QString &strCaption, const QString &name, const QRect &rect, QWidget *parent)
{
    auto *label = new Label(parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    // Plain before it has a text, so that no caption is ever looked at as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(strCaption);
    return label;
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
    setFixedSize(596, 312);
    // A window that keeps its size offers no maximise control, where the platform lets it say so.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(gamefont(QFont::Normal));
    const QFont bold = gamefont(QFont::Bold);

    cmdCheckGuess = makebutton(tr("Check &Guess"), "cmdCheckGuess", {16, 16, 105, 33}, this);
    cmdCheckGuess->setFont(bold);
    connect(cmdCheckGuess, &QPushButton::clicked, this, &frmChromaquiz::cmdCheckGuess_Click);

    lblHints = makelabel<HintLog>(QString(), QStringLiteral("lblHints"), {16, 64, 169, 225}, this);
    lblHints->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHints->setWordWrap(true);
    lblHints->setAccessibleDescription(tr("Hints"));
    announcer = new HintAnnouncer(lblHints);

    auto *indicators = new IndicatorStyle;
    indicators->setParent(this);
    for (std::int16_t intPeg = 1; intPeg <= intPegs; ++intPeg) {
        const auto i = static_cast<std::size_t>(intPeg - 1);
        fraPeg.at(i) = new PegFrame(intPeg, tr(frameplaces.at(i).caption), bold, indicators, this);
        fraPeg.at(i)->setGeometry(frameplaces.at(i).rect);
        connect(fraPeg.at(i), &PegFrame::colorchosen, this,
                [this, intPeg](PegColor intColor) { opt_Click(intPeg, intColor); });
    }

    makelabel(tr("Order:"), QStringLiteral("lblOrder"), {184, 216, 81, 17}, this);
    for (std::int16_t intPeg = 1; intPeg <= intPegs; ++intPeg) {
        const auto i = static_cast<std::size_t>(intPeg - 1);
        lblO.at(i) = makelabel(QString(), QStringLiteral("lblO%1").arg(intPeg), orderplaces.at(i), this);
        lblO.at(i)->setFont(bold);
        lblO.at(i)->setAccessibleDescription(tr("Colour of peg %1").arg(spokenlocale().toString(intPeg)));
    }

    cmdGiveUp = makebutton(tr("&I Give Up!"), "cmdGiveUp", {384, 264, 81, 33}, this);
    connect(cmdGiveUp, &QPushButton::clicked, this, &frmChromaquiz::cmdGiveUp_Click);
    cmdExit = makebutton(tr("E&xit"), "cmdExit", {480, 264, 81, 33}, this);
    connect(cmdExit, &QPushButton::clicked, this, &frmChromaquiz::cmdExit_Click);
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
    QMessageBox box(QMessageBox::NoIcon, strTitle, messagefor(strMessage), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    // GNOME's and KDE's themes give dialog buttons icons; the game's box has none.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The screen reader of the desktops that bring this Qt (Orca 48) skips an alert's
    // labels of fewer than three words and reads its description instead. Older ones
    // read the label, and would read a description as well.
    box.setAccessibleDescription(box.text());
#endif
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

void frmChromaquiz::closeEvent(QCloseEvent *event)
{
    // However the game ends, a disabled window takes no more input, even from events
    // already queued.
    setEnabled(false);
    QWidget::closeEvent(event);
}

} // namespace chromaquiz
