// Update lists by priority, keyed interval timers and the main-thread queue.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/Ref.h"

namespace eng {

class Node;

class Scheduler {
public:
    ~Scheduler();

    void scheduleUpdate(Node* target, int priority);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(const Node* target) const;

    void schedule(Node* target, std::function<void(float)> fn, float interval, int repeat, float delay,
                  const std::string& key);
    void unschedule(Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    void unscheduleAllFor(Node* target);

    // Safe from any thread; runs on the main thread in frame order, first in first out.
    void performInMainThread(std::function<void()> fn);

    // Frame steps 3, 4 and 5.
    void runUpdates(float dt);
    void runTimers(float dt);
    void runMainThread();

    // Drops every entry (runtime shutdown).
    void clear();
    size_t timerCount() const;

private:
    struct UpdateEntry {
        Node* target;
        int priority;
        bool removed;
    };
    struct Timer {
        Node* target;
        std::string key;
        std::function<void(float)> fn;
        float interval;
        int repeat;   // further runs after the first, -1 for ever
        float delay;
        float elapsed;
        int runs;
        bool removed;
        bool fresh;   // scheduled during this frame: starts next frame
    };
    void addUpdate(std::vector<UpdateEntry>& list, Node* target, int priority);
    void compact();
    void dropTimer(Timer* t);


    std::vector<UpdateEntry> negative_, zero_, positive_, pendingUpdates_;
    std::vector<Timer*> timers_;
    // Which targets have an update and how many live timers each has, so
    // a node being cleaned up that has neither (most) scans no list.
    std::unordered_set<const Node*> updating_;
    std::unordered_map<const Node*, int> timersOf_;
    bool inPass_ = false;
    std::mutex mainMutex_;
    std::vector<std::function<void()>> mainQueue_;
};

}  // namespace eng
