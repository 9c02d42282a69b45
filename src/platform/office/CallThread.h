#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

// One thread that runs calls in turn, so that their caller can stop waiting for a call that does not
// return. A call may outlive its caller's wait: whatever it captured must stay valid on its own.
class CallThread {
public:
    CallThread();
    ~CallThread(); // runs the calls already posted, then ends
    CallThread(const CallThread&) = delete;
    CallThread& operator=(const CallThread&) = delete;

    // The future gives the call's result or rethrows its exception.
    template <typename Call>
    std::future<std::invoke_result_t<Call>> Post(Call call) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Call>()>>(std::move(call));
        auto result = task->get_future();
        Enqueue([task] { (*task)(); });
        return result;
    }

private:
    void Enqueue(std::function<void()> task);
    void Loop();

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread thread_;
};
