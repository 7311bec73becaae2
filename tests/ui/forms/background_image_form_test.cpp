// Tests of the background image chooser: opened by an administrator from a form's
// "BACKGROUND_IMAGE" entry, a BMP file stored unchanged as the company's ".jpg" picture and shown
// by the form; the user's picture winning over the company's and deleted by Clear then OK; a
// normal user without FOR_ALL, whose OK without a file keeps his picture.
#include "ui/forms/background_image_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/users_groups.h"
#include "platform/gui/dialogs.h"
#include "shell/desktop/popup_menus.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/controls/picture_session_fixture.h"
#include "ui/controls/background_bitmaps.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/image_control.h"

namespace qzv {
namespace {

using test::Sample;

class Background_Chooser : public test::Picture_Session {
protected:
    void SetUp() override {
        Picture_Session::SetUp();
        bmp_file = (work / "pick.bmp").string();
        test::Write_File(bmp_file, test::Sample_Bytes(Sample::bmp));
        user_file = Get_User_Background_File_Name("P1", "BG_FORM");
        comp_file = Get_Comp_Background_File_Name("P1", "BG_FORM");
    }
    void TearDown() override {
        plat::Set_Dialog_Hook({});
        Current_User().F_Local_User_Type = utNORMAL_USER;
        Picture_Session::TearDown();
    }
    // The open dialog answers with the file.
    static void pick(const std::string& file) {
        plat::Set_Dialog_Hook([file](plat::Common_Dialog& dialog, plat::Dialog_Step) {
            static_cast<plat::Open_Dialog&>(dialog).FileName = file;
            return true;
        });
    }
    // Runs the chooser for BG_FORM with the steps given; answers its result.
    int choose(const std::function<void(TO_background_Image_Form&)>& steps) {
        test::Modal_Watch<TO_background_Image_Form> watch(steps);
        const int result = Choose_Background_Image("P1", "BG_FORM", LATIN);
        EXPECT_TRUE(watch.Seen());
        return result;
    }

    std::string bmp_file, user_file, comp_file;
};

TEST_F(Background_Chooser, AnAdministratorSavesTheCompanysPictureFromTheFormsEntry) {
    Current_User().F_Local_User_Type = utADMIN_USER;
    plat::Owned<O_Form> form(plat::Make<O_Form>(nullptr));
    form->set_Name("BG_FORM");
    form->set_session_id("P1");
    form->SetBounds(0, 0, 60, 40);
    form->Build_Popup_Menu();
    o_popup_menu_item* item = form->APopupMenu()->Get_Menu_By_Name("BACKGROUND_IMAGE");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->lcaption(), "Background Image");
    EXPECT_EQ(item->acaption(), "صورة الخلفية");

    pick(bmp_file);
    bool for_all_shown = false;
    int picture_width = 0;
    test::Modal_Watch<TO_background_Image_Form> watch([&](TO_background_Image_Form& f) {
        for_all_shown = f.FOR_ALL->Visible();
        f.Load_Btn->Click();
        picture_width = f.FORM_IMAGE->Picture().Width();
        f.FOR_ALL->set_AsLogic(Logic_True);
        f.OK_Btn->Click();
    });
    item->Click();
    ASSERT_TRUE(watch.Seen());
    EXPECT_TRUE(for_all_shown);
    EXPECT_EQ(picture_width, 20);
    // Stored byte for byte under the company's ".jpg" name; the user has none.
    EXPECT_EQ(test::Read_File(comp_file), test::Read_File(bmp_file));
    EXPECT_FALSE(test::fs::exists(user_file));
    // The form shows it at once.
    EXPECT_EQ(form->BackGround_Bitmap().Width(), 20);
}

TEST_F(Background_Chooser, TheUsersPictureWinsAndClearThenOkDeletesIt) {
    Current_User().F_Local_User_Type = utADMIN_USER;
    test::Write_File(comp_file, test::Sample_Bytes(Sample::jpeg));
    test::Write_File(user_file, test::Sample_Bytes(Sample::png));
    T_Logic for_all = Logic_True;
    int width = 0;
    const int result = choose([&](TO_background_Image_Form& f) {
        for_all = f.FOR_ALL->AsLogic();
        width = f.FORM_IMAGE->Picture().Width();
        f.Clear_Btn->Click();
        f.OK_Btn->Click();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(for_all, Logic_False);
    EXPECT_EQ(width, 20);
    EXPECT_FALSE(test::fs::exists(user_file));
    EXPECT_TRUE(test::fs::exists(comp_file));

    // Only the company's picture left: FOR_ALL ticked.
    choose([&](TO_background_Image_Form& f) {
        for_all = f.FOR_ALL->AsLogic();
        f.Close();
    });
    EXPECT_EQ(for_all, Logic_True);
}

TEST_F(Background_Chooser, ANormalUserSavesHisOwnAndOkWithoutAFileKeepsIt) {
    test::Write_File(user_file, test::Sample_Bytes(Sample::png));
    const std::string kept = test::Read_File(user_file);
    bool for_all_shown = true;
    const int result = choose([&](TO_background_Image_Form& f) {
        for_all_shown = f.FOR_ALL->Visible();
        f.OK_Btn->Click();
    });
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(for_all_shown);
    EXPECT_EQ(test::Read_File(user_file), kept);

    // With only the company's picture FOR_ALL starts ticked, yet he saves his own.
    test::fs::remove(user_file);
    test::Write_File(comp_file, test::Sample_Bytes(Sample::jpeg));
    const std::string company = test::Read_File(comp_file);
    pick(bmp_file);
    T_Logic for_all = Logic_False;
    EXPECT_EQ(choose([&](TO_background_Image_Form& f) {
                  for_all = f.FOR_ALL->AsLogic();
                  f.Load_Btn->Click();
                  f.OK_Btn->Click();
              }),
              0);
    EXPECT_EQ(for_all, Logic_True);
    EXPECT_EQ(test::Read_File(user_file), test::Read_File(bmp_file));
    EXPECT_EQ(test::Read_File(comp_file), company);
}

}  // namespace
}  // namespace qzv
