// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QTimer>
#include <QWidget>

namespace chromaquiz {

// Has a screen reader speak each new hint line by itself, politely, while the keyboard
// focus stays where the player left it. Qt from 6.8 sends an announcement; before it,
// a hidden notification in the log is renamed and shown again, which screen readers
// speak even when nothing else changes.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

// The notification that speaks a hint before Qt 6.8. Never shown on screen: only its
// accessible side, a notification, is ever seen.
class HintNotice final : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

#endif

class HintAnnouncer final : public QObject {
    Q_OBJECT

public:
    explicit HintAnnouncer(QWidget *log);

    void announce(const QString &strLine);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void speakpending();
    void speak(const QString &strLine) const;

    QWidget *log;
    QStringList pending; // oldest first, all of them spoken together once the window is active
    QTimer wait;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QWidget *notice;
#endif
};

} // namespace chromaquiz
