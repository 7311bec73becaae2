// Tests of forms docked on tabs of the main page control: a new tab per form with the form cut
// and centred on it, the tab caption in the form's language (with the report mark), the tab
// brought forward when the form shows, and the tab gone when a releasing form closes.
#include "ui/controls/form_tabs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/system_params.h"
#include "tests/ui/controls/open_forms_support.h"
#include "ui/controls/page_control.h"

namespace qzv {
namespace {

class Form_Tabs_Test : public test::Open_Forms_Fixture {
protected:
    void SetUp() override {
        Open_Forms_Fixture::SetUp();
        kept_param_ = Main_Sys_Params().assign_form2tab();
        Main_Sys_Params().set_assign_form2tab(Logic_True);
        pages = plat::Make<O_PageControl>(main_window);
        pages->set_Parent(main_window);
        pages->SetBounds(0, 0, 600, 400);
        // The first tab holds the main window's own panels.
        main_sheet = plat::Make<plat::Tab_Sheet>(pages);
        main_sheet->set_PageControl(pages);
        set_Main_Page_Control(pages);
    }
    void TearDown() override {
        set_Main_Page_Control(nullptr);
        Main_Sys_Params().set_assign_form2tab(kept_param_);
        Open_Forms_Fixture::TearDown();
    }
    // A form of the given size docked on a new tab.
    test::Test_Open_Form* docked(const std::string& name, int width, int height) {
        test::Test_Open_Form* form = make(name);
        form->SetBounds(0, 0, width, height);
        form->Assign_Form2Tab();
        return form;
    }

    O_PageControl* pages = nullptr;
    plat::Tab_Sheet* main_sheet = nullptr;

private:
    T_Logic kept_param_ = Logic_False;
};

TEST_F(Form_Tabs_Test, EachFormGetsANewTabAndIsCutAndCentredOnIt) {
    // Sizes beyond the sheet (-1 for 50 more than the sheet) are cut to it.
    struct Case {
        int width, height;
    };
    const Case cases[] = {{-1, -1}, {101, 51}, {-1, 20}};
    int tab = 1;
    for (const Case& c : cases) {
        const int width = c.width < 0 ? main_sheet->ClientWidth() + 50 : c.width;
        const int height = c.height < 0 ? main_sheet->ClientHeight() + 50 : c.height;
        test::Test_Open_Form* form = docked("F" + std::to_string(tab), width, height);
        ++tab;
        auto* sheet = dynamic_cast<plat::Tab_Sheet*>(form->Parent());
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->PageControl(), pages);
        EXPECT_EQ(form->Tag(), tab);
        EXPECT_EQ(pages->PageCount(), tab);
        EXPECT_EQ(pages->ActivePage(), sheet);
        EXPECT_EQ(form->Get_Tab_Sheet(), sheet);
        const int cut_width = std::min(width, sheet->ClientWidth());
        const int cut_height = std::min(height, sheet->ClientHeight());
        EXPECT_EQ(form->BoundsRect(), plat::Bounds_Rect((sheet->ClientWidth() - cut_width) / 2,
                                                        (sheet->ClientHeight() - cut_height) / 2,
                                                        cut_width, cut_height))
            << width << " x " << height;
    }
    // Docked already, a form keeps its tab.
    auto* first = static_cast<test::Test_Open_Form*>(pages->Pages(1)->Controls().front());
    first->Assign_Form2Tab();
    EXPECT_EQ(pages->PageCount(), 4);
    EXPECT_EQ(pages->ActivePage(), pages->Pages(1));
}

TEST_F(Form_Tabs_Test, TheTabShowsTheTitleInTheFormsLanguage) {
    struct Case {
        bool report;
        T_Language language;
        const char* caption;
    };
    const Case cases[] = {
        {false, LATIN, "Sales"},
        {false, ARABIC, "ع Sales"},
        {true, LATIN, "Sales - report"},
        {true, ARABIC, "ع Sales - تقرير"},
    };
    for (const Case& c : cases) {
        test::Test_Open_Form* form = make("Sales");
        if (c.report) form->make_report_form();
        form->Set_Lang(c.language);
        form->Assign_Form2Tab();
        form->Show_Form_Mode(Logic_False, Logic_True);
        EXPECT_EQ(form->Get_Tab_Sheet()->Caption(), c.caption);
        // The main page control keeps the caption in its list of the language it shows.
        EXPECT_EQ(pages->Get_Captions(form->Get_Tab_Sheet()->PageIndex(), pages->Language()),
                  c.caption);
        form->Free();
    }
}

TEST_F(Form_Tabs_Test, ShowingADockedFormBringsItsTabForwardAndClosingRemovesIt) {
    test::Test_Open_Form* a = docked("A", 100, 100);
    test::Test_Open_Form* b = docked("B", 100, 100);
    test::Test_Open_Form* c = docked("C", 100, 100);
    plat::Tab_Sheet* a_sheet = a->Get_Tab_Sheet();
    pages->set_ActivePage(main_sheet);
    a->Show_Form_Mode(Logic_False, Logic_True);
    EXPECT_EQ(pages->ActivePage(), a_sheet);

    // A releasing form takes its tab; the last tab becomes the active page.
    auto a_alive = a->Alive_Token();
    auto sheet_alive = a_sheet->Alive_Token();
    a->Close();
    EXPECT_TRUE(sheet_alive.expired());
    EXPECT_EQ(pages->PageCount(), 3);
    EXPECT_EQ(pages->ActivePage(), c->Get_Tab_Sheet());
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_TRUE(test::Pump_Until([&] { return a_alive.expired(); }));

    // A form that only hides keeps its tab; closing all frees it and takes its tab.
    b->set_release_On_Close(false);
    b->Show_Form_Mode(Logic_False, Logic_True);
    b->Close();
    EXPECT_NE(b->Get_Tab_Sheet(), nullptr);
    b->Show_Form_Mode(Logic_False, Logic_True);
    c->Show_Form_Mode(Logic_False, Logic_True);
    EXPECT_EQ(Close_All_Open_Forms(), 0);
    EXPECT_EQ(pages->PageCount(), 1);
    EXPECT_EQ(pages->ActivePage(), main_sheet);
}

TEST_F(Form_Tabs_Test, NothingIsDockedWhileDockingIsOff) {
    struct Case {
        const char* name;
        T_Logic param;
        bool main_pages;
    };
    const Case cases[] = {{"parameter off", Logic_False, true},
                          {"no main pages", Logic_True, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Main_Sys_Params().set_assign_form2tab(c.param);
        set_Main_Page_Control(c.main_pages ? pages : nullptr);
        test::Test_Open_Form* form = make("Plain");
        form->Assign_Form2Tab();
        EXPECT_EQ(form->Parent(), nullptr);
        EXPECT_EQ(pages->PageCount(), 1);
        // A form placed on a page by hand keeps the page's caption and the page when it goes.
        form->set_Parent(main_sheet);
        main_sheet->set_Caption("Main");
        form->Show_Form_Mode(Logic_False, Logic_True);
        EXPECT_EQ(main_sheet->Caption(), "Main");
        form->Close();
        EXPECT_EQ(pages->PageCount(), 1);
        EXPECT_TRUE(test::Pump_Until([&] { return main_sheet->ControlCount() == 0; }));
    }
}

TEST_F(Form_Tabs_Test, TheMainPageControlIsForgottenWhenItGoes) {
    EXPECT_EQ(Main_Page_Control(), pages);
    pages->Free();
    EXPECT_EQ(Main_Page_Control(), nullptr);
    test::Test_Open_Form* form = make("After");
    form->Assign_Form2Tab();
    EXPECT_EQ(form->Parent(), nullptr);
}

}  // namespace
}  // namespace qzv
