#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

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

QTEST_MAIN(TestPngReader)
#include "pngreader_test.moc"
