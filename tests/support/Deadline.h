#pragma once

#include <chrono>
#include <functional>

// Calls `use` on a thread of its own and tells whether it returned within the deadline. A call still
// running then is released by calling `release` repeatedly until it returns, so the test ends either way.
bool ReturnsInTime(const std::function<void()>& use, const std::function<void()>& release,
                   std::chrono::seconds deadline = std::chrono::seconds(10));
