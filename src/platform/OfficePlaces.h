#pragma once

#include <QString>

// Where the office this program starts keeps its sockets, by the office's own naming rules.
namespace office_places {

// Where the office's runtime makes the socket of a pipe: the first of /tmp and /var/tmp it may write to;
// empty when neither.
QString PipeBase();
// What the office's runtime puts before a pipe's name: "OSL_PIPE_<user id>_". A pipe named "DIR/office" thus
// has its socket in the directory `PipeBase()`/`PipePrefix()`DIR.
QString PipePrefix();
// The address of a profile directory as the office names it, symbolic links in its existing parent resolved.
QString ProfileUrl(const QString& profileDir);
// The socket an office with that profile makes for its single-instance check, named by the digest of the
// profile's address.
QString InstanceSocket(const QString& base, const QString& profileUrl);

} // namespace office_places
