/*
 * Runs a call on a worker thread with a time limit, then keeps releasing it until it ends. The
 * call's finish is watched through the future of a packaged_task, and the thread is always joined
 * before returning.
 */
#include "Deadline.h"

#include <future>
#include <thread>

bool ReturnsInTime(const std::function<void()>& use, const std::function<void()>& release,
                   std::chrono::seconds deadline) {
    std::packaged_task<void()> task(use);
    std::future<void> done = task.get_future();
    std::thread worker(std::move(task));
    const bool inTime = done.wait_for(deadline) == std::future_status::ready;
    // Release is called every 10 ms until the call ends, so it may run many times. An exception
    // thrown by use stays in the future and is not rethrown.
    while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        release();
    // Joining is required: destroying a thread that can still be joined calls std::terminate.
    worker.join();
    return inTime;
}
