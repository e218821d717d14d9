#include "DataFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace qv::ui {

namespace {
constexpr const char* kShipped = ":/shipped";
}

QString DataFolderPath() {
    const QString explicitDir = qEnvironmentVariable("QUORVANE_DATA_DIR");
    if (!explicitDir.isEmpty()) return explicitDir;
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty()) base = QDir::homePath() + "/.local/share";
    return base + "/quorvane";
}

QString FillDataFolder(const QString& folder) {
    QDir dir(folder);
    if (!dir.mkpath("."))
        return QStringLiteral("Cannot create the data folder \"%1\".").arg(folder);
    QDirIterator it(kShipped, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = source.mid(static_cast<qsizetype>(qstrlen(kShipped)) + 1);
        const QString target = dir.filePath(relative);
        if (QFileInfo::exists(target)) continue;
        if (!dir.mkpath(QFileInfo(relative).path()) || !QFile::copy(source, target))
            return QStringLiteral("Cannot write \"%1\" into the data folder \"%2\".")
                .arg(relative, folder);
        QFile::setPermissions(target,
                              QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
    }
    return {};
}

QString EnterDataFolder(const QString& folder) {
    QString error = FillDataFolder(folder);
    if (error.isEmpty() && !QDir::setCurrent(folder))
        error = QStringLiteral("Cannot work in the data folder \"%1\".").arg(folder);
    return error;
}

} // namespace qv::ui
