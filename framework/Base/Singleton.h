// Process-wide singletons made on first use. Every instance is registered, so
// tests can destroy them all in reverse order of creation and start afresh.
// A class derives from Singleton<Itself> and is reached as Itself::GetInstance().
#pragma once

#include <functional>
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
    static T* GetInstance() {
        if (!instance_) {
            instance_ = new T();
            SingletonRegistry::add(typeid(T).name(), [] { Destroy(); });
        }
        return instance_;
    }
    static bool Exists() { return instance_ != nullptr; }
    // The instance when there is one; never makes it (for code that may run
    // before the world is made or after it is gone).
    static T* IfExists() { return instance_; }
    static void Destroy() {
        if (!instance_) return;
        T* p = instance_;
        instance_ = nullptr;
        SingletonRegistry::remove(typeid(T).name());
        delete p;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};
