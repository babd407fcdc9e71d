/*
 * Keeps the list behind SingletonRegistry, in order of creation: add appends, remove drops one
 * name, destroyAll empties it from the back.
 */
#include "framework/Base/Singleton.h"

#include <algorithm>
#include <utility>

namespace {
struct Entry {
    std::string name;
    std::function<void()> destroy;
};
std::vector<Entry> g_entries;
}  // namespace

void SingletonRegistry::add(const char* name, std::function<void()> destroy) {
    g_entries.push_back(Entry{name, std::move(destroy)});
}

void SingletonRegistry::remove(const char* name) {
    auto it = std::find_if(g_entries.rbegin(), g_entries.rend(), [&](const Entry& e) { return e.name == name; });
    if (it != g_entries.rend()) g_entries.erase(std::next(it).base());
}

void SingletonRegistry::destroyAll() {
    while (!g_entries.empty()) {
        // Taken off the list before destroy runs, because Destroy calls remove, which searches
        // g_entries. A singleton made meanwhile is destroyed as well.
        Entry e = std::move(g_entries.back());
        g_entries.pop_back();
        e.destroy();
    }
}

std::vector<std::string> SingletonRegistry::live() {
    std::vector<std::string> v;
    for (auto& e : g_entries) v.push_back(e.name);
    return v;
}
