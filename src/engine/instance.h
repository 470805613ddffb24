// The class-wide `instance` pointer of long-lived components: set when one is created (the last one wins),
// cleared when that very one is destroyed, so it never dangles. Each engine has its own.
//
//   class Music : public engine::Component, public engine::HasInstance<Music> {
//       void Awake() override { ClaimInstance(this); }
//   };
#pragma once

#include "engine/engine_local.h"

namespace engine {

// Reads like a plain pointer: `if (X::instance) X::instance->Foo();`.
template <class T>
class InstanceSlot {
public:
    InstanceSlot() = default;
    InstanceSlot(const InstanceSlot&) = delete;
    InstanceSlot& operator=(const InstanceSlot&) = delete;

    T* get() const { return slot_.get(); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    InstanceSlot& operator=(T* p) {
        slot_.get() = p;
        return *this;
    }
    T*& In(LocalStore& store) const { return slot_.In(store); }

private:
    RunLocal<T*> slot_{nullptr};
};

template <class T>
class HasInstance {
public:
    static inline InstanceSlot<T> instance;

protected:
    HasInstance() = default;
    ~HasInstance() {
        if (!claimedIn_) return;
        T*& current = instance.In(*claimedIn_);
        if (static_cast<void*>(current) == claimed_) current = nullptr;
    }
    // Call from Awake (the owning engine is current then).
    void ClaimInstance(T* self) {
        claimedIn_ = &LocalStore::Current();
        instance.In(*claimedIn_) = self;
        claimed_ = self;
    }

private:
    void* claimed_ = nullptr;
    LocalStore* claimedIn_ = nullptr;
};

}  // namespace engine
