// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "hintannouncer.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace chromaquiz {

namespace {

// A window that does not become active again after all is not waited for longer.
constexpr int intActivationWait = 1000;

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

QWidget *makenotice(QWidget *log)
{
    auto *notice = new HintNotice(log);
    notice->setObjectName(QStringLiteral("hintNotice"));
    notice->hide();
    return notice;
}

#endif

} // namespace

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
