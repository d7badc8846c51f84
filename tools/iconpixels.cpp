// Build-time helper: turns the window icon, drawn from the desktop's SVG as a PNG, into the
// raw pixels the program hands the toolkit, so that no image is decoded at start-up.
// Usage: iconpixels ICON.png PIXELS     (premultiplied ARGB, 32 bits a pixel, this machine's
// byte order: the program is built where it is made)
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: iconpixels ICON.png PIXELS\n", stderr);
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile pixels(QString::fromLocal8Bit(argv[2]));
    if (image.isNull() || !pixels.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "iconpixels: cannot turn %s into %s\n", argv[1], argv[2]);
        return 1;
    }
    const auto size = static_cast<qint64>(image.sizeInBytes());
    return pixels.write(reinterpret_cast<const char *>(image.constBits()), size) == size ? 0 : 1;
}
