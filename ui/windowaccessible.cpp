#include "windowaccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace chromaquiz {

namespace {

// The game's window as a screen reader meets it: a frame, named by its title.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override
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
};

QAccessibleInterface *windowinterface(const QString &strClass, QObject *object)
{
    if (strClass == QLatin1String("chromaquiz::frmChromaquiz") && object->isWidgetType()) {
        return new WindowAccessible(static_cast<QWidget *>(object));
    }
    return nullptr;
}

} // namespace

void installwindowaccessible()
{
    QAccessible::installFactory(windowinterface);
}

} // namespace chromaquiz
