#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <memory>

namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

// A picture with some colour in every pixel, so that a wrong decoding shows.
QImage pattern(QImage::Format format)
{
    QImage image(23, 17, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgba(x * 11, y * 15, (x * y) % 256, 255 - x * 3));
        }
    }
    return image.convertToFormat(format);
}

// Whether the address lies in the test program's own file, mapped as it is.
bool inprogramfile(const void *address)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return false;
    }
    const auto where = std::bit_cast<quintptr>(address);
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    // Read whole: the file has no size, so a QFile is at its end from the start.
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        const QList<QByteArray> range = fields.value(0).split('-');
        if (fields.size() >= 6 && range.size() == 2 && range[0].toULongLong(nullptr, 16) <= where &&
            where < range[1].toULongLong(nullptr, 16)) {
            return QFileInfo(QString::fromLocal8Bit(fields[5])).canonicalFilePath() == program;
        }
    }
    return false;
}

// The frames' border image that the style reads at the first paint.
QString frameimage()
{
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
}

// Qt's built-in reader alone, as the program read PNG files before.
QImage builtin(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

class TestPngReader : public QObject {
    Q_OBJECT

private slots:
    void paintingAFrameLoadsNoImageFormatPlugin();
    void readsAsQtsOwnReaderDoes_data();
    void readsAsQtsOwnReaderDoes();
    void otherDataUnderAPngNameIsStillRead();
    void styleFrameImageIsNotDecodedAndMatchesQtsDecoding();
    void styleFrameImageIsKnownWhereADeviceHoldsExactlyIt_data();
    void styleFrameImageIsKnownWhereADeviceHoldsExactlyIt();
};

// What the plugin is for: the style reads its frame image at a group box's first paint
// without loading any image format plugin. First, before any test writes a PNG: Qt's writer
// loads them all.
void TestPngReader::paintingAFrameLoadsNoImageFormatPlugin()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QGroupBox frame(QStringLiteral("First Peg"));
    frame.setStyle(fusion.get());
    frame.resize(107, 192);
    QVERIFY(!frame.grab().isNull());
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY2(!mapped.contains("/imageformats/"), mapped.constData());
}

void TestPngReader::readsAsQtsOwnReaderDoes_data()
{
    QTest::addColumn<QImage>("image");
    QTest::newRow("opaque colour") << pattern(QImage::Format_RGB32);
    QTest::newRow("alpha") << pattern(QImage::Format_ARGB32);
    QTest::newRow("palette") << pattern(QImage::Format_Indexed8);
    QTest::newRow("grey") << pattern(QImage::Format_Grayscale8);
    QTest::newRow("16 bits a channel") << pattern(QImage::Format_RGBA64);
    QImage described = pattern(QImage::Format_RGB32);
    described.setText(QStringLiteral("Comment"), QStringLiteral("frame"));
    QTest::newRow("text") << described;
}

void TestPngReader::readsAsQtsOwnReaderDoes()
{
    QFETCH(QImage, image);
    const QByteArray bytes = encoded(image, "png");
    const QImage expected = builtin(bytes);
    QVERIFY(!expected.isNull());

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    QCOMPARE(reader.size(), expected.size());
    QCOMPARE(reader.imageFormat(), expected.format());
    const QImage read = reader.read();
    QCOMPARE(read, expected);
    QCOMPARE(read.format(), expected.format());
    QCOMPARE(read.text(), expected.text());
    QCOMPARE(read.colorSpace(), expected.colorSpace());
}

void TestPngReader::otherDataUnderAPngNameIsStillRead()
{
    const QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("misnamed.png"));
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(encoded(pattern(QImage::Format_RGB32), "bmp"));
    file.close();
    QCOMPARE(QImage(name), pattern(QImage::Format_RGB32));
}

// The style's frame image comes as the pixels decoded when the program was built, in the form
// a pixmap keeps them, and they are what Qt's own reader makes of the file: one byte more
// makes it a file the plugin does not know, which Qt decodes.
void TestPngReader::styleFrameImageIsNotDecodedAndMatchesQtsDecoding()
{
    const QString name = frameimage();
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        QSKIP("this Qt's style draws its frames without an image");
    }
    const QImage decoded = builtin(file.readAll() + '\0');
    QVERIFY(!decoded.isNull());
    const QImage kept = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImageReader reader(name);
    QCOMPARE(reader.size(), decoded.size());
    QCOMPARE(reader.imageFormat(), kept.format());
    const QImage known = reader.read();
    QCOMPARE(known.format(), kept.format());
    QCOMPARE(known, kept);
    QCOMPARE(known.dotsPerMeterX(), decoded.dotsPerMeterX());
    QCOMPARE(known.dotsPerMeterY(), decoded.dotsPerMeterY());
    QCOMPARE(known.colorSpace(), decoded.colorSpace());
    QCOMPARE(known.text(), decoded.text());
    QVERIFY2(inprogramfile(known.constBits()), "the frame image was decoded when it was read");
}

// A file is compared through a mapping from where it stands, anything else by peeking: on
// each, the frame image's bytes alone are known, and a longer file is decoded by Qt.
void TestPngReader::styleFrameImageIsKnownWhereADeviceHoldsExactlyIt_data()
{
    QTest::addColumn<bool>("onDisk");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("known");
    QTest::newRow("file") << true << QByteArray() << QByteArray() << true;
    QTest::newRow("file, read from past other bytes") << true << QByteArray("xyz") << QByteArray() << true;
    QTest::newRow("file one byte longer") << true << QByteArray() << QByteArray(1, '\0') << false;
    QTest::newRow("buffer") << false << QByteArray() << QByteArray() << true;
    QTest::newRow("buffer one byte longer") << false << QByteArray() << QByteArray(1, '\0') << false;
}

void TestPngReader::styleFrameImageIsKnownWhereADeviceHoldsExactlyIt()
{
    QFETCH(bool, onDisk);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(bool, known);
    QFile resource(frameimage());
    if (!resource.open(QIODevice::ReadOnly)) {
        QSKIP("this Qt's style draws its frames without an image");
    }
    const QByteArray frame = resource.readAll();
    const QImage decoded = builtin(frame + '\0');
    const QByteArray contents = before + frame + after;

    const QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("frame.png")));
    QBuffer buffer;
    QIODevice *device = &buffer;
    if (onDisk) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(contents), contents.size());
        file.close();
        device = &file;
    } else {
        buffer.setData(contents);
    }
    QVERIFY(device->open(QIODevice::ReadOnly));
    QVERIFY(device->seek(before.size()));

    QImageReader reader(device, "png");
    const QImage image = reader.read();
    QCOMPARE(inprogramfile(image.constBits()), known);
    QCOMPARE(image, known ? decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied) : decoded);
}

QTEST_MAIN(TestPngReader)
#include "pngreader_test.moc"
