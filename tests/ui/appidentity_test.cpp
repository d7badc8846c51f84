// What the desktop learns from the running program about itself.
#include "appidentity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QTest>

class AppIdentityTest : public QObject {
    Q_OBJECT

private slots:
    static void initTestCase() { chromaquiz::identifyapplication(); }
    static void windowicon_drawn_from_linked_resource();
};

// The icon comes from resources that a static library carries, which the program loses
// without a word when they are not linked in, or when the drawing of the SVG goes wrong.
// It must also be the drawing itself.
void AppIdentityTest::windowicon_drawn_from_linked_resource()
{
    const QIcon icon = QGuiApplication::windowIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    const QImage image = icon.pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(image.hasAlphaChannel() && image.pixelColor(0, 0).alpha() == 0, "the round corners lost transparency");
    QCOMPARE(image.pixelColor(16, 16).alpha(), 255);
    const QImage drawing = QImage(QStringLiteral(CHROMAQUIZ_ICON_PNG)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!drawing.isNull());
    QCOMPARE(image, drawing);
}

QTEST_MAIN(AppIdentityTest)
#include "appidentity_test.moc"
