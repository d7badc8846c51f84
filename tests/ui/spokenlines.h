// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QStringList>

namespace chromaquiz::testing {

// While it lives, stands in for the screen reader and keeps what the window asks it to
// speak without moving the focus: announcements, and notifications that appear.
class SpokenLines final {
public:
    QStringList lines;
    bool allpolite = true;
    QList<const QWidget *> activewindows; // the active window as each line was spoken

    SpokenLines()
    {
        current = this;
        QAccessible::installUpdateHandler(record);
    }
    ~SpokenLines()
    {
        QAccessible::installUpdateHandler(nullptr);
        current = nullptr;
    }
    SpokenLines(const SpokenLines &) = delete;
    SpokenLines &operator=(const SpokenLines &) = delete;
    SpokenLines(SpokenLines &&) = delete;
    SpokenLines &operator=(SpokenLines &&) = delete;

private:
    static void record(QAccessibleEvent *event)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement) {
            const auto *announcement = static_cast<QAccessibleAnnouncementEvent *>(event);
            current->lines << announcement->message();
            current->activewindows << QApplication::activeWindow();
            current->allpolite =
                current->allpolite && announcement->politeness() == QAccessible::AnnouncementPoliteness::Polite;
        }
#endif
        QAccessibleInterface *source = event->accessibleInterface();
        if (event->type() == QAccessible::ObjectShow && source != nullptr &&
            source->role() == QAccessible::Notification) {
            current->lines << source->text(QAccessible::Name);
            current->activewindows << QApplication::activeWindow();
        }
    }

    static inline SpokenLines *current = nullptr;
};

} // namespace chromaquiz::testing
