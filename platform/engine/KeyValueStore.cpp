/*
 * Keeps typed values in memory and stores each in a file of its own, named after its encoded key.
 * The constructor loads what it finds, the getters read only the map, and the setters change the
 * map and mark the key dirty. flush moves dirty keys to disk: stage writes temporaries, barrier
 * syncs them, renames put them in place, and a last sync covers the folder. That order must stay,
 * since it is what keeps a half-written value from replacing a whole one. A key that fails on the
 * way is dirty again and is retried by the next flush.
 */
#include "platform/engine/KeyValueStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/engine/FileUtilities.h"

namespace eng {
namespace {
// File layout: "KV1", type byte, uint32 LE value length, the value, then the
// zlib CRC-32 (uint32 LE) of everything after the magic.
const char kMagic[3] = {'K', 'V', '1'};
// Magic, type and length make 8 bytes, so an integer's file has 8 + 4 + 4 = 16.
const size_t kHeader = 3 + 1 + 4;
const size_t kTrailer = 4;
// Leaves room for ".tmp" under the usual 255-byte name limit.
const size_t kMaxName = 240;
// encodeKey writes '.' as "%2E", so no value file can end in this suffix and be taken for a
// temporary.
const char* kTmp = ".tmp";

// Lowest byte first whatever the machine's own order: 258 becomes 02 01 00 00. getU32 is the
// inverse.
void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

uint32_t getU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

const char* typeWord(KeyValueStore::Type t) {
    switch (t) {
        case KeyValueStore::Type::Bool: return "bool";
        case KeyValueStore::Type::Integer: return "integer";
        case KeyValueStore::Type::Float: return "float";
        case KeyValueStore::Type::String: return "string";
        case KeyValueStore::Type::Data: return "data";
    }
    return "?";
}

bool endsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// write may take fewer bytes than asked or be interrupted by a signal, so it goes on until n is
// used up. On false, errno tells why.
bool writeAll(int fd, const uint8_t* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= size_t(w);
    }
    return true;
}
}  // namespace

KeyValueStore::KeyValueStore() {
    dir_ = FileUtilities::get().writablePath() + kFolder + "/";
    struct stat st {};
    // A folder that is already there is the usual case and passes; EEXIST with anything but a
    // folder behind it is logged. The store still works in memory after a failure here.
    if (::mkdir(dir_.c_str(), 0755) != 0 && (errno != EEXIST || ::stat(dir_.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)))
        log("ERROR KeyValueStore: cannot make %s: %s", dir_.c_str(), errno == EEXIST ? "not a folder" : std::strerror(errno));
    load();
}

KeyValueStore::~KeyValueStore() {
    // Keys that were staged but not yet renamed need the flush as much as dirty ones.
    if (!dirty_.empty() || !staged_.empty()) flush();
}

// Example: "a.b" becomes "a%2Eb". Neither '/' nor '.' gets through, so a key cannot name another
// folder.
std::string KeyValueStore::encodeKey(const std::string& key) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because a negative char would give c >> 4 an index below the digit table.
    for (unsigned char c : key) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Strict inverse of encodeKey. "%61" decodes to "a", but encodeKey("a") is "a", so that name is
// refused. On false, key may hold a part of the name.
bool KeyValueStore::decodeKey(const std::string& name, std::string& key) {
    key.clear();
    auto hexv = [](char c) -> int {
        // Lower-case hex digits are left out because encodeKey writes upper-case ones.
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '%') {
            if (i + 2 >= name.size()) return false;
            int hi = hexv(name[i + 1]), lo = hexv(name[i + 2]);
            if (hi < 0 || lo < 0) return false;
            key += char(hi * 16 + lo);
            i += 2;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                   c == '-') {
            key += c;
        } else {
            return false;
        }
    }
    // Only the one spelling encodeKey makes counts, so two files never hold one key.
    return !key.empty() && encodeKey(key) == name;
}

// The limit is on the encoded name, where an escaped byte takes three characters: 80 such bytes
// fill the 240, 81 are refused with "".
std::string KeyValueStore::fileFor(const std::string& key) const {
    std::string name = encodeKey(key);
    if (key.empty() || name.size() > kMaxName) return "";
    return dir_ + name;
}

void KeyValueStore::load() {
    DIR* d = ::opendir(dir_.c_str());
    if (!d) return;
    // The names are gathered first, so files are removed only after the folder has been read
    // through.
    std::vector<std::string> names;
    while (struct dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        names.push_back(n);
    }
    ::closedir(d);
    for (const std::string& n : names) {
        if (endsWith(n, kTmp)) {
            // Left by a write that never reached its rename: the old value stands.
            ::unlink((dir_ + n).c_str());
            continue;
        }
        std::string key;
        if (!decodeKey(n, key)) {
            log("ERROR KeyValueStore: ignored %s%s: not a value file", dir_.c_str(), n.c_str());
            continue;
        }
        loadFile(n, key);
    }
}

// On false the map has no entry from this file, so getters give their defaults; the file itself
// stays on disk.
bool KeyValueStore::loadFile(const std::string& name, const std::string& key) {
    std::string path = dir_ + name;
    std::vector<uint8_t> buf;
    const char* why = nullptr;
    // Only a regular file of a size the layout allows is read: a link, a
    // device or a pipe could block the start or hand back endless bytes,
    // and a huge file would be read whole before its length is checked.
    // No-follow and non-blocking, so neither a link nor a pipe's open waits.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd < 0) why = errno == ELOOP ? "not a regular file" : "unreadable";
    else if (::fstat(fd, &st) != 0) why = "unreadable";
    else if (!S_ISREG(st.st_mode)) why = "not a regular file";
    else if (uint64_t(st.st_size) > kMaxValueSize + kHeader + kTrailer) why = "too large";
    else {
        buf.resize(size_t(st.st_size));
        size_t got = 0;
        while (got < buf.size()) {
            ssize_t n = ::read(fd, buf.data() + got, buf.size() - got);
            // An interrupted read is tried again; end of file or an error ends the loop with what
            // has arrived.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += size_t(n);
        }
        // A file that shrank while it was read is caught by the length check.
        buf.resize(got);
    }
    if (fd >= 0) ::close(fd);
    if (why) {
        log("ERROR KeyValueStore: damaged value for key \"%s\" (%s), read as absent", key.c_str(), why);
        return false;
    }
    uint32_t len = 0;
    Type type = Type::Data;
    // Each test makes the next one possible: 12 bytes must be there before the length is read, and
    // the length must match the file before the checksum behind the value is read. The sum is done
    // in 64 bits, so a length near 4 GiB cannot wrap round to a match.
    if (buf.size() < kHeader + kTrailer || std::memcmp(buf.data(), kMagic, 3) != 0) why = "no header";
    else {
        len = getU32(buf.data() + 4);
        uint8_t t = buf[3];
        if (t < uint8_t(Type::Bool) || t > uint8_t(Type::Data)) why = "unknown type";
        else if (uint64_t(len) + kHeader + kTrailer != buf.size()) why = "length does not match the file";
        else if (getU32(buf.data() + kHeader + len) !=
                 uint32_t(crc32(0, buf.data() + 3, uInt(1 + 4 + len))))
            why = "checksum mismatch";
        else {
            type = Type(t);
            // getBool reads byte 0 and the number getters read 4 bytes without a size check of
            // their own; they rely on these two tests.
            if (type == Type::Bool && (len != 1 || buf[kHeader] > 1)) why = "bad bool";
            if ((type == Type::Integer || type == Type::Float) && len != 4) why = "bad number";
        }
    }
    if (why) {
        log("ERROR KeyValueStore: damaged value for key \"%s\" (%s), read as absent", key.c_str(), why);
        return false;
    }
    Value v{type, std::vector<uint8_t>(buf.begin() + kHeader, buf.begin() + kHeader + len)};
    values_[key] = std::move(v);
    return true;
}

// Null for an absent key and for one of another type; only the second is logged. The pointer leads
// into the map, so it is for use before the value changes.
const KeyValueStore::Value* KeyValueStore::find(const std::string& key, Type want) const {
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    if (it->second.type != want) {
        log("ERROR KeyValueStore: key \"%s\" holds a %s, read as a %s: default used", key.c_str(),
            typeWord(it->second.type), typeWord(want));
        return nullptr;
    }
    return &it->second;
}

bool KeyValueStore::getBool(const std::string& key, bool def) const {
    const Value* v = find(key, Type::Bool);
    return v ? v->bytes[0] != 0 : def;
}

int32_t KeyValueStore::getInteger(const std::string& key, int32_t def) const {
    const Value* v = find(key, Type::Integer);
    return v ? int32_t(getU32(v->bytes.data())) : def;
}

float KeyValueStore::getFloat(const std::string& key, float def) const {
    const Value* v = find(key, Type::Float);
    if (!v) return def;
    uint32_t bits = getU32(v->bytes.data());
    float f;
    // The bits are copied, not converted, so the float comes back exactly as setFloat took it.
    std::memcpy(&f, &bits, 4);
    return f;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& def) const {
    const Value* v = find(key, Type::String);
    return v ? std::string(v->bytes.begin(), v->bytes.end()) : def;
}

std::vector<uint8_t> KeyValueStore::getData(const std::string& key, const std::vector<uint8_t>& def) const {
    const Value* v = find(key, Type::Data);
    return v ? v->bytes : def;
}

// All setters end here. Only memory changes; the disk follows at the next flush. A refused key or
// size leaves the former value in place.
void KeyValueStore::set(const std::string& key, Type type, const uint8_t* bytes, size_t size) {
    if (fileFor(key).empty()) {
        log("ERROR KeyValueStore: key \"%s\" cannot be stored (empty or too long)", key.c_str());
        return;
    }
    if (size > kMaxValueSize) {
        log("ERROR KeyValueStore: value for key \"%s\" is too large (%zu bytes)", key.c_str(), size);
        return;
    }
    // Setting the same type and bytes again does not mark the key, so it costs no file write. The
    // comparison is by bytes, so for floats 0.0 and -0.0 count as different.
    auto it = values_.find(key);
    if (it != values_.end() && it->second.type == type && it->second.bytes.size() == size &&
        (size == 0 || std::memcmp(it->second.bytes.data(), bytes, size) == 0))
        return;
    Value& v = values_[key];
    v.type = type;
    v.bytes.assign(bytes, bytes + size);
    // The key may also be staged with an older value; the next stage then writes its temporary
    // anew.
    dirty_.insert(key);
}

void KeyValueStore::setBool(const std::string& key, bool b) {
    uint8_t v = b ? 1 : 0;
    set(key, Type::Bool, &v, 1);
}

void KeyValueStore::setInteger(const std::string& key, int32_t n) {
    std::vector<uint8_t> b;
    putU32(b, uint32_t(n));
    set(key, Type::Integer, b.data(), 4);
}

void KeyValueStore::setFloat(const std::string& key, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    std::vector<uint8_t> b;
    putU32(b, bits);
    set(key, Type::Float, b.data(), 4);
}

void KeyValueStore::setString(const std::string& key, const std::string& s) {
    set(key, Type::String, reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

void KeyValueStore::setData(const std::string& key, const void* bytes, size_t size) {
    if (!bytes && size) {
        log("ERROR KeyValueStore: null data for key \"%s\"", key.c_str());
        return;
    }
    // Gives empty data a valid address, since bytes may be null when size is 0.
    static const uint8_t none = 0;
    set(key, Type::Data, size ? static_cast<const uint8_t*>(bytes) : &none, size);
}

// Writes the value beside its final file, without syncing it. On failure the temporary is removed
// and the value file has not been touched.
bool KeyValueStore::writeTemporary(const std::string& key, const Value& v) {
    std::string path = fileFor(key);
    std::string tmp = path + kTmp;
    std::vector<uint8_t> out(kMagic, kMagic + 3);
    out.push_back(uint8_t(v.type));
    putU32(out, uint32_t(v.bytes.size()));
    out.insert(out.end(), v.bytes.begin(), v.bytes.end());
    // The checksum starts behind the magic: for an integer it covers 1 + 4 + 4 = 9 bytes, the same
    // range loadFile checks.
    putU32(out, uint32_t(crc32(0, out.data() + 3, uInt(out.size() - 3))));
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && writeAll(fd, out.data(), out.size());
    // Saved at once, because close and unlink can change errno before the log line uses it.
    int err = errno;
    // close can report a late write error, which counts as a failure; an earlier error keeps its
    // own errno.
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        log("ERROR KeyValueStore: could not write key \"%s\" to %s: %s", key.c_str(), path.c_str(),
            std::strerror(err));
    }
    return ok;
}

// Moves keys from dirty_ to staged_ as their temporaries are written. A key that fails stays dirty
// and the loop goes on with the others, so false can still leave staged keys behind.
bool KeyValueStore::stage() {
    bool ok = true;
    for (auto it = dirty_.begin(); it != dirty_.end();) {
        // A dirty key without a value has nothing to write and is just dropped.
        if (values_.find(*it) == values_.end()) {
            it = dirty_.erase(it);
            continue;
        }
        if (!writeTemporary(*it, values_.at(*it))) {
            // Its temporary is gone: nothing of it is left to rename in.
            staged_.erase(*it);
            ok = false;
            ++it;
            continue;
        }
        staged_.insert(*it);
        it = dirty_.erase(it);
        step("staged");
    }
    return ok;
}

// A descriptor opened for reading is enough for fsync. A folder needs O_DIRECTORY in flags.
bool KeyValueStore::syncPath(const std::string& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    ++syncs_;
    bool ok = ::fsync(fd) == 0;
    // close may overwrite errno, and flush logs it after a failure.
    int err = errno;
    ::close(fd);
    errno = err;
    return ok;
}

// Returns true once the temporaries of all given keys are synced. With 5 keys that is one syncfs;
// if it fails, up to 5 fsyncs follow and syncs_ can grow by 6.
bool KeyValueStore::barrier(const std::vector<std::string>& keys) {
    // One file: its own fsync costs least. Several: one syncfs of the store's
    // file system instead of one fsync per file.
    if (keys.size() == 1) return syncPath(fileFor(keys[0]) + kTmp, O_RDONLY);
    int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ++syncs_;
        bool ok = ::syncfs(fd) == 0;
        ::close(fd);
        if (ok) return true;
    }
    // A system without syncfs, or one that reports a failure there: each
    // file's own fsync says which stands.
    for (const std::string& key : keys)
        if (!syncPath(fileFor(key) + kTmp, O_RDONLY)) return false;
    return true;
}

// True when nothing is left to write, which includes a call with no changes. False means at least
// one key did not make it and is dirty again.
bool KeyValueStore::flush() {
    lastFlush_.clear();
    bool ok = stage();
    // Nothing to rename; ok is still false here if the temporaries could not be written.
    if (staged_.empty()) return ok;
    std::vector<std::string> keys(staged_.begin(), staged_.end());
    // Emptied up front: from here a key either gets renamed or goes back to dirty_, and its
    // temporary is then written afresh.
    staged_.clear();
    // Every temporary is on the disk before the first rename, so a kill
    // between two renames leaves whole values only, old or new.
    if (!barrier(keys)) {
        log("ERROR KeyValueStore: could not sync %s: %s", dir_.c_str(), std::strerror(errno));
        // No rename has happened yet, so the old files all stand and the whole batch is put back.
        for (const std::string& key : keys) {
            ::unlink((fileFor(key) + kTmp).c_str());
            dirty_.insert(key);
        }
        return false;
    }
    step("barrier");
    for (const std::string& key : keys) {
        std::string path = fileFor(key);
        // rename replaces the old file in one step, so a reader finds the old value or the new
        // one. A failure affects this key alone.
        if (::rename((path + kTmp).c_str(), path.c_str()) != 0) {
            int err = errno;
            ::unlink((path + kTmp).c_str());
            log("ERROR KeyValueStore: could not write key \"%s\" to %s: %s", key.c_str(), path.c_str(),
                std::strerror(err));
            dirty_.insert(key);
            ok = false;
            continue;
        }
        ++filesWritten_;
        lastFlush_.push_back(key);
        step("renamed");
    }
    // Without a rename the folder has not gained a new value that needs its sync.
    if (lastFlush_.empty()) return ok;
    // The renames last once the folder is on the disk.
    if (!syncPath(dir_, O_RDONLY | O_DIRECTORY)) {
        log("ERROR KeyValueStore: could not sync %s: %s", dir_.c_str(), std::strerror(errno));
        // Written again by the next flush, which syncs the folder anew.
        for (const std::string& key : lastFlush_) dirty_.insert(key);
        return false;
    }
    step("folder synced");
    return ok;
}

std::vector<std::string> KeyValueStore::keys() const {
    std::vector<std::string> out;
    for (const auto& kv : values_) out.push_back(kv.first);
    return out;
}

// Gives the bytes for a value of any type, with no type check and no log line; null when the key
// is absent. The pointer is into the map.
const std::vector<uint8_t>* KeyValueStore::raw(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second.bytes;
}

// On false, out keeps what it held.
bool KeyValueStore::typeOf(const std::string& key, Type& out) const {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    out = it->second.type;
    return true;
}

// One line per key, such as "volume integer 7 (not flushed)". The switch picks the getter by the
// stored type, so find does not log a mismatch.
std::string KeyValueStore::describe() const {
    std::string s;
    char buf[64];
    for (const auto& kv : values_) {
        s += kv.first + " " + typeWord(kv.second.type) + " ";
        switch (kv.second.type) {
            case Type::Bool: s += kv.second.bytes[0] ? "true" : "false"; break;
            case Type::Integer: s += std::to_string(getInteger(kv.first)); break;
            case Type::Float:
                // %g prints up to six significant digits, so the text can be shorter than the
                // exact value and always fits the buffer.
                std::snprintf(buf, sizeof buf, "%g", double(getFloat(kv.first)));
                s += buf;
                break;
            case Type::String: s += "\"" + getString(kv.first) + "\""; break;
            case Type::Data: s += std::to_string(kv.second.bytes.size()) + " bytes"; break;
        }
        // Staged counts as not flushed, since the value is still in a temporary that the next load
        // would delete.
        if (dirty_.count(kv.first) || staged_.count(kv.first)) s += " (not flushed)";
        s += '\n';
    }
    return s;
}

}  // namespace eng
