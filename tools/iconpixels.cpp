// Build-time helper: turns the window icon, drawn from the desktop's SVG as a PNG, into the
// raw pixels the program hands the toolkit, so that no image is decoded at start-up.
// Usage: iconpixels ICON.png PIXELS     (premultiplied ARGB, 32 bits a pixel, this machine's
// byte order: the program is built where it is made)
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>
#include <span>

int main(int argc, char *argv[])
{
    const std::span<char *> args(argv, static_cast<std::size_t>(argc));
    if (args.size() != 3) {
        std::fputs("usage: iconpixels ICON.png PIXELS\n", stderr);
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(args[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile pixels(QString::fromLocal8Bit(args[2]));
    if (image.isNull() || !pixels.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "iconpixels: cannot turn %s into %s\n", args[1], args[2]);
        return 1;
    }
    const QByteArray bytes = QByteArray::fromRawData(
        static_cast<const char *>(static_cast<const void *>(image.constBits())), image.sizeInBytes());
    return pixels.write(bytes) == bytes.size() ? 0 : 1;
}
