#pragma once

namespace VORN::Singletons {

/// A plain object that is made on first use and never destroyed. Main thread only.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        if (!_instance) {
            // Stored first, because Initialize may ask for it.
            _instance = new T;
            static_cast<Singleton*>(_instance)->Initialize();
        }
        return *_instance;
    }

protected:
    virtual void Initialize() = 0;

private:
    static inline T* _instance = nullptr;
};

} // namespace VORN::Singletons
