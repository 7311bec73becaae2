// A timer on the GUI thread: fires OnTimer every Interval milliseconds while Enabled.
#pragma once
#include <functional>
#include <memory>

#include "platform/component/component.h"

namespace qzv::plat {

class Timer : public Component {
protected:
    explicit Timer(Component* owner);

public:
    ~Timer() override;

    int Interval() const { return interval_; }
    void set_Interval(int ms);
    bool Enabled() const { return enabled_; }
    void set_Enabled(bool v);
    // Fires OnTimer; exceptions stop at the event boundary.
    virtual void Do_Timer();

    std::function<void(Component* sender)> OnTimer;

private:
    void update();
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int interval_ = 1000;
    bool enabled_ = true;
};

}  // namespace qzv::plat
