// Singletons are made once, also when threads reach them together, and the
// registry destroys them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "framework/Base/Singleton.h"

namespace {

// Atomic because the constructor that raises it may run on whichever thread gets to GetInstance
// first.
std::atomic<int> made{0};

class Slow : public Singleton<Slow> {
    friend class Singleton<Slow>;
    Slow() {
        ++made;
        // Keeps construction open for 20 ms, so the other threads arrive while the first is still
        // inside the constructor.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

TEST(Singleton, ThreadsReachingItTogetherMakeOneInstance) {
    made = 0;
    std::atomic<bool> go{false};
    std::vector<Slow*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] {
            while (!go) std::this_thread::yield();
            seen[i] = Slow::GetInstance();
        });
    // Releases the waiting threads together; starting them one by one would spread their arrivals
    // out.
    go = true;
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(made, 1);
    for (Slow* p : seen) EXPECT_EQ(p, seen[0]);
    SingletonRegistry::destroyAll();
    EXPECT_FALSE(Slow::Exists());
}

}  // namespace
