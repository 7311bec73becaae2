// The timer over QTimer.
#include "platform/gui/timer.h"

#include <QTimer>

#include "platform/gui/application.h"

namespace qzv::plat {

// Wraps a QTimer so that the constructor and both setters end in update(), which stops the timer
// and starts it again only when enabled with a positive interval. Setting either property, even to
// its present value, thus begins a running wait afresh.
struct Timer::Impl {
    QTimer timer;
};

Timer::Timer(Component* owner) : Component(owner), impl_(std::make_unique<Impl>()) {
    QObject::connect(&impl_->timer, &QTimer::timeout, [this] { Guarded([this] { Do_Timer(); }); });
    update();
}

Timer::~Timer() { impl_->timer.stop(); }

void Timer::set_Interval(int ms) {
    interval_ = ms < 0 ? 0 : ms;
    update();
}

void Timer::set_Enabled(bool v) {
    enabled_ = v;
    update();
}

void Timer::update() {
    impl_->timer.stop();
    if (enabled_ && interval_ > 0) impl_->timer.start(interval_);
}

void Timer::Do_Timer() {
    if (OnTimer) OnTimer(this);
}

}  // namespace qzv::plat
