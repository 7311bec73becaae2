// The application object made for all GUI tests, the screen's metrics and its list of forms,
// and the exception boundary.
#include "platform/gui/application.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QWidget>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "platform/gui/control_p.h"
#include "platform/gui/form.h"
#include "platform/gui/timer.h"
#include "tests/platform/gui/gui_test_support.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

class Application_Environment : public ::testing::Environment {
public:
    void SetUp() override {
        app_ = new Application(argc_, argv_);
        // Errors reaching the event boundary are neither shown in a box nor logged.
        Set_Error_Display_Hook([](const std::string&) {});
        Set_Error_Log_Hook([](const std::string&) {});
    }
    void TearDown() override { delete app_; }

private:
    int argc_ = 1;
    char name_[10] = "qzv_tests";
    char* argv_[2] = {name_, nullptr};
    Application* app_ = nullptr;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new Application_Environment);

TEST(Screen, KeepsFormsAndMetrics) {
    Screen& s = Screen::Instance();
    const int before = s.FormCount();
    {
        Owned<Form> f(Make<Form>(nullptr));
        EXPECT_EQ(s.FormCount(), before + 1);
        EXPECT_EQ(s.Forms().back(), f.get());
    }
    EXPECT_EQ(s.FormCount(), before);
    EXPECT_GT(s.PixelsPerInch(), 0);
    EXPECT_GT(s.Width(), 0);
    EXPECT_FALSE(s.WorkArea().Is_Empty());
}

TEST(Event_Boundary, ExceptionFromTimerIsCaughtLoggedAndShown) {
    // Its own hooks: another file's test may have set others before it.
    std::string logged, shown;
    Set_Error_Log_Hook([&](const std::string& m) { logged = m; });
    Set_Error_Display_Hook([&](const std::string& m) { shown = m; });
    Owned<Timer> t(Make<Timer>(nullptr));
    t->set_Interval(1);
    t->OnTimer = [](Component* sender) {
        static_cast<Timer*>(sender)->set_Enabled(false);
        throw std::runtime_error("timer failed");
    };
    EXPECT_TRUE(test::Process_Until([&] { return !logged.empty(); }));
    EXPECT_EQ(logged, "timer failed");
    EXPECT_EQ(shown, "timer failed");
    Set_Error_Log_Hook([](const std::string&) {});
    Set_Error_Display_Hook([](const std::string&) {});
}

// The icon written as an .ico file reads back the same size and is every window's icon.
TEST(Application_Icon, SavedAndLoadedAndTakenByWindows) {
    Application& app = *Application::Instance();
    Bitmap b(32, 32);
    b.Canvas_().brush.Color_ = color::blue;
    b.Canvas_().Fill_Rect(Rect{0, 0, 32, 32});
    Picture p;
    p.Assign_Bitmap(b);
    app.set_Icon(p);
    const std::string path = "/tmp/qzv_icon_" + std::to_string(::getpid()) + ".ico";
    ASSERT_TRUE(app.Save_Icon(path));
    app.set_Icon(Picture());
    EXPECT_FALSE(app.Load_Icon(path + ".missing"));
    EXPECT_TRUE(app.Icon().Empty());
    ASSERT_TRUE(app.Load_Icon(path));
    EXPECT_EQ(app.Icon().Format(), Image_Format::icon);
    EXPECT_EQ(app.Icon().Width(), 32);
    Owned<Form> f(Make<Form>(nullptr));
    EXPECT_FALSE(f->win_impl().widget->windowIcon().isNull());
    std::remove(path.c_str());
    app.set_Icon(Picture());
}

TEST(Application_Help, ContextGoesToTheProgramsHookOnly) {
    Application& app = *Application::Instance();
    EXPECT_FALSE(app.Help_Context(12));
    std::vector<int> asked;
    app.set_Help_Hook([&](int c) {
        asked.push_back(c);
        return true;
    });
    EXPECT_TRUE(app.Help_Context(12));
    EXPECT_EQ(asked, std::vector<int>{12});
    app.set_Help_Hook({});
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
