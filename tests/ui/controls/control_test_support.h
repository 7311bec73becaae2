// Test support for the root control chain: a plain data control that opens its protected fields
// to the tests, a stand-in root form that holds form data, and a form fixture to place controls
// on.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/gui/form.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_data.h"

namespace qzv::test {

// A data control as the concrete controls are: it may take a kind, a bound dictionary and a
// mode set directly, and it counts its defaults.
class Test_Control : public O_Basic_Control {
protected:
    using O_Basic_Control::O_Basic_Control;

public:
    void Init_Control_Type() override { F_Control_Type = kind; }
    void Apply_Defaults() override {
        ++defaults_applied;
        O_Basic_Control::Apply_Defaults();
    }
    void bind(O_Dict* dict) { F_Dict = dict; }
    void set_mode(T_Control_Mode mode) { F_Mode = mode; }
    void drop_language() { F_Lang.reset(); }

    T_Control_Type kind = IS_EDIT;
    int defaults_applied = 0;
};

// A test control that counts its validations.
class Counted_Test_Control : public Test_Control {
protected:
    using Test_Control::Test_Control;

public:
    T_Logic DoValidate() override {
        ++validations;
        return Test_Control::DoValidate();
    }
    int validations = 0;
};

// A root form: a layer form that holds form data of a given kind.
class Test_Root_Form : public plat::Form, public Form_Data_Owner {
protected:
    explicit Test_Root_Form(plat::Component* owner, T_Form_Type type = ftPre_Form)
        : plat::Form(owner) {
        data_.Form_Type = type;
    }

public:
    o_form_data& form_data() override { return data_; }
    std::string Module_Id() override { return data_.Module_Id(); }
    std::string Owner_Module_Id() override { return data_.owner_module_id; }

private:
    o_form_data data_;
};

// A form of its own for each test, with controls placed on it through the layer.
template <class Form_Kind = plat::Form>
struct Control_Fixture : ::testing::Test {
    plat::Owned<Form_Kind> form{plat::Make<Form_Kind>(nullptr)};

    template <class T, class... Args>
    T* place(plat::WinControl* parent, int l, int t, int w, int h, Args&&... args) {
        T* c = plat::Make<T>(form.get(), std::forward<Args>(args)...);
        c->set_Parent(parent);
        c->SetBounds(l, t, w, h);
        return c;
    }
    // Placed on the form itself.
    template <class T = Test_Control, class... Args>
    T* add(int l = 10, int t = 10, int w = 300, int h = 24, Args&&... args) {
        return place<T>(form.get(), l, t, w, h, std::forward<Args>(args)...);
    }
    void show(int w = 400, int h = 300) {
        form->SetBounds(0, 0, w, h);
        form->Show();
        Pump_Until([&] { return form->Active(); }, 500);
    }
};

}  // namespace qzv::test
