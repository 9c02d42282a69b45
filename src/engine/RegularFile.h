#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct FileContents {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
};

enum class FileReadError { None, CannotOpen, NotRegularFile, TooLarge, CannotRead, OutOfMemory };

struct FileReadResult {
    FileReadError error = FileReadError::None;
    std::string message; // for people (UTF-8, Russian), naming the file; empty on success

    bool ok() const { return error == FileReadError::None; }
};

// Reads a whole regular file. A directory, a FIFO or a device is refused before anything is read, and
// opening it never blocks.
FileReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes, FileContents& contents);

// Why a file operation failed, from its errno (UTF-8, Russian, lower case).
std::string FileErrorText(int error);
