#pragma once

#include <chrono>
#include <cstdint>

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
    // The date and time as whole seconds since 1970 (UTC): when an answer
    // was given, for the history.
    virtual std::int64_t secondsSinceEpoch() const = 0;
    // Gives up the processor for about this long (a real sleep, or for a test
    // clock simply moving on).
    virtual void sleep(std::chrono::microseconds duration) = 0;
};

// The computer's clocks.
class SystemClock final : public Clock {
public:
    std::chrono::microseconds now() const override;
    double secondsSinceMidnight() const override;
    std::int64_t secondsSinceEpoch() const override;
    void sleep(std::chrono::microseconds duration) override;
};

// Test double: time stands still until a sleep or advance moves it on.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double secondsSinceMidnight = 0) : midnight_(secondsSinceMidnight) {}
    std::chrono::microseconds now() const override { return now_; }
    double secondsSinceMidnight() const override { return midnight_; }
    // A fixed day (2026-01-05 08:00 UTC unless set) moved on with the clock.
    std::int64_t secondsSinceEpoch() const override {
        return epoch_ + std::chrono::duration_cast<std::chrono::seconds>(now_).count();
    }
    void setSecondsSinceEpoch(std::int64_t seconds) {
        epoch_ = seconds - std::chrono::duration_cast<std::chrono::seconds>(now_).count();
    }
    void sleep(std::chrono::microseconds duration) override {
        now_ += duration;
        ++sleeps_;
    }
    void advance(std::chrono::microseconds duration) { now_ += duration; }
    int sleeps() const { return sleeps_; }

private:
    std::chrono::microseconds now_{0};
    double midnight_;
    std::int64_t epoch_ = 1767600000;
    int sleeps_ = 0;
};

}  // namespace pelbry
