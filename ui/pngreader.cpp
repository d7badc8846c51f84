#include "pngreader.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QIODevice>
#include <QVariant>

#include <algorithm>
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

// Whether the device's bytes from where it stands begin with `bytes`, or are exactly `bytes`
// when `whole`. A file is compared through a mapping, which a resource gives where it lies:
// peeking would fill the device's read buffer for nothing.
bool holds(QIODevice *device, std::span<const unsigned char> bytes, bool whole)
{
    if (device == nullptr || !device->isReadable()) {
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (auto *file = qobject_cast<QFile *>(device); file != nullptr && !file->isSequential()) {
        const qint64 left = file->size() - file->pos();
        if (uchar *mapped = left >= size ? file->map(file->pos(), size) : nullptr) {
            const bool same = (!whole || left == size) && std::memcmp(mapped, bytes.data(), bytes.size()) == 0;
            file->unmap(mapped);
            return same;
        }
    }
    const QByteArray start = device->peek(whole ? size + 1 : size); // one byte more tells a longer file
    return start.size() == size && std::memcmp(start.constData(), bytes.data(), bytes.size()) == 0;
}

// The one of those files the device holds, if any.
const StyleImage *styleimagein(QIODevice *device)
{
    const auto *found = std::ranges::find_if(
        styleimages, [device](const StyleImage &known) { return holds(device, known.file, true); });
    return found == styleimages.end() ? nullptr : found;
}

// Set while Qt's reader picks its handler for us, so that it passes this plugin by.
thread_local bool delegating = false;

constexpr std::array<unsigned char, 8> pngsignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool startsaspng(QIODevice *device)
{
    return holds(device, pngsignature, false);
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
