// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "pegs.h"

#include "language.h"
#include "places.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QRect>
#include <QRegion>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace chromaquiz {

namespace {

// WCAG 2 relative luminance.
double luminance(const QColor &c)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// WCAG 2 contrast ratio of two colours, 1 to 21.
double contrastratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor frombgr(std::uint32_t bgr)
{
    return {static_cast<int>(bgr & 0xFFU), static_cast<int>((bgr >> 8U) & 0xFFU),
            static_cast<int>((bgr >> 16U) & 0xFFU)};
}

// The display colour of a peg colour, from its 0x00BBGGRR form.
QColor displaycolor(PegColor intColor)
{
    return frombgr(pegcolors.at(static_cast<std::size_t>(intColor - 1)).display);
}

// Whether every peg colour that stands on a white chip keeps 4.5:1 on the given one.
bool carrieswhitescaptions(const QColor &chip)
{
    return std::all_of(pegcolors.begin(), pegcolors.end(), [&chip](const PegColorInfo &peg) {
        const QColor caption = displaycolor(peg.value);
        return inkfor(caption) != QColor(Qt::white) || contrastratio(caption, chip) >= 4.5;
    });
}

// Pure white glares beside a dark window: there the white chips are mixed towards the
// window's colour as far as their captions stay legible. Their indicators, black, stand out
// from any chip light enough for the captions.
QColor whitechip(const QPalette &desktop)
{
    if (islight(desktop)) {
        return Qt::white;
    }
    const QColor window = desktop.color(QPalette::Window);
    QColor chip = Qt::white;
    for (int intStep = 1; intStep <= 255; ++intStep) {
        const auto mix = [intStep](int intTo) {
            return 255 - (255 - intTo) * intStep / 255;
        };
        const QColor next(mix(window.red()), mix(window.green()), mix(window.blue()));
        if (!carrieswhitescaptions(next)) {
            break;
        }
        chip = next;
    }
    return chip;
}

QColor chipfor(const QColor &caption)
{
    const QColor ink = inkfor(caption);
    return ink == QColor(Qt::white) ? whitechip(QApplication::palette()) : ink;
}

// Flush on the chip's edge, the ring would meet the frame there and look notched where the
// chip is light. The caption stays where it was: the ring moves into the space before it.
QRect setin(const QRect &indicator, Qt::LayoutDirection direction)
{
    const int intInset = 2;
    return indicator.translated(direction == Qt::RightToLeft ? -intInset : intInset, 0);
}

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

QColor inkfor(const QColor &background)
{
    return contrastratio(background, Qt::black) >= contrastratio(background, Qt::white) ? Qt::black : Qt::white;
}

bool showsfocus(const QStyleOption &option)
{
    return option.state.testFlag(QStyle::State_HasFocus) && option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

bool islight(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() > palette.color(QPalette::WindowText).lightness();
}

void paintpeg(QWidget &widget, PegColor intColor)
{
    // The roles set here are all the palette holds: the widget takes the rest from its parent.
    QPalette palette;
    palette.setColor(widget.foregroundRole(), displaycolor(intColor));
    palette.setColor(widget.backgroundRole(), chipfor(displaycolor(intColor)));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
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
    // The whole chip takes the click, not only its indicator and caption: the chip is what
    // the player sees as the option.
    if (element == SE_RadioButtonClickRect) {
        return option->rect;
    }
    const QRect rect = QProxyStyle::subElementRect(element, option, widget);
    return element == SE_RadioButtonIndicator ? setin(rect, option->direction) : rect;
}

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
