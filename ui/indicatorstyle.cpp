// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "indicatorstyle.h"

#include "contrast.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace chromaquiz {

namespace {

// Flush on the chip's edge, the ring would meet the frame there and look notched where the
// chip is light. The caption stays where it was: the ring moves into the space before it.
QRect setin(const QRect &indicator, Qt::LayoutDirection direction)
{
    const int intInset = 2;
    return indicator.translated(direction == Qt::RightToLeft ? -intInset : intInset, 0);
}

} // namespace

bool showsfocus(const QStyleOption &option)
{
    return option.state.testFlag(QStyle::State_HasFocus) && option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

IndicatorStyle::IndicatorStyle() : QProxyStyle(QApplication::style()->name())
{
}

// A ring, thicker while the keyboard has put the focus there, and a dot when checked: the
// shapes of the toolkit's own indicator, in one colour that shows on the chip.
void IndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    if (element != PE_IndicatorRadioButton || widget == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QColor ink = inkfor(option->palette.color(widget->backgroundRole()));
    const bool focused = showsfocus(*option);
    // The ring fills the box, as the toolkit's own does; in a box of 14 the dot is 6 across.
    // The toolkit's own radio button asks its own style where the indicator goes, not this one.
    const QRectF box(setin(option->rect, option->direction));
    const qreal unit = box.width() / 14;
    const qreal pen = (focused ? 2.0 : 1.0) * unit;
    const qreal inset = pen / 2;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QColor pressed = ink;
    pressed.setAlphaF(0.25F);
    painter->setBrush(option->state.testFlag(State_Sunken) ? QBrush(pressed) : QBrush(Qt::NoBrush));
    painter->setPen(QPen(ink, pen));
    painter->drawEllipse(box.adjusted(inset, inset, -inset, -inset));
    if (option->state.testFlag(State_On)) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(ink);
        painter->drawEllipse(box.center(), 3 * unit, 3 * unit);
    }
    painter->restore();
}

QRect IndicatorStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    const QRect rect = QProxyStyle::subElementRect(element, option, widget);
    return element == SE_RadioButtonIndicator ? setin(rect, option->direction) : rect;
}

} // namespace chromaquiz
