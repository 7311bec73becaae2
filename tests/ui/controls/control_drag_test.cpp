// Tests of dragging text between data controls: the UI session registry, and drags driven
// through the layer's mouse and drag events of the edit parts: a drop that validates, a drop
// refused by validation (the old text comes back), a drop on its own source, the source lists
// that accept or refuse, and drags that never start.
#include "ui/controls/control_drag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_settings.h"
#include "platform/gui/panel.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/ui_sessions.h"

namespace qzv {
namespace {

TEST(UI_Sessions, BlankIdAndSingleSessionModeAnswerTheMainSessionsEntry) {
    o_ui_session_list list;
    o_ui_session* blank = list.get_ui_session("");
    EXPECT_EQ(blank->session_id(), Default_Session_Id());
    EXPECT_EQ(list.get_ui_session(""), blank);
    EXPECT_EQ(list.get_ui_session("OTHER"), blank);  // one session serves the process
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(blank->f_drag_mode, dmoff);
    EXPECT_EQ(blank->f_start_drag_drop_point, (plat::Point{0, 0}));
    list.delete_ui_session("");
    EXPECT_EQ(list.count(), 0);
    list.get_ui_session("");  // freed with the list
}

TEST(UI_Sessions, DragStateOfTheProgramsList) {
    EXPECT_EQ(Set_Drag_Text("", "moved"), 0);
    EXPECT_EQ(Get_Drag_Text(""), "moved");
    EXPECT_EQ(Set_Drag_Point("", plat::Point{3, 4}), 0);
    EXPECT_EQ(Get_Drag_Point(""), (plat::Point{3, 4}));
    EXPECT_EQ(Begin_Drag_Mode(""), 0);
    EXPECT_TRUE(Is_Drag_Mode_On(""));
    EXPECT_EQ(End_Drag_Mode(""), 0);
    EXPECT_FALSE(Is_Drag_Mode_On(""));
    EXPECT_EQ(Get_UI_Session(""), UI_Session_List().get_ui_session(Default_Session_Id()));
}

// A data control with a plain edit part whose validation refuses the text "BAD" and is counted.
class Drag_Control : public test::Test_Control {
protected:
    using Test_Control::Test_Control;

public:
    void Create() override {
        Test_Control::Create();
        f_edit_ctrl = plat::Make<plat::Panel>(this);
        f_edit_ctrl->set_Parent(this);
        f_edit_ctrl->SetBounds(0, 0, 100, 20);
    }
    T_Logic DoValidate() override {
        ++validations;
        return Bool_To_Logic(AsText() != "BAD");
    }
    int validations = 0;
};

struct Control_Drag : test::Control_Fixture<> {
    std::vector<std::string> log;

    Drag_Control* control(const std::string& id, const std::string& text, int top) {
        auto* c = add<Drag_Control>(10, top, 100, 20);
        c->set_ID(id);
        c->set_AsText(text);
        c->set_drag_before_event([this](plat::Component*, plat::Component*, int& err) {
            log.push_back("before " + std::to_string(err));
        });
        c->set_drag_after_event(
            [this](plat::Component*, plat::Component*) { log.push_back("after"); });
        c->on_activate_form();  // binds the edit part's events, as the form does
        return c;
    }
    // The source's edit part pressed on with the button: the layer's mouse event.
    static void press(Drag_Control* source, plat::Mouse_Button button = plat::Mouse_Button::left) {
        source->edit_ctrl()->MouseDown(button, 0, 2, 2);
    }
    static bool drag_over(Drag_Control* target, Drag_Control* source) {
        bool accept = false;
        target->edit_ctrl()->DragOver(source->edit_ctrl(), 2, 2, plat::Drag_State::enter, accept);
        return accept;
    }
    static void drop(Drag_Control* target, Drag_Control* source) {
        target->edit_ctrl()->DragDrop(source->edit_ctrl(), 2, 2);
        source->edit_ctrl()->End_Drag(false);
    }
    void TearDown() override { End_Drag_Mode(""); }
};

TEST_F(Control_Drag, DropTakesTheTextAndAValidationRefusalPutsTheOldTextBack) {
    Drag_Control* source = control("SOURCE", "moved", 10);
    Drag_Control* target = control("TARGET", "old", 40);
    source->set_drag_begin_accept(Logic_True);
    target->set_drag_over_accept(Logic_True);
    target->drag_from_ctrls().add("source");

    press(source);
    EXPECT_TRUE(source->edit_ctrl()->Dragging());
    EXPECT_TRUE(Is_Drag_Mode_On(source->session_id()));
    EXPECT_EQ(Get_Drag_Text(source->session_id()), "moved");
    EXPECT_TRUE(drag_over(target, source));
    drop(target, source);
    EXPECT_EQ(target->AsText(), "moved");
    EXPECT_EQ(target->validations, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"before 0", "after"}));
    EXPECT_FALSE(Is_Drag_Mode_On(target->session_id()));

    log.clear();
    source->set_AsText("BAD");
    press(source);
    drop(target, source);
    EXPECT_EQ(target->AsText(), "moved");  // the old text is back
    EXPECT_EQ(target->validations, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"before 0"}));
    EXPECT_FALSE(Is_Drag_Mode_On(target->session_id()));
}

TEST_F(Control_Drag, DropOnItsOwnSourceOnlyEndsTheDragMode) {
    Drag_Control* self = control("SELF", "kept", 10);
    self->set_drag_begin_accept(Logic_True);
    self->set_drag_over_accept(Logic_True);
    self->drag_from_ctrls().add("SELF");
    press(self);
    Set_Drag_Text(self->session_id(), "other");
    drop(self, self);
    EXPECT_EQ(self->AsText(), "kept");
    EXPECT_EQ(self->validations, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(Is_Drag_Mode_On(self->session_id()));
}

TEST_F(Control_Drag, SourceListsDecideWhatIsAccepted) {
    Drag_Control* source = control("SOURCE", "moved", 10);
    Drag_Control* named = control("NAMED", "", 40);  // accepts by the source's component name
    Drag_Control* empty_list = control("EMPTY_LIST", "", 70);
    Drag_Control* other_list = control("OTHER_LIST", "", 100);
    Drag_Control* not_taking = control("NOT_TAKING", "", 130);
    source->set_Name("SOURCE_NAME");
    for (Drag_Control* c : {named, empty_list, other_list}) c->set_drag_over_accept(Logic_True);
    named->drag_from_ctrls().add("X");
    named->drag_from_ctrls().add(" source_name ");
    other_list->drag_from_ctrls().add("NAMED");

    EXPECT_TRUE(drag_over(named, source));
    EXPECT_FALSE(drag_over(empty_list, source));
    EXPECT_FALSE(drag_over(other_list, source));
    EXPECT_TRUE(Is_Drag_Source(source->edit_ctrl(), "source"));
    EXPECT_FALSE(Is_Drag_Source(form.get(), "SOURCE"));  // a part of no data control
    // Without drag_over_accept the answer stays as the layer gives it, and a drop does nothing.
    EXPECT_TRUE(drag_over(not_taking, source));
    Begin_Drag_Mode(not_taking->session_id());
    not_taking->edit_ctrl()->DragDrop(source->edit_ctrl(), 0, 0);
    EXPECT_EQ(not_taking->validations, 0);
    EXPECT_TRUE(Is_Drag_Mode_On(not_taking->session_id()));
}

TEST_F(Control_Drag, DragsThatDoNotStart) {
    Drag_Control* source = control("SOURCE", "moved", 10);
    Drag_Control* target = control("TARGET", "old", 40);
    target->set_drag_over_accept(Logic_True);
    target->drag_from_ctrls().add("SOURCE");

    press(source);  // drag_begin_accept is '0' by default
    EXPECT_FALSE(source->edit_ctrl()->Dragging());
    EXPECT_FALSE(Is_Drag_Mode_On(source->session_id()));
    source->set_drag_begin_accept(Logic_True);
    press(source, plat::Mouse_Button::right);
    EXPECT_FALSE(Is_Drag_Mode_On(source->session_id()));

    // A drop while no drag of a control is under way changes nothing.
    drop(target, source);
    EXPECT_EQ(target->AsText(), "old");
    EXPECT_EQ(target->validations, 0);
}

}  // namespace
}  // namespace qzv
