/*
 * Manages a scratch directory under the system temporary directory. The constructor picks a
 * random, unused name, the destructor removes the whole tree, and write and read move raw bytes to
 * and from files inside it.
 */
#include "TempDir.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

TempDir::TempDir() {
    std::random_device entropy;
    const auto base = std::filesystem::temp_directory_path();
    // At most 100 random names are tried. create_directory returns false when the name already
    // exists, but throws on other failures.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("duzivir-test-" + std::to_string(entropy()));
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary directory");
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Owner permissions are added back first so a tree whose permissions a test removed can still
    // be deleted; errors are ignored so the destructor never throws.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(std::string_view name, std::string_view bytes) const {
    const std::string target = file(name);
    // The temporary stream is closed at the end of the statement, so the bytes are on disk when
    // the path is returned; a failure to open is silent.
    std::ofstream(target, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return target;
}

std::string TempDir::read(std::string_view name) const {
    std::ifstream in(file(name), std::ios::binary);
    // The whole file is read; a missing file gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
