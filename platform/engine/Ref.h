// Reference counting of engine objects: retain, release (deletes at zero),
// autorelease into the pool that drains at the end of every frame.
#pragma once

#include <cstdint>
#include <new>
#include <utility>

namespace eng {

class ObjectRegistry;

class Ref {
public:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++refs_; }
    void release();
    Ref* autorelease();
    int getReferenceCount() const { return refs_; }

private:
    friend class ObjectRegistry;
    int refs_ = 1;
    // Linked into the registry of the runtime it was made under, so making
    // and freeing an object costs no allocation of its own.
    ObjectRegistry* registry_ = nullptr;
    Ref* prevLive_ = nullptr;
    Ref* nextLive_ = nullptr;
};

// Holds one reference for as long as it lives.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }
    RefPtr(const RefPtr& o) : p_(o.p_) { if (p_) p_->retain(); }
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    ~RefPtr() { if (p_) p_->release(); }
    RefPtr& operator=(const RefPtr& o) { reset(o.p_); return *this; }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) { T* old = p_; p_ = o.p_; o.p_ = nullptr; if (old) old->release(); }
        return *this;
    }
    RefPtr& operator=(T* p) { reset(p); return *this; }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        T* old = p_;
        p_ = p;
        if (old) old->release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

// new (nothrow), then init with the arguments; null (and nothing leaked) when
// init fails, else autoreleased.
template <class T, class... A>
T* create(A&&... args) {
    T* p = new (std::nothrow) T();
    if (!p) return nullptr;
    if (!p->init(std::forward<A>(args)...)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

// Retains the object across the caller's scope and hands it to the pool, so a
// callback's target outlives the callback even if it removes itself.
void holdUntilFrameEnd(Ref* r);

}  // namespace eng
