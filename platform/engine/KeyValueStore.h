// The app's key-value store: typed values under text keys, kept in memory and
// written to the writable path by `flush`, one file per key. Each file is
// written to a temporary file and renamed over the old one, so a flush writes
// only the keys that changed and an interrupted write never damages a value.
// The temporaries of a flush reach the disk behind one durability barrier
// before any is renamed in, so a kill or a power cut at any moment leaves each
// key its old value or its new one, never a torn one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"

namespace eng {

class KeyValueStore : public Service {
public:
    enum class Type : uint8_t { Bool = 1, Integer = 2, Float = 3, String = 4, Data = 5 };
    // The largest value kept: far above anything the app stores (a cached
    // table is some kilobytes), and the bound on what a start reads.
    static constexpr size_t kMaxValueSize = 16u << 20;
    // The folder under the writable path that keeps the value files.
    static constexpr const char* kFolder = "kv";

    // Reads every stored value. A damaged one reads as absent, with an ERROR line.
    KeyValueStore();
    // Writes what changed since the last flush.
    ~KeyValueStore() override;
    static KeyValueStore& get() { return Runtime::get().service<KeyValueStore>(); }

    // A key that is absent, or holds another type, gives the default.
    bool getBool(const std::string& key, bool def = false) const;
    int32_t getInteger(const std::string& key, int32_t def = 0) const;
    float getFloat(const std::string& key, float def = 0) const;
    std::string getString(const std::string& key, const std::string& def = "") const;
    std::vector<uint8_t> getData(const std::string& key, const std::vector<uint8_t>& def = {}) const;

    void setBool(const std::string& key, bool v);
    void setInteger(const std::string& key, int32_t v);
    void setFloat(const std::string& key, float v);
    void setString(const std::string& key, const std::string& v);
    void setData(const std::string& key, const void* bytes, size_t size);
    void setData(const std::string& key, const std::vector<uint8_t>& v) { setData(key, v.data(), v.size()); }

    bool has(const std::string& key) const { return values_.count(key) > 0; }

    // Writes the changed keys and the staged ones, and returns once they
    // survive a kill. False when one could not be written; it stays changed
    // and the next flush tries again.
    bool flush();

    // Writes the changed keys to their temporary files only, with no barrier
    // and no rename, so the writes of a burst share
    // the barrier of the flush that ends it. Until that flush a kill leaves
    // their old values on the disk; reads give the new ones at once. False
    // when one could not be written; it stays changed.
    bool stage();
    bool hasStaged() const { return !staged_.empty(); }

    // --- the raw store, for tests and diagnostics ---
    // The folder of the value files, under the writable path.
    const std::string& directory() const { return dir_; }
    // The file a key is kept in ("" for a key that cannot be stored).
    std::string fileFor(const std::string& key) const;
    std::vector<std::string> keys() const;
    // The value bytes as stored, null when absent.
    const std::vector<uint8_t>* raw(const std::string& key) const;
    bool typeOf(const std::string& key, Type& out) const;
    // Value files written since the store was made, and the keys the last flush wrote.
    uint64_t filesWritten() const { return filesWritten_; }
    const std::vector<std::string>& lastFlushKeys() const { return lastFlush_; }
    // fsync and syncfs calls made since the store was made.
    uint64_t syncs() const { return syncs_; }
    // Called after each step a flush or a stage takes on the disk ("staged",
    // "barrier", "renamed", "folder synced"), for tests that stop it there.
    void setStepHook(std::function<void(const char* step)> hook) { stepHook_ = std::move(hook); }
    // One line per key: key, type and value.
    std::string describe() const;

    // File names: letters, digits, '_' and '-' as they are, any other byte as %XX.
    static std::string encodeKey(const std::string& key);
    static bool decodeKey(const std::string& name, std::string& key);

private:
    struct Value {
        Type type;
        std::vector<uint8_t> bytes;
    };
    void set(const std::string& key, Type type, const uint8_t* bytes, size_t size);
    const Value* find(const std::string& key, Type want) const;
    void load();
    bool loadFile(const std::string& name, const std::string& key);
    bool writeTemporary(const std::string& key, const Value& v);
    bool barrier(const std::vector<std::string>& keys);
    bool syncPath(const std::string& path, int flags);
    void step(const char* what) const {
        if (stepHook_) stepHook_(what);
    }

    std::string dir_;
    std::map<std::string, Value> values_;
    std::set<std::string> dirty_;
    // Written to their temporary file and not yet renamed in.
    std::set<std::string> staged_;
    uint64_t syncs_ = 0;
    std::function<void(const char*)> stepHook_;
    uint64_t filesWritten_ = 0;
    std::vector<std::string> lastFlush_;
};

}  // namespace eng
