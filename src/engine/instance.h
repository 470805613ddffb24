// The class-wide `instance` pointer of long-lived components: set when one is created (the last one wins),
// cleared when that very one is destroyed, so it never dangles.
//
//   class Music : public engine::Component, public engine::HasInstance<Music> {
//       void Awake() override { ClaimInstance(this); }
//   };
#pragma once

namespace engine {

template <class T>
class HasInstance {
public:
    static inline T* instance = nullptr;

protected:
    HasInstance() = default;
    ~HasInstance() {
        if (claimed_ && static_cast<void*>(instance) == claimed_) instance = nullptr;
    }
    void ClaimInstance(T* self) {
        instance = self;
        claimed_ = self;
    }

private:
    void* claimed_ = nullptr;
};

}  // namespace engine
