#pragma once

#include <chrono>

namespace pelbry {

// The trainer's clock: a steady time for waits and a time of day for the
// random seed. Injected so that tests neither wait nor depend on the hour.
class Clock {
public:
    virtual ~Clock() = default;
    // Steadily increasing time since some fixed start; never jumps at midnight.
    virtual std::chrono::microseconds now() const = 0;
    // Seconds since midnight, with fractions: the seed of the random source.
    virtual double secondsSinceMidnight() const = 0;
    // Gives up the processor for about this long (a real sleep, or for a test
    // clock simply moving on).
    virtual void sleep(std::chrono::microseconds duration) = 0;
};

// The computer's clocks.
class SystemClock final : public Clock {
public:
    std::chrono::microseconds now() const override;
    double secondsSinceMidnight() const override;
    void sleep(std::chrono::microseconds duration) override;
};

// Test double: time stands still until a sleep or advance moves it on.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double secondsSinceMidnight = 0) : midnight_(secondsSinceMidnight) {}
    std::chrono::microseconds now() const override { return now_; }
    double secondsSinceMidnight() const override { return midnight_; }
    void sleep(std::chrono::microseconds duration) override {
        now_ += duration;
        ++sleeps_;
    }
    void advance(std::chrono::microseconds duration) { now_ += duration; }
    int sleeps() const { return sleeps_; }

private:
    std::chrono::microseconds now_{0};
    double midnight_;
    int sleeps_ = 0;
};

}  // namespace pelbry
