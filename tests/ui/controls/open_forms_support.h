// Test support for the open forms, forms by id and docking: a main window that records the
// button states it is given, a plain pre-form that can refuse to close and can be a report
// output form, and a fixture that makes the main window the program's main form and frees every
// form a test made that is still there at the end.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/application.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/open_forms.h"
#include "ui/controls/pre_form.h"

namespace qzv::test {

class Test_Main_Window : public o_preForm {
protected:
    using o_preForm::o_preForm;

public:
    void Set_Button_Status(std::string_view button_id, T_Logic on) override {
        buttons[std::string(button_id)] = on;
    }
    // The three open-forms buttons as "combo prev next", each '1' or '0' ('-' when never set).
    std::string open_forms_buttons() const {
        std::string states;
        for (const char* id :
             {"SYS_BTN_COMBO_OPEN_FORMS", "SYS_BTN_PREV_FORM", "SYS_BTN_NEXT_FORM"}) {
            auto it = buttons.find(id);
            states += it == buttons.end() ? '-' : it->second;
        }
        return states;
    }
    std::map<std::string, T_Logic> buttons;
};

class Test_Open_Form : public o_preForm {
protected:
    using o_preForm::o_preForm;

public:
    void Create() override {
        o_preForm::Create();
        // The form's own close query, run first by the pre-form's.
        F_Saved_Close_Query = [this](plat::Component*, bool& can_close) {
            can_close = !refuse_close;
        };
    }
    void make_report_form() { set_Form_Type(ftRO_Form); }
    bool refuse_close = false;
};

struct Open_Forms_Fixture : ::testing::Test {
    void SetUp() override {
        main_window = plat::Make<Test_Main_Window>(nullptr);
        main_window->set_Name("MAIN_WINDOW");
        plat::Application::Instance()->set_MainForm(main_window);
    }
    void TearDown() override {
        for (auto& [form, alive] : made_)
            if (!alive.expired()) form->Free();
        made_.clear();
        plat::Application::Instance()->set_MainForm(nullptr);
        main_window->Free();
        EXPECT_TRUE(Open_Forms().empty());
        EXPECT_EQ(Get_Current_Open_Form(), nullptr);
    }

    // A form made by the test, freed at the end unless it went before.
    template <class T = Test_Open_Form>
    T* make(const std::string& name) {
        T* form = plat::Make<T>(nullptr);
        form->set_Name(name);
        form->Title().Assign("ع " + name, name);
        keep(form);
        return form;
    }
    void keep(plat::Form* form) { made_.emplace_back(form, form->Alive_Token()); }
    // A form shown as an open form of the main window.
    Test_Open_Form* open(const std::string& name) {
        Test_Open_Form* form = make(name);
        form->Show_Form_Mode(Logic_False, Logic_True);
        return form;
    }
    // The names of the open forms, the current one in brackets.
    static std::string list_text() {
        std::string text;
        for (U_Abs_form* form : Open_Forms()) {
            if (!text.empty()) text += " ";
            text += form == Get_Current_Open_Form() ? "[" + form->Name() + "]" : form->Name();
        }
        return text;
    }

    Test_Main_Window* main_window = nullptr;

private:
    std::vector<std::pair<plat::Form*, std::weak_ptr<const int>>> made_;
};

}  // namespace qzv::test
