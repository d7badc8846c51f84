// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class QTextLayout;

namespace chromaquiz {

class HintLog;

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

} // namespace chromaquiz
