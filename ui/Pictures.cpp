// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include "Jpeg.h"
#include "Toolkit.h"
#include "options/AtomicFile.h"

namespace qv::ui {

namespace {
// A resource that cannot be opened gives a null image. Otherwise the bytes are decoded as JPEG,
// and the decoder's error text is dropped.
QImage DecodeResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString error;
    return DecodeJpeg(file.readAll(), &error);
}

// The suffix test ignores case: "A.JPG" and "b.jpeg" count as JPEG names, "c.bmp" does not.
bool IsJpegName(const QString& name) {
    return name.endsWith(".jpg", Qt::CaseInsensitive) ||
           name.endsWith(".jpeg", Qt::CaseInsensitive);
}
} // namespace

QImage CardImage(std::string_view name) {
    // For "AH" the path is ":/cards/AH.jpg". The name's bytes are read as Latin-1.
    return DecodeResource(":/cards/" +
                          QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) +
                          ".jpg");
}

PictureResult ReadPictureFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {{},
                QStringLiteral("Cannot open the picture file \"%1\": %2.")
                    .arg(fileName, file.errorString())};
    const QByteArray data = file.readAll();
    QString why;
    QImage image;
    // JPEG names are decoded by DecodeJpeg, which fills why. Any other name goes to
    // QImage::loadFromData, which finds the format from the bytes themselves.
    if (IsJpegName(fileName)) {
        image = DecodeJpeg(data, &why);
    } else if (!image.loadFromData(data)) {
        why = QStringLiteral("not a picture Qt can read");
    }
    // Both readers leave a null image on failure, so this one test reports either kind of error
    // with its reason.
    if (image.isNull())
        return {{},
                QStringLiteral("The picture file \"%1\" cannot be read: %2.").arg(fileName, why)};
    return {image, {}};
}

std::optional<QImage> LoadPictureFile(const QString& fileName) {
    PictureResult result = ReadPictureFile(fileName);
    if (!result.error.isEmpty()) {
        ShowError(result.error);
        return std::nullopt;
    }
    return result.image;
}

QImage BuiltInPicture(const QString& name) {
    const QString path = ":/pictures/" + name;
    if (IsJpegName(name)) return DecodeResource(path);
    return QImage(path);
}

QString WritePictureFile(const QImage& image, const QString& fileName, const char* format) {
    // The format is the one given, or else the file's suffix in lower case. If Qt has no writer
    // for it, PNG is used: "x.BMP" saves as bmp, "x.dat" as PNG.
    QByteArray chosen =
        format ? QByteArray(format) : QFileInfo(fileName).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(chosen.toLower())) chosen = "PNG";
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded into memory before any file is touched. A null image or a failed
    // encoding returns a message and leaves the file as it was.
    if (image.isNull() || !image.save(&buffer, chosen.constData()))
        return QStringLiteral("Cannot make a %1 picture for \"%2\".").arg(chosen, fileName);
    const std::string error =
        WriteFileAtomically(QFile::encodeName(fileName).toStdString(),
                            {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                             static_cast<std::size_t>(bytes.size())});
    // WriteFileAtomically's error text is turned back into a QString. It is empty on success, so
    // empty still means success.
    return QString::fromLocal8Bit(error.c_str());
}

} // namespace qv::ui
