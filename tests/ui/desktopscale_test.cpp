// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
// The desktop's text size and style as the game reads them, and the scale it draws at.
#include "appearance.h"
#include "desktoptext.h"
#include "portal.h"
#include "scale.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Sets an environment variable for as long as it stands, and puts the old value back.
class Variable {
public:
    Variable(const char *name, const QByteArray &value)
        : name(name), old(qgetenv(name)), had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~Variable()
    {
        if (had) {
            qputenv(name, old);
        } else {
            qunsetenv(name);
        }
    }
    Variable(const Variable &) = delete;
    Variable &operator=(const Variable &) = delete;
    Variable(Variable &&) = delete;
    Variable &operator=(Variable &&) = delete;

private:
    const char *name;
    QByteArray old;
    bool had;
};

void writekdeglobals(const QString &folder, const QByteArray &text)
{
    if (text.isNull()) {
        return;
    }
    QVERIFY(QDir().mkpath(folder));
    QFile file(QDir(folder).filePath(QStringLiteral("kdeglobals")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray font(const char *points)
{
    return "[General]\nfont=Noto Sans," + QByteArray(points) + ",-1,5,50,0,0,0,0,0\n";
}

} // namespace

class DesktopScaleTest : public QObject {
    Q_OBJECT

private slots:
    static void kdeTextSizeIsReadAsKdeReadsIt_data();
    static void kdeTextSizeIsReadAsKdeReadsIt();
    static void gnomeTextSizeGrowsTheDesignOnlyBeyondItsDefault_data();
    static void gnomeTextSizeGrowsTheDesignOnlyBeyondItsDefault();
    static void portalValuesOfTheWrongKindCountAsUnset_data();
    static void portalValuesOfTheWrongKindCountAsUnset();
    static void scaleStaysBetweenTheDesignAndTheScreensRoom_data();
    static void scaleStaysBetweenTheDesignAndTheScreensRoom();
    static void desktopStyleBringsItsPaletteWhereTheToolkitGivesALightOne_data();
    static void desktopStyleBringsItsPaletteWhereTheToolkitGivesALightOne();
};

void DesktopScaleTest::kdeTextSizeIsReadAsKdeReadsIt_data()
{
    QTest::addColumn<QByteArray>("desktop"); // XDG_CURRENT_DESKTOP
    QTest::addColumn<QByteArray>("home");    // kdeglobals under XDG_CONFIG_HOME; null for none
    QTest::addColumn<QByteArray>("system");  // kdeglobals in the first of XDG_CONFIG_DIRS; null for none
    QTest::addColumn<double>("zoom");

    const QByteArray none{}; // no file
    QTest::newRow("no kdeglobals") << QByteArray("KDE") << none << none << 1.0;
    QTest::newRow("KDE's default size") << QByteArray("KDE") << font("10") << none << 1.0;
    QTest::newRow("twelve points") << QByteArray("KDE") << font("12") << none << 1.2;
    QTest::newRow("a smaller font never shrinks the design") << QByteArray("KDE") << font("9") << none << 1.0;
    QTest::newRow("a size of 0 is none") << QByteArray("KDE") << font("0") << none << 1.0;
    QTest::newRow("a negative size is none") << QByteArray("KDE") << font("-12") << none << 1.0;
    QTest::newRow("nan is no size") << QByteArray("KDE") << font("nan") << none << 1.0;
    QTest::newRow("inf is no size") << QByteArray("KDE") << font("inf") << none << 1.0;
    QTest::newRow("a font with no size") << QByteArray("KDE") << QByteArray("[General]\nfont=Noto Sans\n") << none
                                         << 1.0;
    QTest::newRow("a quoted font") << QByteArray("KDE") << QByteArray("[General]\nfont=\"Noto Sans,14,-1,5,50\"\n")
                                   << none << 1.4;
    QTest::newRow("set for the whole system only") << QByteArray("KDE") << none << font("16") << 1.6;
    QTest::newRow("the player's own file wins") << QByteArray("KDE") << font("12") << font("16") << 1.2;
    QTest::newRow("a file of the player's without a font leaves it to the system's")
        << QByteArray("KDE") << QByteArray("[General]\nwidgetStyle=Breeze\n") << font("16") << 1.6;
    QTest::newRow("a font in another group is not the general one")
        << QByteArray("KDE") << QByteArray("[WM]\nfont=Noto Sans,16,-1,5,50\n") << none << 1.0;
    QTest::newRow("KDE named after a desktop of no known size")
        << QByteArray("X-Generic:KDE") << font("12") << none << 1.2;
    QTest::newRow("not KDE") << QByteArray("XFCE") << font("16") << none << 1.0;
    QTest::newRow("GNOME named before KDE") << QByteArray("GNOME:KDE") << font("16") << none << 1.0;
}

void DesktopScaleTest::kdeTextSizeIsReadAsKdeReadsIt()
{
    QFETCH(QByteArray, desktop);
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, system);
    QFETCH(double, zoom);

    const QTemporaryDir root;
    const QString homefolder = root.filePath(QStringLiteral("home"));
    const QString systemfolder = root.filePath(QStringLiteral("system"));
    writekdeglobals(homefolder, home);
    writekdeglobals(systemfolder, system);
    const Variable current("XDG_CURRENT_DESKTOP", desktop);
    const Variable config("XDG_CONFIG_HOME", homefolder.toLocal8Bit());
    const Variable dirs("XDG_CONFIG_DIRS", systemfolder.toLocal8Bit());
    QCOMPARE(chromaquiz::kdetextzoom(), zoom);
}

void DesktopScaleTest::gnomeTextSizeGrowsTheDesignOnlyBeyondItsDefault_data()
{
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<double>("scaling"); // 0 for unset
    QTest::addColumn<double>("points");  // 0 for unset
    QTest::addColumn<bool>("indpi");
    QTest::addColumn<double>("zoom");

    QTest::newRow("nothing set") << QByteArray("GNOME") << 0.0 << 0.0 << false << 1.0;
    QTest::newRow("GNOME's default font keeps the design") << QByteArray("GNOME") << 1.0 << 11.0 << false << 1.0;
    QTest::newRow("Large Text 1.5") << QByteArray("GNOME") << 1.5 << 11.0 << false << 1.5;
    QTest::newRow("Large Text 2") << QByteArray("ubuntu:GNOME") << 2.0 << 0.0 << false << 2.0;
    QTest::newRow("Large Text already in the dpi is not taken twice")
        << QByteArray("GNOME") << 1.5 << 11.0 << true << 1.0;
    QTest::newRow("a bigger interface font") << QByteArray("GNOME") << 1.0 << 13.75 << false << 1.25;
    QTest::newRow("a bigger interface font beside Large Text in the dpi")
        << QByteArray("GNOME") << 1.5 << 13.75 << true << 1.25;
    QTest::newRow("a smaller font against Large Text") << QByteArray("GNOME") << 1.5 << 8.8 << false << 1.2;
    QTest::newRow("a smaller text never shrinks the design") << QByteArray("GNOME") << 0.8 << 11.0 << false << 1.0;
    QTest::newRow("not GNOME") << QByteArray("KDE") << 1.5 << 11.0 << false << 1.0;
}

void DesktopScaleTest::gnomeTextSizeGrowsTheDesignOnlyBeyondItsDefault()
{
    QFETCH(QByteArray, desktop);
    QFETCH(double, scaling);
    QFETCH(double, points);
    QFETCH(bool, indpi);
    QFETCH(double, zoom);

    const Variable current("XDG_CURRENT_DESKTOP", desktop);
    chromaquiz::DesktopSettings settings;
    if (scaling > 0) {
        settings.textscaling = scaling;
    }
    if (points > 0) {
        settings.fontpoints = points;
    }
    QCOMPARE(chromaquiz::gnometextzoom(settings, indpi), zoom);
}

void DesktopScaleTest::portalValuesOfTheWrongKindCountAsUnset_data()
{
    QTest::addColumn<QString>("ns");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<double>("scaling"); // 0 for unset
    QTest::addColumn<double>("points");  // 0 for unset
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("highcontrast");

    const QString gnome = QStringLiteral("org.gnome.desktop.interface");
    const QString appearance = QStringLiteral("org.freedesktop.appearance");
    const QString scaling = QStringLiteral("text-scaling-factor");
    const QString fontname = QStringLiteral("font-name");
    const QString scheme = QStringLiteral("color-scheme");
    QTest::newRow("Large Text") << gnome << scaling << QVariant(1.5) << 1.5 << 0.0 << false << false;
    QTest::newRow("a factor of 0") << gnome << scaling << QVariant(0.0) << 0.0 << 0.0 << false << false;
    QTest::newRow("a negative factor") << gnome << scaling << QVariant(-2.0) << 0.0 << 0.0 << false << false;
    QTest::newRow("a factor of nan") << gnome << scaling << QVariant(std::numeric_limits<double>::quiet_NaN()) << 0.0
                                     << 0.0 << false << false;
    QTest::newRow("a factor of inf") << gnome << scaling << QVariant(std::numeric_limits<double>::infinity()) << 0.0
                                     << 0.0 << false << false;
    QTest::newRow("a factor that is no number")
        << gnome << scaling << QVariant(QStringLiteral("big")) << 0.0 << 0.0 << false << false;
    QTest::newRow("GNOME's font") << gnome << fontname << QVariant(QStringLiteral("Cantarell 11")) << 0.0 << 11.0
                                  << false << false;
    QTest::newRow("a font of a style and a fraction")
        << gnome << fontname << QVariant(QStringLiteral("Noto Sans Bold Italic 13.5")) << 0.0 << 13.5 << false << false;
    QTest::newRow("a font with no size") << gnome << fontname << QVariant(QStringLiteral("Cantarell")) << 0.0 << 0.0
                                         << false << false;
    QTest::newRow("a font of size 0") << gnome << fontname << QVariant(QStringLiteral("Cantarell 0")) << 0.0 << 0.0
                                      << false << false;
    QTest::newRow("prefer dark") << appearance << scheme << QVariant(1U) << 0.0 << 0.0 << true << false;
    QTest::newRow("prefer light") << appearance << scheme << QVariant(2U) << 0.0 << 0.0 << false << false;
    QTest::newRow("no preference") << appearance << scheme << QVariant(0U) << 0.0 << 0.0 << false << false;
    QTest::newRow("higher contrast") << appearance << QStringLiteral("contrast") << QVariant(1U) << 0.0 << 0.0 << false
                                     << true;
    QTest::newRow("GNOME's high contrast")
        << QStringLiteral("org.gnome.desktop.a11y.interface") << QStringLiteral("high-contrast") << QVariant(true)
        << 0.0 << 0.0 << false << true;
    QTest::newRow("GNOME's key under another namespace is not it")
        << gnome << QStringLiteral("high-contrast") << QVariant(true) << 0.0 << 0.0 << false << false;
}

void DesktopScaleTest::portalValuesOfTheWrongKindCountAsUnset()
{
    QFETCH(QString, ns);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(double, scaling);
    QFETCH(double, points);
    QFETCH(bool, dark);
    QFETCH(bool, highcontrast);

    chromaquiz::PortalValues values;
    values[ns][key] = value;
    const chromaquiz::DesktopSettings settings = chromaquiz::desktopsettings(values);
    QCOMPARE(settings.textscaling.value_or(0), scaling);
    QCOMPARE(settings.fontpoints.value_or(0), points);
    QCOMPARE(settings.dark, dark);
    QCOMPARE(settings.highcontrast, highcontrast);
}

void DesktopScaleTest::scaleStaysBetweenTheDesignAndTheScreensRoom_data()
{
    QTest::addColumn<double>("asked");
    QTest::addColumn<QSizeF>("room");
    QTest::addColumn<double>("ratio");

    const QSizeF large(1920, 1080);
    QTest::newRow("the design's own size") << 1.0 << large << 1.0;
    QTest::newRow("twice, on a screen that holds it") << 2.0 << large << 2.0;
    QTest::newRow("twice, on 800 x 480: the width's room") << 2.0 << QSizeF(800, 480) << 800.0 / 596;
    QTest::newRow("twice, on 1024 x 600: the width's room") << 2.0 << QSizeF(1024, 600) << 1024.0 / 596;
    QTest::newRow("on a wide screen: the height's room") << 3.0 << QSizeF(2560, 624) << 2.0;
    QTest::newRow("a screen smaller than the design keeps the design") << 2.0 << QSizeF(320, 200) << 1.0;
    QTest::newRow("below the design raised to it") << 0.0001 << large << 1.0;
    QTest::newRow("a boundless one brought to the room") << 1e300 << QSizeF(1280, 1024) << 1280.0 / 596;
}

void DesktopScaleTest::scaleStaysBetweenTheDesignAndTheScreensRoom()
{
    QFETCH(double, asked);
    QFETCH(QSizeF, room);
    QFETCH(double, ratio);

    QCOMPARE(chromaquiz::boundedratio(asked, room), ratio);
}

void DesktopScaleTest::desktopStyleBringsItsPaletteWhereTheToolkitGivesALightOne_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("highcontrast");
    QTest::addColumn<bool>("lighttoolkit"); // the toolkit's palette before, light or the dark one
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");

    const QColor light = QApplication::palette().color(QPalette::Window);
    const QColor lighttext = QApplication::palette().color(QPalette::WindowText);
    const QPalette dark = chromaquiz::darkpalette();
    QTest::newRow("no preference keeps the toolkit's") << false << false << true << light << lighttext;
    QTest::newRow("prefer dark brings the dark palette")
        << true << false << true << dark.color(QPalette::Window) << dark.color(QPalette::WindowText);
    QTest::newRow("a dark palette the toolkit gives is kept")
        << true << false << false << dark.color(QPalette::Window) << dark.color(QPalette::WindowText);
    QTest::newRow("high contrast: black on white") << false << true << true << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("high contrast and dark: white on black")
        << true << true << true << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("high contrast over a dark toolkit palette")
        << false << true << false << QColor(Qt::white) << QColor(Qt::black);
}

void DesktopScaleTest::desktopStyleBringsItsPaletteWhereTheToolkitGivesALightOne()
{
    QFETCH(bool, dark);
    QFETCH(bool, highcontrast);
    QFETCH(bool, lighttoolkit);
    QFETCH(QColor, window);
    QFETCH(QColor, text);

    const QPalette before = QApplication::palette();
    QApplication::setPalette(lighttoolkit ? QPalette() : chromaquiz::darkpalette());
    chromaquiz::DesktopSettings settings;
    settings.dark = dark;
    settings.highcontrast = highcontrast;
    chromaquiz::takedesktopstyle(settings);
    const QPalette taken = QApplication::palette();
    QApplication::setPalette(before);
    QCOMPARE(taken.color(QPalette::Window), window);
    QCOMPARE(taken.color(QPalette::WindowText), text);
    // The text stays as legible as the design's on every palette taken.
    QVERIFY(taken.color(QPalette::ButtonText) == text);
}

QTEST_MAIN(DesktopScaleTest)
#include "desktopscale_test.moc"
