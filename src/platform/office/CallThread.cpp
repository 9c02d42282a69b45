/*
 * Runs posted tasks one at a time on a single worker thread. Enqueue appends under mutex_ and
 * wakes the worker, and Loop runs each task with the lock released.
 */
#include "CallThread.h"

CallThread::CallThread() : thread_([this] { Loop(); }) {}

CallThread::~CallThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    posted_.notify_one();
    thread_.join();
}

void CallThread::Enqueue(std::function<void()> task) {
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    posted_.notify_one();
}

void CallThread::Loop() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            posted_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            // Only an empty queue ends the loop, so tasks posted before stopping_ was set still
            // run.
            if (tasks_.empty())
                return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}
