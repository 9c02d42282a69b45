#pragma once

// What a test pass needs of the stopwatch that times it.
class IStopwatch {
public:
    virtual ~IStopwatch() = default;
    virtual void Reset() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // Seconds counted, as a time of day (fraction of a day).
    virtual double ElapsedTime() const = 0;
};
