#pragma once

#include <QTime>

// The time of day as the controls read it; tests put a clock of their own in its place.
class IClock {
public:
    virtual ~IClock() = default;
    virtual QTime CurrentTime() const = 0;
};

// The local wall clock.
class SystemClock final : public IClock {
public:
    QTime CurrentTime() const override { return QTime::currentTime(); }

    // The one instance the controls use unless given another clock.
    static const SystemClock& Instance();
};
