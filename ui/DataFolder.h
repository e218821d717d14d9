// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's data folder: the program's working folder, filled from the files it ships.

#include <QString>

namespace qv::ui {

// The user's data folder as the batch simulator finds it: QUORVANE_DATA_DIR if set, else
// $XDG_DATA_HOME/quorvane, else ~/.local/share/quorvane.
QString DataFolderPath();

// The folder of the data the program ships; empty when it cannot be found.
QString ShippedDataPath();

// Creates the folder if needed and copies into it every shipped file that is missing there
// (a file the user has changed is never overwritten). Returns an empty text on success, or
// what went wrong.
QString FillDataFolder(const QString& folder);

// Fills the folder and makes it the working folder.
QString EnterDataFolder(const QString& folder);

} // namespace qv::ui
