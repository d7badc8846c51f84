// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include "frmchromaquiz.h"
#include "hintannouncer.h"
#include "hintlog.h"
#include "hintlogaccessible.h"
#include "windowaccessible.h"

#include <QAccessible>

namespace chromaquiz {

namespace {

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

} // namespace chromaquiz
