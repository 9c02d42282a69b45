/*
 * Creates FIFOs that block readers, and frees a reader stuck on one by opening the FIFO's write
 * end, using the generic deadline runner.
 */
#include "Fifo.h"

#include "Deadline.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

void MakeFifo(const std::string& path) {
    // Mode 0600 gives access to the owner only; mkfifo fails if anything already exists at path.
    if (::mkfifo(path.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make a FIFO at " + path);
}

bool ReturnsInTime(const std::string& path, const std::function<void()>& use, std::chrono::seconds deadline) {
    return ReturnsInTime(
        use,
        [&path] {
            // With O_NONBLOCK, opening for writing fails (ENXIO) while no reader holds the FIFO,
            // so the release never blocks itself. Once a reader waits, the open succeeds and lets
            // the reader's open return, and closing the writer gives that reader end-of-file.
            const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        },
        deadline);
}
