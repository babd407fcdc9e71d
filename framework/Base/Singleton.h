// Process-wide singletons made on first use. Every instance is registered, so
// tests can destroy them all in reverse order of creation and start afresh.
// A class derives from Singleton<Itself> and is reached as Itself::GetInstance().
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

class SingletonRegistry {
public:
    static void add(const char* name, std::function<void()> destroy);
    static void remove(const char* name);
    // Destroys every live singleton, newest first.
    static void destroyAll();
    static std::vector<std::string> live();
};

template <class T>
class Singleton {
public:
    // Made once, even when two threads reach it together.
    static T* GetInstance() {
        if (T* p = instance_.load(std::memory_order_acquire)) return p;
        std::lock_guard<std::mutex> lock(mutex_);
        if (!instance_.load(std::memory_order_relaxed)) {
            instance_.store(new T(), std::memory_order_release);
            SingletonRegistry::add(typeid(T).name(), [] { Destroy(); });
        }
        return instance_.load(std::memory_order_relaxed);
    }
    static bool Exists() { return instance_.load(std::memory_order_acquire) != nullptr; }
    // The instance when there is one; never makes it (for code that may run
    // before the world is made or after it is gone).
    static T* IfExists() { return instance_.load(std::memory_order_acquire); }
    static void Destroy() {
        T* p = instance_.exchange(nullptr, std::memory_order_acq_rel);
        if (!p) return;
        SingletonRegistry::remove(typeid(T).name());
        delete p;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::atomic<T*> instance_{nullptr};
    static inline std::mutex mutex_;
};
