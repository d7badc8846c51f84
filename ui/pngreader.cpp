#include "pngreader.h"

#include <QImage>
#include <QImageReader>
#include <QIODevice>
#include <QVariant>

#include <memory>

namespace chromaquiz {

namespace {

// Set while Qt's reader picks its handler for us, so that it passes this plugin by.
thread_local bool delegating = false;

bool startsaspng(QIODevice *device)
{
    return device != nullptr && device->isReadable() && device->peek(8) == "\x89PNG\r\n\x1a\n";
}

class PngHandler final : public QImageIOHandler {
public:
    explicit PngHandler(QIODevice *device)
    {
        setDevice(device);
        setFormat("png");
    }

    // Asked while Qt still holds the lock that delegate() must not take.
    bool canRead() const override { return startsaspng(device()); }

    bool read(QImage *image) override { return delegate().read(image); }

    QVariant option(ImageOption option) const override
    {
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
               delegate().supportsOption(option);
    }

private:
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
