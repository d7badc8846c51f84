// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
// What the desktop learns from the running program about itself.
#include "application.h"

#include <QGuiApplication>
#include <QIcon>
#include <QTest>

class AppIdentityTest : public QObject {
    Q_OBJECT

private slots:
    static void initTestCase() { chromaquiz::identifyapplication(); }
    static void windowicon_drawn_from_linked_resource_data();
    static void windowicon_drawn_from_linked_resource();
    static void programSaysItsVersionAndDesktopId();
};

// Each size the icon comes in: a small one for title bars, a large one for task switchers.
void AppIdentityTest::windowicon_drawn_from_linked_resource_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {CHROMAQUIZ_ICON_SIZES}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
    }
}

// The icon comes from resources that a static library carries, which the program loses
// without a word when they are not linked in, or when the drawing of the SVG goes wrong.
// It must also be the drawing itself.
void AppIdentityTest::windowicon_drawn_from_linked_resource()
{
    QFETCH(int, size);
    const QIcon icon = QGuiApplication::windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    // As a pixmap holds it, premultiplied, which rounds the faint edges of the larger size.
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY2(image.hasAlphaChannel() && image.pixelColor(0, 0).alpha() == 0, "the round corners lost transparency");
    QCOMPARE(image.pixelColor(size / 2, size / 2).alpha(), 255);
    const QImage drawing =
        QImage(QStringLiteral(CHROMAQUIZ_ICON_DIR "/icon-%1.png").arg(size)).convertToFormat(image.format());
    QVERIFY(!drawing.isNull());
    QCOMPARE(image, drawing);
}

void AppIdentityTest::programSaysItsVersionAndDesktopId()
{
    chromaquiz::identifyapplication();
    QCOMPARE(QCoreApplication::applicationVersion(), QString(CHROMAQUIZ_VERSION));
    QCOMPARE(QGuiApplication::desktopFileName(), QString("io.chromaquiz.Chromaquiz"));
    QCOMPARE(QCoreApplication::applicationName(), QString("chromaquiz"));
}

QTEST_MAIN(AppIdentityTest)
#include "appidentity_test.moc"
