#pragma once

#include <QImageIOPlugin>

namespace chromaquiz {

// PNG files read by Qt's own PNG reader, with no format detection. Without it, reading a
// PNG (the style's frame image, at the first paint) first asks every image format plugin
// whether it reads PNG, which loads the GIF, ICO and JPEG plugins and libjpeg for nothing.
// Qt asks a plugin that names the format before it detects one; should it stop doing so,
// files are read as they were without this plugin.
// The frame image itself is not decoded at all: its pixels were decoded when the program was
// built, and are handed over when the file read is that very file, byte for byte.
class PngReaderPlugin final : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "pngreader.json")

public:
    [[nodiscard]] Capabilities capabilities(QIODevice *device, const QByteArray &format) const override;
    [[nodiscard]] QImageIOHandler *create(QIODevice *device, const QByteArray &format) const override;
};

} // namespace chromaquiz
