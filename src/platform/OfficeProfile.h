#pragma once

#include <QString>

// The profile of an office that started once, kept in the user's cache and copied for each new office, which
// then starts as fast as with a profile of its own. A profile holds macros and settings the office runs
// with, so it is kept and used only while the cache directory is the user's alone.
class OfficeProfileStore {
public:
    // Keeps the profile in `directory`, made if missing; the directory's parent must be the user's, or
    // root's, and writable by nobody else.
    explicit OfficeProfileStore(QString directory);

    // Copies the kept profile to the new directory `profile`, private to the user; false when none is kept
    // or the place cannot be trusted.
    bool CopyTo(const QString& profile) const;
    // Keeps the profile of an office that has started, unless one of the same office build is kept.
    void Keep(const QString& profile) const;
    // Drops the kept profile: an office did not start with it.
    void Forget() const;

private:
    // The kept profile's path, once its directory is made private to the user; empty when it cannot be.
    QString Kept() const;

    QString directory_;
};
