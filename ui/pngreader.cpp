#include "pngreader.h"

#include <QImage>
#include <QImageReader>
#include <QIODevice>
#include <QVariant>

#include <array>
#include <cstring>
#include <memory>
#include <span>

namespace chromaquiz {

namespace {

// A PNG file of Qt's own, with its pixels decoded by Qt's reader, in the form a pixmap keeps them.
struct StyleImage {
    std::span<const unsigned char> file;
    std::span<const unsigned char> pixels;
    int width;
    int height;
    int bytesperline;
    QImage::Format format;
    int dotspermeterx;
    int dotspermetery;
};

#include "stylepixels.inc"

// The one of those files the device holds, if any.
const StyleImage *styleimagein(QIODevice *device)
{
    if (device == nullptr || !device->isReadable()) {
        return nullptr;
    }
    for (const StyleImage &known : styleimages) {
        const auto size = static_cast<qint64>(known.file.size());
        const QByteArray start = device->peek(size + 1); // one byte more tells a longer file
        if (start.size() == size && std::memcmp(start.constData(), known.file.data(), known.file.size()) == 0) {
            return &known;
        }
    }
    return nullptr;
}

// Set while Qt's reader picks its handler for us, so that it passes this plugin by.
thread_local bool delegating = false;

bool startsaspng(QIODevice *device)
{
    return device != nullptr && device->isReadable() && device->peek(8) == "\x89PNG\r\n\x1a\n";
}

class PngHandler final : public QImageIOHandler {
public:
    explicit PngHandler(QIODevice *device) : known(styleimagein(device))
    {
        setDevice(device);
        setFormat("png");
    }

    // Asked while Qt still holds the lock that delegate() must not take.
    bool canRead() const override { return startsaspng(device()); }

    bool read(QImage *image) override
    {
        if (known == nullptr) {
            return delegate().read(image);
        }
        // Left where they lie: the pixmap made from them takes them as they are.
        *image = QImage(known->pixels.data(), known->width, known->height, known->bytesperline, known->format);
        image->setDotsPerMeterX(known->dotspermeterx);
        image->setDotsPerMeterY(known->dotspermetery);
        device()->skip(static_cast<qint64>(known->file.size()));
        return true;
    }

    QVariant option(ImageOption option) const override
    {
        if (known != nullptr) {
            return knownoption(option);
        }
        switch (option) {
        case Size:
            return delegate().size();
        case ImageFormat:
            return delegate().imageFormat();
        case ImageTransformation:
            return static_cast<int>(delegate().transformation());
        default:
            return {};
        }
    }

    bool supportsOption(ImageOption option) const override
    {
        return (option == Size || option == ImageFormat || option == ImageTransformation) &&
               (known != nullptr || delegate().supportsOption(option));
    }

private:
    QVariant knownoption(ImageOption option) const
    {
        switch (option) {
        case Size:
            return QSize(known->width, known->height);
        case ImageFormat:
            return static_cast<int>(known->format);
        case ImageTransformation:
            return static_cast<int>(QImageIOHandler::TransformationNone);
        default:
            return {};
        }
    }

    // Made on first use: Qt makes this handler while it holds a lock that choosing the
    // reader's own handler takes again.
    QImageReader &delegate() const
    {
        if (!reader) {
            reader = std::make_unique<QImageReader>(device(), "png");
            reader->setAutoDetectImageFormat(false);
            delegating = true;
            reader->canRead(); // chooses the reader's handler, from the built-in ones
            delegating = false;
        }
        return *reader;
    }

    const StyleImage *known;
    mutable std::unique_ptr<QImageReader> reader;
};

} // namespace

// Only what really is a PNG: anything else under that name goes on to Qt's own detection.
QImageIOPlugin::Capabilities PngReaderPlugin::capabilities(QIODevice *device, const QByteArray &format) const
{
    return format == "png" && !delegating && (device == nullptr || startsaspng(device)) ? CanRead : Capabilities();
}

QImageIOHandler *PngReaderPlugin::create(QIODevice *device, const QByteArray & /*format*/) const
{
    return new PngHandler(device); // Qt's reader owns its handler
}

} // namespace chromaquiz
