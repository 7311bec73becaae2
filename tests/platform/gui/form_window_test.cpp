// The form's window: resizes refused by CanResize, window commands refused by System_Command
// (the window put back), the program's own commands, maximising into the work area, and the
// window region, and the window a form stays above.
#include <gtest/gtest.h>

#include <QRegion>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/control_p.h"
#include "platform/gui/form.h"
#include "tests/platform/gui/gui_test_support.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

// Refuses a change of less than a tenth of the present size, and every restore.
class Guarded_Form : public Form {
public:
    using Form::Form;
    std::vector<unsigned> commands;
    bool CanResize(int& w, int& h) override {
        return std::abs(w - Width()) * 10 >= Width() || std::abs(h - Height()) * 10 >= Height();
    }
    bool System_Command(unsigned command) override {
        commands.push_back(command);
        return command != sys_command::restore;
    }
};

struct Window_Fixture : ::testing::Test {
    Owned<Guarded_Form> form{Make<Guarded_Form>(nullptr)};
    QWidget* window() { return form->win_impl().widget; }
    void SetUp() override {
        form->SetBounds(40, 40, 400, 300);
        form->Show();
    }
};

TEST_F(Window_Fixture, CanResizeRefusesASizeOfTheWindowSystem) {
    window()->resize(420, 310);
    test::Process_Until([&] { return window()->width() == 400; }, 500);
    EXPECT_EQ(form->Width(), 400);
    EXPECT_EQ(window()->size(), QSize(400, 300));
    window()->resize(480, 300);
    test::Process_Until([&] { return form->Width() == 480; }, 500);
    EXPECT_EQ(form->Width(), 480);
}

TEST_F(Window_Fixture, RefusedRestoreLeavesTheWindowMaximised) {
    form->set_WindowState(Window_State::maximized);
    test::Process_Until([&] { return form->WindowState() == Window_State::maximized; }, 500);
    EXPECT_EQ(form->BoundsRect(), Screen::Instance().WorkArea());
    EXPECT_TRUE(form->commands.empty());  // the program's own change asks nothing

    window()->setWindowState(Qt::WindowNoState);  // as the window system would
    Application::Instance()->Process_Messages();
    EXPECT_EQ(form->commands, std::vector<unsigned>{sys_command::restore});
    EXPECT_EQ(form->WindowState(), Window_State::maximized);

    form->Perform_System_Command(sys_command::restore);
    EXPECT_EQ(form->WindowState(), Window_State::maximized);
    form->Perform_System_Command(sys_command::calculator);
    form->Perform_System_Command(sys_command::minimize);
    EXPECT_EQ(form->commands.back(), sys_command::minimize);
    EXPECT_EQ(form->commands[form->commands.size() - 2], sys_command::calculator);
    EXPECT_EQ(form->WindowState(), Window_State::minimized);

    window()->close();
    EXPECT_EQ(form->commands.back(), sys_command::close);
    EXPECT_FALSE(form->Visible());
}

TEST_F(Window_Fixture, WindowRegionKeepsTheGivenRectanglesOfTheClientArea) {
    EXPECT_FALSE(form->Has_Window_Region());
    form->set_Window_Region({Rect{10, 10, 60, 40}});
    ASSERT_TRUE(form->Has_Window_Region());
    const Point o = form->Client_Origin();
    const QRegion mask = window()->mask();
    EXPECT_TRUE(mask.contains(QPoint(o.X + 20, o.Y + 20)));
    EXPECT_FALSE(mask.contains(QPoint(o.X + 200, o.Y + 150)));
    form->Clear_Window_Region();
    EXPECT_FALSE(form->Has_Window_Region());
}

TEST_F(Window_Fixture, StayOnTopDoesNotActivate) {
    Owned<Form> other(Make<Form>(nullptr));
    other->SetBounds(100, 100, 200, 150);
    other->Show();
    ASSERT_TRUE(test::Process_Until([&] { return other->Active(); }, 1000));
    form->set_StayOnTop(true);
    Application::Instance()->Process_Messages();
    EXPECT_TRUE(window()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(other->Active());
}

// Forms belong to the program's main window: shown, each is a dialog of it that the window
// system keeps above it; a modal form belongs to the window active when it opens. The main
// window itself, and a form shown while there is none, belong to nothing.
TEST(Form_Owner_Window, FormsStayAboveTheMainWindowAndBoxesAboveTheirForm) {
    Owned<Form> main_form{Make<Form>(nullptr)};
    Owned<Form> before{Make<Form>(nullptr)};
    Owned<Form> form{Make<Form>(nullptr)};
    Owned<Form> box{Make<Form>(nullptr)};
    auto window = [](Form& f) { return f.win_impl().widget->windowHandle(); };
    before->Show();
    EXPECT_EQ(window(*before)->transientParent(), nullptr) << "no main window yet";
    before->Hide();

    Application::Instance()->set_MainForm(main_form.get());
    main_form->Show();
    form->SetBounds(40, 40, 200, 100);
    form->Show();
    test::Process_Until([&] { return form->Active(); }, 500);
    EXPECT_EQ(window(*main_form)->transientParent(), nullptr);
    EXPECT_EQ(window(*form)->transientParent(), window(*main_form));
    EXPECT_EQ(form->win_impl().widget->windowType(), Qt::Dialog);

    QWindow* box_owner = nullptr;
    box->OnShow = [&](Component*) {
        Post_Call(box.get(), [&] {
            box_owner = window(*box)->transientParent();
            box->set_ModalResult(modal::ok);
        });
    };
    box->ShowModal();
    EXPECT_EQ(box_owner, window(*form)) << "a box stands over the form that asked";
    form->Hide();
    main_form->Hide();
    Application::Instance()->set_MainForm(nullptr);
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
