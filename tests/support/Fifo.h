#pragma once

#include <chrono>
#include <functional>
#include <string>

// Makes a FIFO at `path` that nobody writes to: opening it for reading in blocking mode waits forever.
void MakeFifo(const std::string& path);

// Calls `use` and tells whether it returned within the deadline. A call still waiting on the FIFO at `path`
// then is released by opening the FIFO for writing once, so the test ends either way.
bool ReturnsInTime(const std::string& path, const std::function<void()>& use,
                   std::chrono::seconds deadline = std::chrono::seconds(10));
