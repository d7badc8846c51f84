// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include "frmchromaquiz.h"
#include "hintlog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace chromaquiz {

namespace {

// A window that does not become active again after all is not waited for longer.
constexpr int intActivationWait = 1000;

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

// The notification that speaks a hint before Qt 6.8. Never shown on screen: only its
// accessible side, a notification, is ever seen.
class HintNotice final : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

QWidget *makenotice(QWidget *log)
{
    auto *notice = new HintNotice(log);
    notice->setObjectName(QStringLiteral("hintNotice"));
    notice->hide();
    return notice;
}

#endif

// The game's window as a screen reader meets it: a window (a frame), named by its title,
// so that screen readers announce it rather than a plain panel.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(frmChromaquiz *window);

    [[nodiscard]] QString text(QAccessible::Text t) const override;
};

WindowAccessible::WindowAccessible(frmChromaquiz *window) : QAccessibleWidget(window, QAccessible::Window)
{
}

QString WindowAccessible::text(QAccessible::Text t) const
{
    QString str = QAccessibleWidget::text(t);
    // Newer Qt (6.11; 6.8 not yet) names a window after the title of its platform window,
    // made only when the window is first shown: until then the name would be empty. Qt's
    // own answer stays first, so that a retitled window still reports its change.
    if (t == QAccessible::Name && str.isEmpty()) {
        str = widget()->windowTitle();
    }
    return str;
}

// Lets screen readers review the hint log line by line, newest last: its text interface
// holds one line per hint, each where the label draws it. The caption itself keeps its
// CR LF breaks, which review tools would otherwise run together into one line.
class HintLogAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HintLogAccessible(HintLog *log);

    void *interface_cast(QAccessible::InterfaceType type) override;
    [[nodiscard]] QString text(QAccessible::Text type) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    [[nodiscard]] int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    [[nodiscard]] int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    [[nodiscard]] QString attributes(int offset, int *startOffset, int *endOffset) const override;

    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint &point) const override;

private:
    [[nodiscard]] const HintLog *log() const;
    [[nodiscard]] QString lines() const;
    void laidout(QTextLayout &layout) const;
    [[nodiscard]] QRect characterbox(const QTextLayout &layout, int offset) const;
};

HintLogAccessible::HintLogAccessible(HintLog *log) : QAccessibleWidget(log, QAccessible::StaticText)
{
}

void *HintLogAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString HintLogAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name && log()->accessibleName().isEmpty()) {
        return log()->text();
    }
    return QAccessibleWidget::text(type);
}

void HintLogAccessible::selection(int /*selectionIndex*/, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString HintLogAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

QString HintLogAccessible::text(int startOffset, int endOffset) const
{
    return lines().mid(startOffset, endOffset - startOffset);
}

int HintLogAccessible::characterCount() const
{
    return static_cast<int>(lines().size());
}

QRect HintLogAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount()) {
        return {};
    }
    QTextLayout layout;
    laidout(layout);
    return characterbox(layout, offset);
}

int HintLogAccessible::offsetAtPoint(const QPoint &point) const
{
    QTextLayout layout;
    laidout(layout);
    const int count = characterCount();
    for (int offset = 0; offset < count; ++offset) {
        if (characterbox(layout, offset).contains(point)) {
            return offset;
        }
    }
    return -1;
}

// Laid out as the log draws its caption: lines broken at each line break and wrapped at its
// width, aligned as it aligns them, so that a right-to-left line's first letter is found at
// its right end.
void HintLogAccessible::laidout(QTextLayout &layout) const
{
    // One character for one: the offsets stay those of the text interface.
    layout.setText(lines().replace(QLatin1Char('\n'), QChar::LineSeparator));
    layout.setFont(log()->font());
    QTextOption option(log()->drawnalignment());
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(log()->textdirection());
    layout.setTextOption(option);
    qreal bottom = -QFontMetricsF(log()->font()).leading();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        bottom = log()->placeline(line, bottom);
    }
    layout.endLayout();
}

// From the character's leading edge to the next one's: the right edge comes first in a
// right-to-left run. A vowel sign or a tone mark is drawn in one piece with the letter it
// sits on, and has no edge of its own: it takes the whole piece's.
QRect HintLogAccessible::characterbox(const QTextLayout &layout, int offset) const
{
    const QTextLine line = layout.lineForTextPosition(offset);
    const qreal from =
        line.cursorToX(layout.isValidCursorPosition(offset) ? offset : layout.previousCursorPosition(offset));
    const qreal to = line.cursorToX(layout.nextCursorPosition(offset));
    // Each edge rounded on its own, as the next box rounds its left edge: a rounded width
    // would let a narrow letter's box overlap its neighbour's, and a point there find both.
    const QPoint topleft(qRound(std::min(from, to)), qRound(line.y()));
    const QPoint bottomright(qRound(std::max(from, to)), qRound(line.y() + line.height()));
    return {log()->mapToGlobal(log()->contentsRect().topLeft() + topleft),
            QSize(bottomright.x() - topleft.x(), bottomright.y() - topleft.y())};
}

const HintLog *HintLogAccessible::log() const
{
    return static_cast<const HintLog *>(widget());
}

// One hint a line, as the label shows them.
QString HintLogAccessible::lines() const
{
    QString all = log()->text();
    return all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QAccessibleInterface *accessiblefor(const QString & /*strClass*/, QObject *object)
{
    if (auto *window = qobject_cast<frmChromaquiz *>(object)) {
        return new WindowAccessible(window);
    }
    if (auto *log = qobject_cast<HintLog *>(object)) {
        return new HintLogAccessible(log);
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (auto *notice = qobject_cast<HintNotice *>(object)) {
        return new QAccessibleWidget(notice, QAccessible::Notification);
    }
#endif
    return nullptr;
}

} // namespace

void installaccessibility()
{
    QAccessible::installFactory(accessiblefor);
}

HintAnnouncer::HintAnnouncer(QWidget *log)
    : QObject(log), log(log)
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
      ,
      notice(makenotice(log))
#endif
{
    wait.setSingleShot(true);
    connect(&wait, &QTimer::timeout, this, &HintAnnouncer::speakpending);
}

void HintAnnouncer::announce(const QString &strLine)
{
    // Right after a message box the window is not active yet; when it is, the screen
    // reader tells of the returning focus and would cut a line spoken before it short.
    // Lines still waiting go first.
    if (pending.isEmpty() && log->window()->isActiveWindow()) {
        speak(strLine);
        return;
    }
    pending << strLine;
    log->window()->installEventFilter(this);
    if (!wait.isActive()) {
        wait.start(intActivationWait);
    }
}

bool HintAnnouncer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        // Once the events at hand are done, so that the focus the activation brings is
        // reported first.
        wait.start(0);
    }
    return QObject::eventFilter(watched, event);
}

void HintAnnouncer::speakpending()
{
    wait.stop();
    log->window()->removeEventFilter(this);
    if (!pending.isEmpty()) {
        // One utterance, so that a screen reader can neither drop an earlier line for a
        // later one nor read a renamed notification's latest name twice.
        speak(pending.join(u'\n'));
        pending.clear();
    }
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void HintAnnouncer::speak(const QString &strLine) const
{
    QAccessibleAnnouncementEvent event(log, strLine);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
}

#else

void HintAnnouncer::speak(const QString &strLine) const
{
    // Renaming alone is not spoken; a notification that appears is.
    notice->setAccessibleName(strLine);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

#endif

} // namespace chromaquiz

#include "accessibility.moc"
