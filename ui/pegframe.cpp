// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "pegframe.h"

#include "contrast.h"
#include "indicatorstyle.h"
#include "pegstyle.h"
#include "places.h"
#include "playertext.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QRect>
#include <QRegion>
#include <QStyleOption>

#include <algorithm>

namespace chromaquiz {

namespace {

static_assert(places::opt.size() == intColors);

// -1 for Up and Left, +1 for Down and Right, 0 for any other key.
int arrowstep(const QKeyEvent &key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return 0;
    }
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Down:
    case Qt::Key_Right:
        return 1;
    default:
        return 0;
    }
}

} // namespace

PegFrame::PegFrame(std::int16_t intPeg, const QString &strCaption, const QFont &bold, QStyle *indicators,
                   QWidget *parent)
    : QGroupBox(strCaption, parent)
{
    setObjectName(QStringLiteral("fraPeg%1").arg(intPeg));
    for (const PegColorInfo &peg : pegcolors) {
        auto *button = new QRadioButton(colorname(peg.value), this);
        // Named in English in every language, as the engine names the colour.
        button->setObjectName(QStringLiteral("opt%1%2")
                                  .arg(QString::fromLatin1(peg.name.data(), static_cast<qsizetype>(peg.name.size())))
                                  .arg(intPeg));
        button->setGeometry(places::opt.at(static_cast<std::size_t>(peg.value - 1)).rect<QRect>());
        button->setFont(bold);
        paintpeg(*button, peg.value);
        button->setStyle(indicators);
        button->installEventFilter(this);
        connect(button, &QRadioButton::toggled, this, [this, button, value = peg.value](bool blnChecked) {
            if (blnChecked) {
                keeptabfocus(button);
                emit colorchosen(value);
            }
        });
        options.at(static_cast<std::size_t>(peg.value - 1)) = button;
    }
}

QRadioButton *PegFrame::option(PegColor intColor) const
{
    return options.at(static_cast<std::size_t>(intColor - 1));
}

bool PegFrame::event(QEvent *event)
{
    // The access key leads to the chosen option, not to whichever one last had focus.
    if (event->type() == QEvent::Shortcut) {
        if (QRadioButton *checked = checkedoption()) {
            checked->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QGroupBox::event(event);
}

bool PegFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        update();
    }
    if (event->type() == QEvent::KeyPress) {
        const int intStep = arrowstep(*static_cast<QKeyEvent *>(event));
        if (intStep != 0) {
            movechoice(watched, intStep);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

// A ring in the frame's own contrast colour round the focused option's chip, a pixel off
// it so that it stands apart on a chip of the same colour: the ring and caption of the
// indicator alone change too few pixels to be found at a glance on every chip.
void PegFrame::paintEvent(QPaintEvent *event)
{
    QGroupBox::paintEvent(event);
    const QRadioButton *focused = focusshown();
    if (focused == nullptr) {
        return;
    }
    const int intGap = 1;
    const int intWidth = 2;
    const QRect inner = focused->geometry().adjusted(-intGap, -intGap, intGap, intGap);
    const QRect outer = inner.adjusted(-intWidth, -intWidth, intWidth, intWidth);
    QPainter painter(this);
    painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
    painter.fillRect(outer, inkfor(palette().color(backgroundRole())));
}

// The arrows choose the neighbouring option and stop at the ends of the frame. Qt's own
// arrow handling skips options that are no Tab stop, which is all but the chosen one here.
void PegFrame::movechoice(const QObject *from, int intStep)
{
    auto *const found = std::find(options.begin(), options.end(), from);
    if (found == options.end()) {
        return;
    }
    const auto index = std::clamp<std::ptrdiff_t>(std::distance(options.begin(), found) + intStep, 0, intColors - 1);
    QRadioButton *target = options.at(static_cast<std::size_t>(index));
    target->setFocus(Qt::OtherFocusReason);
    target->setChecked(true);
}

// Only the chosen option is a Tab stop, so Tab enters the frame there even when the
// choice was made from code.
void PegFrame::keeptabfocus(const QRadioButton *checked)
{
    for (QRadioButton *button : options) {
        button->setFocusPolicy(button == checked ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

QRadioButton *PegFrame::checkedoption() const
{
    const auto *const found =
        std::find_if(options.begin(), options.end(), [](const QRadioButton *o) { return o->isChecked(); });
    return found == options.end() ? nullptr : *found;
}

const QRadioButton *PegFrame::focusshown() const
{
    const auto *const found = std::find_if(options.begin(), options.end(), [](const QRadioButton *o) {
        QStyleOption option;
        option.initFrom(o);
        return showsfocus(option);
    });
    return found == options.end() ? nullptr : *found;
}

} // namespace chromaquiz
