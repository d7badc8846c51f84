// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace chromaquiz::testing {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    qsizetype buttons;
    bool okbutton;
    QString oktext;
    bool modal;
    bool okicon;
    QRect frame;
    QWidget *owner;
    QString spokenname;
};

// While it lives, reads every message box the window shows and presses its OK button,
// as a player would.
class MessageBoxes final : public QObject {
public:
    std::vector<SeenBox> seen;

    MessageBoxes()
    {
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, this, [this] { answer(); });
        timer.start();
    }

    [[nodiscard]] QStringList texts() const
    {
        QStringList all;
        for (const SeenBox &box : seen) {
            all << box.text;
        }
        return all;
    }

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || box == last || !box->isVisible()) {
            return;
        }
        last = box;
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        seen.push_back({box->windowTitle(), box->text(), box->icon(), box->buttons().size(), ok != nullptr,
                        ok != nullptr ? ok->text() : QString(), box->isModal(), ok != nullptr && !ok->icon().isNull(),
                        box->frameGeometry(), box->parentWidget(),
                        QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name)});
        if (ok != nullptr) {
            ok->click();
        } else {
            box->reject();
        }
    }

    QTimer timer;
    QPointer<QMessageBox> last;
};

} // namespace chromaquiz::testing
