#include "hintlogaccessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>

namespace chromaquiz {

namespace {

class HintLogAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HintLogAccessible(QLabel *log) : QAccessibleWidget(log, QAccessible::StaticText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name && log()->accessibleName().isEmpty()) {
            return log()->text();
        }
        return QAccessibleWidget::text(type);
    }

    void selection(int /*selectionIndex*/, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    [[nodiscard]] int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    [[nodiscard]] int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    [[nodiscard]] QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

    [[nodiscard]] QString text(int startOffset, int endOffset) const override
    {
        return lines().mid(startOffset, endOffset - startOffset);
    }
    [[nodiscard]] int characterCount() const override { return static_cast<int>(lines().size()); }

    [[nodiscard]] QRect characterRect(int offset) const override
    {
        const QString all = lines();
        if (offset < 0 || offset >= all.size()) {
            return {};
        }
        // A negative start would search from the end.
        const auto start = offset > 0 ? all.lastIndexOf(QLatin1Char('\n'), offset - 1) + 1 : 0;
        const auto row = all.left(start).count(QLatin1Char('\n'));
        const QFontMetrics metrics(log()->font());
        const QRect area = log()->contentsRect();
        const QPoint topleft(area.left() + metrics.horizontalAdvance(all.mid(start, offset - start)),
                             area.top() + static_cast<int>(row) * metrics.lineSpacing());
        return {log()->mapToGlobal(topleft), QSize(metrics.horizontalAdvance(all.at(offset)), metrics.height())};
    }

    [[nodiscard]] int offsetAtPoint(const QPoint &point) const override
    {
        const int count = characterCount();
        for (int offset = 0; offset < count; ++offset) {
            if (characterRect(offset).contains(point)) {
                return offset;
            }
        }
        return -1;
    }

private:
    [[nodiscard]] QLabel *log() const { return static_cast<QLabel *>(widget()); }

    // One hint a line, as the label shows them.
    [[nodiscard]] QString lines() const
    {
        QString all = log()->text();
        return all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
};

QAccessibleInterface *hintloginterface(const QString & /*strClass*/, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    if (label != nullptr && label->objectName() == QLatin1String("lblHints")) {
        return new HintLogAccessible(label);
    }
    return nullptr;
}

} // namespace

void installhintlogaccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory(hintloginterface);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace chromaquiz
