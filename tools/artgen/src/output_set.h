// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "byte_buffer.h"
#include "font_set.h"

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

// One shipped file: its path below the resources folder and its contents.
struct ArtFile {
    std::string relativePath;
    ByteBuffer bytes;
};

// Where the program's icon of the given size goes: the desktop's icon theme layout.
std::string appIconPath(int size);

// Renders and encodes every picture and sound the program ships.
std::vector<ArtFile> renderAllArt(const FontSet& fonts);

// Writes the files below the folder, creating the subfolders they need.
void writeArtFiles(const std::vector<ArtFile>& files, const std::filesystem::path& folder);

// The relative paths of the files whose copy below the folder is missing or different.
std::vector<std::string> differingArtFiles(const std::vector<ArtFile>& files,
                                           const std::filesystem::path& folder);

} // namespace artgen
