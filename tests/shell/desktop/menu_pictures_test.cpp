// Tests of the menu pictures on the offscreen desktop: the pictures of a menu loaded at 24 x 24
// from the company's folder and saved back, ids that could leave the folder giving no file, the
// picture chooser (the kind from the file's own extension, the format from the bytes, the icon
// chooser, OK only after a picture) and the menu pictures form (rows, counter colours, the
// answers of a save, the rows dropping their entries on closing).
#include "shell/desktop/menu_pictures.h"

#include <gtest/gtest.h>

#include <string>

#include "data/startup.h"
#include "platform/gui/dialogs.h"
#include "shell/desktop/choose_image_form.h"
#include "shell/desktop/menu_images_form.h"
#include "shell/desktop/run_main_menus.h"
#include "tests/shell/desktop/menu_entry_support.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/controls/picture_session_fixture.h"
#include "ui/controls/buttons.h"
#include "ui/controls/image_control.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"
#include "ui/grids/image_column.h"

namespace qzv {
namespace {

using test::Sample;

class Menu_Pictures : public test::Picture_Session {
protected:
    void SetUp() override {
        Picture_Session::SetUp();
        Set_Message_Presenter(&shown);
    }
    void TearDown() override {
        plat::Set_Dialog_Hook({});
        Set_Message_Presenter(nullptr);
        Picture_Session::TearDown();
    }

    static std::string sid() { return "P1"; }
    O_Menu_Item* add(std::string_view id, std::string_view father) {
        return test::Add_Menu_Entry(*menu, id, father);
    }
    test::fs::path menu_folder() const { return work / "IMAGES" / "MENU" / "01"; }
    // A file of the sample picture in the working folder.
    std::string sample_file(const std::string& name, Sample kind) {
        const test::fs::path file = work / name;
        test::Write_File(file, test::Sample_Bytes(kind));
        return file.string();
    }
    // The dialogs answer with the file.
    void dialogs_choose(const std::string& file) {
        plat::Set_Dialog_Hook([file](plat::Common_Dialog& dialog, plat::Dialog_Step) {
            static_cast<plat::Open_Dialog&>(dialog).FileName = file;
            return true;
        });
    }
    static plat::Color pixel(plat::Bitmap& bitmap, int x, int y) {
        return bitmap.Canvas_().Pixel(x, y);
    }

    Startup startup_;
    plat::Owned<o_main_menu> menu{plat::Make<o_main_menu>(nullptr)};
    test::Recorded_Messages shown;
};

TEST_F(Menu_Pictures, LoadedAt24AndSavedAndReloaded) {
    O_Menu_Item* top = add("SALES", "");
    O_Menu_Item* son = add("SALES_INV", "SALES");
    O_Menu_Item* bare = add("STOCK", "");
    O_Menu_Item* cut = add("STOCK_CUT", "STOCK");
    // Any case of the file name, any picture format found from the bytes; a cut file is no
    // picture.
    test::Write_File(menu_folder() / "sales.PNG", test::Sample_Bytes(Sample::png));
    test::Write_File(menu_folder() / "SALES_INV.png", test::Sample_Bytes(Sample::gif));
    test::Write_File(menu_folder() / "STOCK_CUT.png",
                     test::Sample_Bytes(Sample::png).substr(0, 40));

    EXPECT_EQ(Load_Menu_Pictures(sid(), *menu), 0);
    plat::Bitmap picture = top->Picture();
    ASSERT_EQ(picture.Width(), Menu_Picture_Size);
    ASSERT_EQ(picture.Height(), Menu_Picture_Size);
    EXPECT_EQ(pixel(picture, 2, 12), plat::color::red);
    EXPECT_EQ(pixel(picture, 21, 12), plat::color::blue);
    plat::Bitmap gif = son->Picture();
    EXPECT_EQ(gif.Width(), Menu_Picture_Size);
    EXPECT_EQ(pixel(gif, 12, 12), plat::color::red);
    EXPECT_TRUE(bare->Picture().Empty());
    EXPECT_TRUE(cut->Picture().Empty());
    EXPECT_EQ(Load_Menu_Item_Picture(sid(), *bare), -1179);
    EXPECT_EQ(Load_Menu_Item_Picture(sid(), *top), 0);

    // Saved as the entry's PNG file (folder made), then read back into another entry.
    bare->set_Picture(top->Picture());
    EXPECT_EQ(Save_Menu_Item_Picture(sid(), *bare), 0);
    EXPECT_EQ(plat::Detect_Image_Format(test::Read_File(menu_folder() / "STOCK.png")),
              plat::Image_Format::png);
    bare->set_Picture(plat::Bitmap());
    EXPECT_EQ(Load_Menu_Item_Picture(sid(), *bare), 0);
    plat::Bitmap again = bare->Picture();
    EXPECT_EQ(pixel(again, 2, 12), plat::color::red);
    EXPECT_EQ(pixel(again, 21, 12), plat::color::blue);
}

TEST_F(Menu_Pictures, IdsThatCouldLeaveTheFolderGiveNoFile) {
    EXPECT_EQ(Menu_Picture_File_Name(sid(), "SALES"), (menu_folder() / "SALES.png").string());
    for (const char* id : {"../SALES", "..", "A/B", "A\\B", "A.B", "", " "}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Menu_Picture_File_Name(sid(), id), "");
    }
    // A file one folder up is not read through an id that climbs to it.
    test::Write_File(work / "IMAGES" / "MENU" / "UP.png", test::Sample_Bytes(Sample::png));
    O_Menu_Item* climbing = menu->Create_Menu_Item();
    climbing->set_Id("../UP");
    EXPECT_EQ(Load_Menu_Item_Picture(sid(), *climbing), -1179);
    climbing->set_Picture(test::Two_Colour_Bitmap());
    EXPECT_EQ(Save_Menu_Item_Picture(sid(), *climbing), -1108);

    session->Comp_Id = "../01";
    EXPECT_EQ(Menu_Picture_File_Name(sid(), "SALES"), "");
}

TEST_F(Menu_Pictures, ChooserTakesTheKindOfTheFilesOwnNameAndTheFormatOfItsBytes) {
    struct Case {
        const char* name;
        Sample bytes;
        bool icons_only;
        bool loaded;
    };
    const Case cases[] = {
        {"old.files/pic.png", Sample::png, false, true},  // a dot in the folder name
        {"pic.JPG", Sample::jpeg, false, true},
        {"anim.gif", Sample::gif, false, true},
        {"pic.bmp", Sample::bmp, false, true},
        {"app.ico", Sample::ico, false, true},
        {"notes.txt", Sample::png, false, false},  // no picture kind
        {"noext", Sample::png, false, false},
        {"fake.png", Sample::jpeg, true, false},  // not an icon by name
        {"pic.bmp", Sample::bmp, true, false},
        {"app.ico", Sample::ico, true, true},
        {"fake.ico", Sample::png, true, false},  // named an icon, holding a PNG
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::Owned<To_choose_image_Form> form{plat::Make<To_choose_image_Form>(nullptr)};
        form->set_release_On_Close(false);
        form->set_session_id(sid());
        form->Start_Form(form.get());
        form->set_Language(LATIN);
        form->f_images_set = c.icons_only ? t_stream_Type_set{stico}
                                          : t_stream_Type_set{stico, stBmp, stGif, stjpg, stPng};
        dialogs_choose(sample_file(c.name, c.bytes));
        form->FULL_FILE_NAMEUser_Button_Click(nullptr);
        EXPECT_EQ(form->F_data_ok, Bool_To_Logic(c.loaded));
        EXPECT_EQ(form->OK_Btn()->Enabled(), c.loaded);
        EXPECT_EQ(form->ICON_IMAGE()->Picture().Empty(), !c.loaded);
        EXPECT_EQ(shown.last_holds("Wrong file type"), !c.loaded);
    }
}

TEST_F(Menu_Pictures, ChooserAnswersAfterOkOnlyWithAPicture) {
    const std::string file = sample_file("pic.png", Sample::png);
    plat::Bitmap bitmap(5, 5);
    // Cancelled: the bitmap untouched.
    {
        test::Modal_Watch<To_choose_image_Form> watch([](To_choose_image_Form& form) {
            form.OK_BtnClick(nullptr);
            EXPECT_TRUE(form.In_Modal());
            form.set_ModalResult(plat::modal::cancel);
        });
        EXPECT_EQ(Choose_Bitmap_Image(sid(), LATIN, bitmap), -1179);
        EXPECT_TRUE(watch.Seen());
        EXPECT_EQ(bitmap.Width(), 5);
    }
    // OK refused before a picture, then a picture loaded and OK closing.
    {
        dialogs_choose(file);
        test::Modal_Watch<To_choose_image_Form> watch([](To_choose_image_Form& form) {
            EXPECT_EQ(form.ICON_IMAGE()->Picture().Width(), 5);  // the caller's picture
            form.OK_BtnClick(nullptr);
            EXPECT_EQ(form.ModalResult(), 0);
            form.FULL_FILE_NAMEUser_Button_Click(nullptr);
            form.OK_BtnClick(nullptr);
        });
        EXPECT_EQ(Choose_Bitmap_Image(sid(), LATIN, bitmap), 0);
        EXPECT_TRUE(watch.Seen());
        EXPECT_EQ(bitmap.Width(), 20);
        EXPECT_EQ(pixel(bitmap, 2, 5), plat::color::red);
    }
    // Clear after a picture keeps OK: the empty picture is handed back.
    {
        test::Modal_Watch<To_choose_image_Form> watch([](To_choose_image_Form& form) {
            form.FULL_FILE_NAMEUser_Button_Click(nullptr);
            form.Clear_BtnClick(nullptr);
            EXPECT_TRUE(form.OK_Btn()->Enabled());
            form.OK_BtnClick(nullptr);
        });
        EXPECT_EQ(Choose_Bitmap_Image(sid(), LATIN, bitmap), 0);
        EXPECT_TRUE(bitmap.Empty());
    }
    // The icon chooser hands back an icon.
    {
        dialogs_choose(sample_file("app.ico", Sample::ico));
        test::Modal_Watch<To_choose_image_Form> watch([](To_choose_image_Form& form) {
            form.FULL_FILE_NAMEUser_Button_Click(nullptr);
            form.OK_BtnClick(nullptr);
        });
        plat::Picture icon;
        EXPECT_EQ(Choose_Icon_Image(sid(), LATIN, icon), 0);
        EXPECT_EQ(icon.Format(), plat::Image_Format::icon);
        EXPECT_EQ(icon.Width(), 20);
    }
}

class Menu_Images_Form : public Menu_Pictures {
protected:
    void SetUp() override {
        Menu_Pictures::SetUp();
        add("SALES", "");
        add("SALES_INV", "SALES");
        add("SALES_INV_X", "SALES_INV");
        add("STOCK", "");
        form->set_release_On_Close(false);
        form->set_session_id(sid());
        form->set_Language(LATIN);
        form->Start_Form(form.get());
        form->load_main_menu(*menu);
    }
    O_Custom_Grid& grid() { return *form->Images_Grid(); }
    plat::Color counter_color(int row) {
        return grid().get_column_by_id("IS_COUNTER")->Get_Cell_Info(row)->FColor;
    }
    // The row's picture chosen through the chooser.
    void choose_picture(int row) {
        dialogs_choose(sample_file("pic.png", Sample::png));
        test::Modal_Watch<To_choose_image_Form> watch([](To_choose_image_Form& form) {
            form.FULL_FILE_NAMEUser_Button_Click(nullptr);
            form.OK_BtnClick(nullptr);
        });
        form->Image_BtnClick(row);
        EXPECT_TRUE(watch.Seen());
    }

    plat::Owned<TO_menu_images_form> form{plat::Make<TO_menu_images_form>(nullptr)};
};

TEST_F(Menu_Images_Form, RowsDepthFirstIndentedByLevel) {
    ASSERT_EQ(grid().non_empty_row_count(), 4);
    const char* ids[] = {"SALES", "SALES_INV", "SALES_INV_X", "STOCK"};
    const int levels[] = {1, 2, 3, 1};
    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        const std::string indent(static_cast<std::size_t>((levels[row - 1] * 5 - 5) * 2), ' ');
        EXPECT_EQ(grid().Get_astext("MENU_ID", row), ids[row - 1]);
        EXPECT_EQ(grid().Get_ltext("MENU_DESCR", row), indent + ids[row - 1]);
        EXPECT_EQ(grid().Get_atext("MENU_DESCR", row), indent + "ع" + ids[row - 1]);
        ASSERT_NE(form->Row_Item(row), nullptr);
        EXPECT_EQ(form->Row_Item(row)->Id(), ids[row - 1]);
        EXPECT_EQ(grid().Empty_Cell("IMAGE_COL", row), Logic_True);  // no picture yet
    }
}

TEST_F(Menu_Images_Form, ChosenRowTurnsRedAndSavedRowSilver) {
    choose_picture(4);
    O_Menu_Item* stock = menu->Get_Menu_Item("STOCK");
    EXPECT_EQ(stock->Picture().Width(), 20);
    EXPECT_EQ(counter_color(4), 255);
    EXPECT_EQ(grid().Get_Row_Changed(4), Logic_True);
    auto* images = dynamic_cast<O_Image_Column*>(grid().get_column_by_id("IMAGE_COL"));
    EXPECT_EQ(images->get_picture(4)->Width(), 20);

    // A failing write: -1108, no message, the row still red.
    test::fs::create_directories(menu_folder() / "STOCK.png");
    EXPECT_EQ(form->SAVE_ICON_BTNClick(4), -1108);
    EXPECT_TRUE(shown.texts.empty());
    EXPECT_EQ(counter_color(4), 255);
    test::fs::remove(menu_folder() / "STOCK.png");

    EXPECT_EQ(form->SAVE_ICON_BTNClick(4), -2002);
    EXPECT_TRUE(shown.last_holds("2002"));
    EXPECT_EQ(counter_color(4), 12632256);
    EXPECT_EQ(grid().Get_Row_Changed(4), Logic_False);
    EXPECT_EQ(plat::Detect_Image_Format(test::Read_File(menu_folder() / "STOCK.png")),
              plat::Image_Format::png);
}

TEST_F(Menu_Pictures, FormShownModallyOnTheMenuClosesByItsProcess) {
    add("SALES", "");
    add("SALES_INV", "SALES");
    test::Modal_Watch<TO_menu_images_form> watch([](TO_menu_images_form& form) {
        EXPECT_EQ(form.Images_Grid()->non_empty_row_count(), 2);
        EXPECT_EQ(form.Row_Item(2)->Id(), "SALES_INV");
        form.FormDoIt(nullptr);
    });
    EXPECT_EQ(Show_Menu_Images_Form(sid(), LATIN, *menu), 0);
    EXPECT_TRUE(watch.Seen());
    EXPECT_EQ(menu->Get_Menu_Item("SALES_INV")->Id(), "SALES_INV");
}

TEST_F(Menu_Images_Form, ClosingDropsTheRowsEntries) {
    form->FormClose(nullptr);
    EXPECT_EQ(form->Row_Item(1), nullptr);
    form->Image_BtnClick(1);  // a row without entry does nothing
    EXPECT_EQ(form->SAVE_ICON_BTNClick(1), -2002);
    form.reset();
    // The entries are the menu's: still there after the form went.
    EXPECT_EQ(menu->Get_Menu_Item("SALES_INV_X")->Id(), "SALES_INV_X");
}

}  // namespace
}  // namespace qzv
