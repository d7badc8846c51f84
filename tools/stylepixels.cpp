// Build-time helper: decodes the PNG files that Qt's own style reads at the first paint (the
// frames' border image) and writes them out as C++ data, premultiplied as a pixmap keeps them,
// each with the file it came from, so that the program can hand over the pixels when it meets
// exactly that file.
// Usage: stylepixels OUTPUT.inc RESOURCE...     (pixels in this machine's byte order: the
// program is built where it is made)
// A file this Qt does not have, or one whose decoding carries more than its pixels (a colour
// space, text, a colour table), is left out: the program then decodes it as before.
#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QString>
#include <QStyleFactory>

#include <cstdio>
#include <optional>
#include <span>

namespace {

// The image carries nothing besides its pixels and resolution that the program would have
// to hand over too.
bool onlypixels(const QImage &image)
{
    return !image.colorSpace().isValid() && image.textKeys().isEmpty() && image.offset().isNull() &&
           image.devicePixelRatio() == 1.0 && image.colorCount() == 0;
}

QByteArray bytelist(const QByteArray &bytes)
{
    QByteArray list;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        list += (i % 16 == 0 ? "\n    " : " ") + QByteArray::number(static_cast<unsigned char>(bytes[i])) + ',';
    }
    return list;
}

struct Entry {
    QByteArray data; // the file's bytes and its pixels
    QByteArray row;  // its line in the table
};

// One entry, or nothing when the file should be decoded as usual.
std::optional<Entry> entry(const QString &resource, int index)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray encoded = file.readAll();
    QImageReader reader(resource, "png");
    const QImage image = reader.read();
    if (image.isNull() || !onlypixels(image)) {
        std::fprintf(stderr, "stylepixels: %s is left to the program\n", qPrintable(resource));
        return std::nullopt;
    }
    const QByteArray name = "image" + QByteArray::number(index);
    // In the form a pixmap keeps them, so that the pixmap Qt makes of them is no copy.
    const QImage kept = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QByteArray pixels(static_cast<const char *>(static_cast<const void *>(kept.constBits())), kept.sizeInBytes());
    return Entry{"// " + resource.toUtf8() + "\nconstexpr unsigned char " + name + "file[] = {" + bytelist(encoded) +
                     "\n};\nalignas(4) constexpr unsigned char " + name + "pixels[] = {" + bytelist(pixels) + "\n};\n",
                 "    StyleImage{" + name + "file, " + name + "pixels, " + QByteArray::number(kept.width()) + ", " +
                     QByteArray::number(kept.height()) + ", " + QByteArray::number(kept.bytesPerLine()) +
                     ", static_cast<QImage::Format>(" + QByteArray::number(kept.format()) + "), " +
                     QByteArray::number(image.dotsPerMeterX()) + ", " + QByteArray::number(image.dotsPerMeterY()) +
                     "},\n"};
}

} // namespace

int main(int argc, char *argv[])
{
    const std::span<char *> args(argv, static_cast<std::size_t>(argc));
    if (args.size() < 2) {
        std::fputs("usage: stylepixels OUTPUT.inc RESOURCE...\n", stderr);
        return 2;
    }
    // Qt's widget resources are registered when its widget library is loaded.
    static_cast<void>(QStyleFactory::keys());

    QByteArray data = "// Made at build time by tools/stylepixels.cpp from this Qt's own files.\n";
    QByteArray table;
    int count = 0;
    for (const char *resource : args.subspan(2)) {
        if (const auto made = entry(QString::fromUtf8(resource), count)) {
            data += made->data;
            table += made->row;
            ++count;
        }
    }
    data += "constexpr std::array<StyleImage, " + QByteArray::number(count) + "> styleimages{{\n" + table + "}};\n";

    QSaveFile output(QString::fromLocal8Bit(args[1]));
    if (!output.open(QIODevice::WriteOnly) || output.write(data) != data.size() || !output.commit()) {
        std::fprintf(stderr, "stylepixels: cannot write %s\n", args[1]);
        return 1;
    }
    return 0;
}
