// SPDX-License-Identifier: GPL-3.0-or-later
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

// Saves a picture as the programs save every file (options/AtomicFile.h): whole or not at all,
// only over a regular file the user has not protected. The format is taken from the file's
// suffix unless given ("PNG" when the suffix names none). Returns an empty text, or what went
// wrong.
QString WritePictureFile(const QImage& image, const QString& fileName,
                         const char* format = nullptr);

// A picture compiled into the program (":/pictures/<name>").
QImage BuiltInPicture(const QString& name);

} // namespace qv::ui
