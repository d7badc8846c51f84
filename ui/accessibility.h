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

// Gives screen readers the game's own accessible objects: the window as a window named by
// its title, the hint log reviewed one hint a line, and (before Qt 6.8) the notice that
// speaks each new hint. Installed once, before the window is made.
void installaccessibility();

// Has a screen reader speak each new hint line by itself, politely, while the keyboard
// focus stays where the player left it. Qt from 6.8 sends an announcement; before it,
// a hidden notification in the log is renamed and shown again, which screen readers
// speak even when nothing else changes.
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
