// Whole seconds out of frame times, for the countdowns that show seconds: the
// frame times are carried until they make a whole second, and a long frame
// gives all its whole seconds at once, so it is counted once and the
// countdown never lags behind the clock. Negative or not-a-number frame
// times count nothing.
#pragma once

#include <cmath>
#include <cstdint>

class SecondTicker {
public:
    // The whole seconds dt completes; the rest is carried.
    int64_t Tick(float dt) {
        if (!(dt > 0)) return 0;
        carried_ += dt;
        if (carried_ < 1.0f) return 0;
        const float whole = std::floor(carried_);
        carried_ -= whole;
        return int64_t(whole);
    }
    float Carried() const { return carried_; }
    void Reset() { carried_ = 0; }

private:
    float carried_ = 0;
};

// Seconds left, down to 0 and no further; at 0 nothing is carried.
class Countdown {
public:
    // Seconds below 1 are 0; the carried fraction stays.
    void Set(int64_t seconds) {
        left_ = seconds < 1 ? 0 : seconds;
        if (left_ == 0) ticker_.Reset();
    }
    // True when the seconds left changed.
    bool Tick(float dt) {
        if (left_ <= 0) return false;
        const int64_t n = ticker_.Tick(dt);
        if (n == 0) return false;
        Set(left_ - n);
        return true;
    }
    int64_t Left() const { return left_; }
    float Carried() const { return ticker_.Carried(); }
    bool Running() const { return left_ > 0; }
    void Reset() {
        left_ = 0;
        ticker_.Reset();
    }

private:
    int64_t left_ = 0;
    SecondTicker ticker_;
};
