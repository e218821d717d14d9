// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "options/DataFolders.h"
#include "options/OptionsFile.h"

namespace qv::ui {

namespace {
// A temporary file of a save this old is no other running program's save in progress.
constexpr std::chrono::seconds kStaleSaveAge{60};

// Turns a path in the local 8-bit file name encoding into a QString; EnterDataFolder turns folder
// names back with QFile::encodeName.
QString FromLocal(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}
} // namespace

QString DataFolderPath() {
    return FromLocal(UserDataFolder(ProcessEnvironment()));
}

QString ShippedDataPath() {
    return FromLocal(ShippedDataFolder());
}

QString FillDataFolder(const QString& folder) {
    // This is checked first, so a missing install is reported even when the user folder is also
    // unset.
    const QString shipped = ShippedDataPath();
    if (shipped.isEmpty())
        return QStringLiteral("Cannot find the data Quorvane ships: \"%1\" holds no chartdata "
                              "folder.")
            .arg(FromLocal(InstalledDataFolder(ExecutablePath()).string()));
    if (folder.isEmpty()) return QStringLiteral("No data folder: set QUORVANE_DATA_DIR or HOME.");
    QDir dir(folder);
    // mkpath(".") creates the folder and any missing parents, and it also succeeds when the folder
    // already exists.
    if (!dir.mkpath("."))
        return QStringLiteral("Cannot create the data folder \"%1\".").arg(folder);
    const QDir source(shipped);
    // Walks every file under the shipped folder, subfolders included, and copies each one to the
    // same relative path in the user folder.
    QDirIterator it(shipped, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = source.relativeFilePath(it.next());
        const QString target = dir.filePath(relative);
        // An existing file is left as it is, whether the user made it or an earlier run copied it.
        if (QFileInfo::exists(target)) continue;
        // The first failure stops the copying, and the files copied before it stay in the folder.
        if (!dir.mkpath(QFileInfo(relative).path()) || !QFile::copy(it.filePath(), target))
            return QStringLiteral("Cannot write \"%1\" into the data folder \"%2\".")
                .arg(relative, folder);
        // Owner read and write are added, so a copy of a read-only installed file can later be
        // changed in place.
        QFile::setPermissions(target,
                              QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
    }
    return {};
}

QString EnterDataFolder(const QString& folder) {
    QString error = FillDataFolder(folder);
    // Saves cut off by the end of an earlier run left their temporary files here.
    for (const QString& saves : {folder, folder + "/chartdata"})
        RemoveStaleSaves(QFile::encodeName(saves).toStdString(), kStaleSaveAge);
    // The working folder changes only after a successful fill, so relative paths such as the chart
    // files resolve against the filled folder.
    if (error.isEmpty() && !QDir::setCurrent(folder))
        error = QStringLiteral("Cannot work in the data folder \"%1\".").arg(folder);
    return error;
}

} // namespace qv::ui
