// A setting changed for a while: the guard gives the setting a value and puts the old value back
// when it goes, also when an exception passes through.
#pragma once

#include <utility>

namespace qzv {

template <class T>
class Scoped_Setting {
public:
    Scoped_Setting(T& setting, T value)
        : setting_(setting), kept_(std::exchange(setting, std::move(value))) {}
    ~Scoped_Setting() { setting_ = std::move(kept_); }
    Scoped_Setting(const Scoped_Setting&) = delete;
    Scoped_Setting& operator=(const Scoped_Setting&) = delete;

private:
    T& setting_;
    T kept_;
};

}  // namespace qzv
