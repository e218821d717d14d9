#pragma once
// Pictures: card faces compiled into the program, and picture files in the working folder.

#include <QImage>
#include <QString>
#include <optional>
#include <string_view>

namespace qv::ui {

// The card image of that name ("AH", or "AHX" for the small one), decoded from the program's
// resources each time.
QImage CardImage(std::string_view name);

// A JPEG or BMP file of the working folder. Returns the picture, or the reason it could not
// be loaded.
struct PictureResult {
    QImage image;
    QString error; // empty when the image was loaded
};
PictureResult ReadPictureFile(const QString& fileName);

// The same, telling the user in an error box that names the file when it cannot be loaded.
std::optional<QImage> LoadPictureFile(const QString& fileName);

// A picture compiled into the program (":/pictures/<name>").
QImage BuiltInPicture(const QString& name);

} // namespace qv::ui
