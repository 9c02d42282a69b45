#include "OfficeProfile.h"

#include "Log.h"
#include "PrivatePlaces.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString ProfileName = QStringLiteral("profile");
// Changes when the office is another build: a profile of another build makes the office start slowly.
const QString BuildFile = QStringLiteral("/user/extensions/buildid");

struct stat Status(const QString& path, bool& found) {
    struct stat status {};
    found = ::lstat(QFile::encodeName(path).constData(), &status) == 0;
    return status;
}

// A real directory of this user's, or root's where allowed, that nobody else may write to.
bool Trusted(const QString& path, bool rootAllowed) {
    bool found = false;
    const struct stat status = Status(path, found);
    return found && S_ISDIR(status.st_mode) &&
           (status.st_uid == ::geteuid() || (rootAllowed && status.st_uid == 0)) &&
           (status.st_mode & 022) == 0;
}

// Copies the directory tree: directories and regular files only, readable by the user alone; the office's
// lock is left behind.
bool CopyTree(const QString& from, const QString& to) {
    if (::mkdir(QFile::encodeName(to).constData(), 0700) != 0)
        return false;
    QDirIterator entries(from,
                         QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QFileInfo entry = entries.fileInfo();
        const QString target = to + path.mid(from.size());
        if (entry.isDir()) {
            if (::mkdir(QFile::encodeName(target).constData(), 0700) != 0)
                return false;
        } else if (entry.fileName() != QLatin1String(".lock")) {
            if (!QFile::copy(path, target) ||
                !QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner))
                return false;
        }
    }
    return true;
}

// Removes what is at `path`: a link itself, never what it points to.
void Remove(const QString& path) {
    if (QFileInfo(path).isSymLink() || !QFileInfo(path).isDir())
        QFile::remove(path);
    else
        QDir(path).removeRecursively();
}

QByteArray Build(const QString& profile) {
    QFile file(profile + BuildFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

OfficeProfileStore::OfficeProfileStore(QString directory) : directory_(std::move(directory)) {}

QString OfficeProfileStore::Kept() const {
    if (directory_.isEmpty())
        return {};
    const QString parent = QFileInfo(directory_).absolutePath();
    if (!QFileInfo(parent).exists())
        ::mkdir(QFile::encodeName(parent).constData(), 0700);
    if (!Trusted(parent, true)) {
        qCInfo(lcPrinting) << "No office profile is kept:" << parent << "is not the user's alone";
        return {};
    }
    const QByteArray path = QFile::encodeName(directory_);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    bool found = false;
    const struct stat status = Status(directory_, found);
    if (!found || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()) {
        qCWarning(lcPrinting) << "No office profile is kept:" << directory_
                              << "is not a directory of the user's";
        return {};
    }
    if ((status.st_mode & 077) != 0) {
        // Others could have put anything in: what is there is not used.
        qCWarning(lcPrinting) << directory_ << "was open to other users; the profile kept there is dropped";
        if (::chmod(path.constData(), 0700) != 0)
            return {};
        Remove(directory_ + u'/' + ProfileName);
    }
    return directory_ + u'/' + ProfileName;
}

bool OfficeProfileStore::CopyTo(const QString& profile) const {
    const QString kept = Kept();
    if (kept.isEmpty() || !Trusted(kept, false))
        return false;
    if (CopyTree(kept, profile))
        return true;
    qCWarning(lcPrinting) << "The kept office profile cannot be copied to" << profile;
    QDir(profile).removeRecursively();
    return false;
}

void OfficeProfileStore::Keep(const QString& profile) const {
    const QString kept = Kept();
    const QByteArray build = Build(profile);
    if (kept.isEmpty() || build.isEmpty() || (Trusted(kept, false) && Build(kept) == build))
        return;
    // Made beside, then put in place, so that a profile is never used half copied.
    const QString fresh = directory_ + QStringLiteral("/new-") + UnguessableName();
    const QString old = directory_ + QStringLiteral("/old-") + UnguessableName();
    if (!CopyTree(profile, fresh)) {
        qCWarning(lcPrinting) << "The office profile cannot be kept in" << directory_;
        QDir(fresh).removeRecursively();
        return;
    }
    QFile::rename(kept, old);
    if (!QFile::rename(fresh, kept))
        Remove(fresh);
    Remove(old);
}

void OfficeProfileStore::Forget() const {
    const QString kept = Kept();
    if (!kept.isEmpty())
        Remove(kept);
}
