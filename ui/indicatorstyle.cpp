// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "indicatorstyle.h"

#include "contrast.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace chromaquiz {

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
    const bool focused = option->state.testFlag(State_HasFocus) && option->state.testFlag(State_KeyboardFocusChange);
    // The ring fills the box, as the toolkit's own does; in a box of 14 the dot is 6 across.
    const QRectF box(option->rect);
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

} // namespace chromaquiz
