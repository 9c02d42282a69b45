/*
 * Reads a whole regular file into one buffer through POSIX calls, and turns errno codes into
 * Russian reasons. A scoped Descriptor closes the file on every return path. Failure puts the path
 * in front of each reason. Checks run in this order: open, fstat, file type, size limit,
 * allocation, and then the read loop.
 */
#include "RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Owns one descriptor and closes it when it goes out of scope, so an early return cannot leak it.
// Copying is deleted so that close runs only once.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The message reads as "cannot read file <path>: <reason>".
FileReadResult Failure(FileReadError error, const std::string& path, const std::string& reason) {
    return {error, "Не удаётся прочитать файл " + path + ": " + reason};
}

} // namespace

// Codes in this list get fixed Russian wording. Any other code falls back to the system's own
// strerror text.
std::string FileErrorText(int error) {
    switch (error) {
    case ENOENT:
        return "файл или каталог не найден";
    case ENOTDIR:
        return "часть пути не является каталогом";
    case EACCES:
    case EPERM:
        return "нет доступа";
    case EISDIR:
        return "это каталог";
    case ENOSPC:
        return "на диске нет места";
    case EDQUOT:
        return "превышена дисковая квота";
    case EROFS:
        return "файловая система только для чтения";
    case EFBIG:
        return "файл слишком велик";
    case EIO:
        return "ошибка ввода-вывода";
    case EBADF:
        return "поток закрыт";
    case EPIPE:
        return "получатель закрыл канал";
    case ENAMETOOLONG:
        return "слишком длинное имя";
    default:
        return std::strerror(error);
    }
}

FileReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes, FileContents& contents) {
    // Cleared first, so a failed read leaves contents empty.
    contents = {};
    // Non-blocking, so that a FIFO is refused instead of waiting for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return Failure(FileReadError::CannotOpen, path, FileErrorText(errno));
    struct stat status;
    if (::fstat(file.get(), &status) != 0)
        return Failure(FileReadError::CannotRead, path, FileErrorText(errno));
    // Non-regular files are refused before any memory is allocated. A directory gets its own
    // wording.
    if (!S_ISREG(status.st_mode))
        return Failure(FileReadError::NotRegularFile, path,
                       S_ISDIR(status.st_mode) ? "это каталог"
                                               : "это не обычный файл (канал или устройство)");
    // The size is fixed at fstat time, and no more than that is ever read.
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size > maxBytes)
        return Failure(FileReadError::TooLarge, path, "файл больше " + std::to_string(maxBytes) + " байт");

    // Filled locally and moved into contents only when complete, so a partial read never reaches
    // the caller.
    FileContents read;
    try {
        // The bytes are left uninitialised because the loop overwrites all of them.
        read.bytes = std::make_unique_for_overwrite<char[]>(size);
    } catch (const std::bad_alloc&) {
        return Failure(FileReadError::OutOfMemory, path, "не хватает памяти");
    }
    // read may return fewer bytes than asked, so the loop continues until size is reached. A size
    // of 0 skips the loop and yields an empty buffer.
    while (read.size < size) {
        const ssize_t got = ::read(file.get(), read.bytes.get() + read.size, size - read.size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Failure(FileReadError::CannotRead, path, FileErrorText(errno));
        // Reaching end of file early means the file shrank after fstat.
        if (got == 0)
            return Failure(FileReadError::CannotRead, path, "файл прочитан не полностью");
        read.size += static_cast<std::size_t>(got);
    }
    contents = std::move(read);
    return {};
}
