// Tests of the pictures of a data-entry form on SQLite and MariaDB: a form over an items table
// with two record pictures. A picture chosen from a file is saved with the record and shows
// again when the record is opened in a new form, kept in the database or as files; a removed
// picture and a deleted record leave no stored picture; a picture that cannot be stored fails
// the whole save; a file that holds no picture changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "data/message_boxes.h"
#include "data/table_registry.h"
#include "platform/gui/dialogs.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/picture_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/image_control.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {
namespace {

namespace fs = std::filesystem;

class Pictures_Form : public O_DEForm {
protected:
    using O_DEForm::O_DEForm;

public:
    void Design() override {
        set_Name("T_PICTURES_FORM");
        key = plat::Make<test::Test_Control>(this);
        key->set_Parent(this);
        key->set_Fld_Name("ITEM_ID");
        key->set_Saved2Disk(true);
        key->set_Tbl_Key_Order(1);
        for (O_Image*& image : images) {
            image = plat::Make<O_Image>(this);
            image->set_Parent(this);
            image->set_PictureType(imDBase);
        }
        // A picture the program shows from its own bitmaps is none of the record's.
        plat::Make<O_Image>(this)->set_Parent(this);
    }
    std::string bytes(int index) const {
        std::string out;
        if (images[index]->Picture().empty() != Logic_True)
            images[index]->Picture().Save_To_Bytes(out);
        return out;
    }

    test::Test_Control* key = nullptr;
    O_Image* images[2] = {};
};

class Form_Images : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        make_module_tables(module_, "FI", {&items_table});
        if (HasFatalFailure()) return;
        Set_Beep_Handler([] {});
        Set_Message_Presenter(&presenter_);
        folder_ = test::Fresh_Folder("form_images");
        png_ = (folder_ / "item.png").string();
        jpeg_ = (folder_ / "item.jpg").string();
        test::Write_File(png_, test::Sample_Bytes(test::Sample::png));
        test::Write_File(jpeg_, test::Sample_Bytes(test::Sample::jpeg));
        params().set_Images_Path((folder_ / "store").string());
        form_ = open_form();
    }

    void TearDown() override {
        form_.reset();
        plat::Set_Dialog_Hook({});
        params().set_Images_to_Files(Logic_False);
        params().set_Images_Path("");
        if (Get_Session_Transaction_Depth(sid_) > 0) Force_End_Session_Transaction(sid_);
        Set_Session_Error_No(sid_, 0);
        Set_Message_Presenter(nullptr);
        Set_Beep_Handler(nullptr);
        if (outside_.connected()) outside_.execute("DROP TABLE IF EXISTS " + phys("T_ITEM_TBL"));
        module_.reset();
        fs::remove_all(folder_);
        Db_Test::TearDown();
    }

    o_main_sys_params& params() { return Get_Session_Main_Params(sid_); }

    plat::Owned<Pictures_Form> open_form() {
        plat::Owned<Pictures_Form> form{plat::Make<Pictures_Form>(nullptr)};
        form->set_session_id(sid_);
        form->set_Dict_ID("T_ITEM");
        form->set_Master_Table_Info(Table_Info_By_Name("T_ITEM_TBL"));
        form->set_Default_Events(Logic_True);
        return form;
    }
    // The item opened as the user opens it, in a new form: the key typed and validated.
    plat::Owned<Pictures_Form> reopen(const char* code) {
        plat::Owned<Pictures_Form> form = open_form();
        form->key->set_AsText(code);
        EXPECT_EQ(form->Valid_Id(form->key), 0);
        EXPECT_EQ(form->RecExist(), Logic_True);
        return form;
    }
    long long stored_pictures() {
        return count("S_DICT_IMAGE_TBL", "DICT_ID='T_ITEM' AND DICT_VAL='A1'");
    }
    long long picture_files() {
        const fs::path dir = folder_ / "store" / "T_ITEM";
        if (!fs::exists(dir)) return 0;
        return std::distance(fs::directory_iterator(dir), fs::directory_iterator());
    }

    static inline const T_System_Table items_table{
        "T_ITEM_TBL", SYS_DB_TYPE, "IT", {"ITEM_ID;C;20", "IS_TEMPLATE;L"}, {"UNIQUE ITEM_ID"}};

    std::unique_ptr<O_Table_Module> module_;
    plat::Owned<Pictures_Form> form_;
    test::Recording_Presenter presenter_;
    fs::path folder_;
    std::string png_, jpeg_;
};

// Each way of keeping pictures: saved, opened again, one removed, the record deleted.
TEST_P(Form_Images, APictureSavedWithTheRecordShowsAgainAfterReopening) {
    for (const bool as_files : {false, true}) {
        SCOPED_TRACE(as_files ? "files" : "database");
        params().set_Images_to_Files(Bool_To_Logic(as_files));
        form_ = open_form();
        form_->key->set_AsText("A1");
        ASSERT_EQ(form_->Load_Image_From_Disk(*form_->images[0], png_), 0);
        ASSERT_EQ(form_->Load_Image_From_Disk(*form_->images[1], jpeg_), 0);
        const std::string png = form_->bytes(0), jpeg = form_->bytes(1);
        EXPECT_EQ(png, test::Read_File(png_)) << "kept as it was read";
        ASSERT_EQ(form_->do_Save_Form_Data(), 0);
        EXPECT_EQ(stored_pictures(), as_files ? 0 : 2);
        EXPECT_EQ(picture_files(), as_files ? 2 : 0);

        plat::Owned<Pictures_Form> shown = reopen("A1");
        if (!as_files) {
            // The database gives the bytes back as they were stored.
            EXPECT_EQ(shown->bytes(0), png);
            EXPECT_EQ(shown->bytes(1), jpeg);
        }
        for (int i : {0, 1}) {
            EXPECT_EQ(shown->images[i]->Picture().Width(), 20);
            EXPECT_EQ(shown->images[i]->Picture().Height(), 10);
        }
        EXPECT_EQ(shown->images[0]->Picture().Image_Type(), as_files ? stjpg : stBmp);
        EXPECT_EQ(shown->images[1]->Picture().Image_Type(), stjpg);

        // The second picture removed and saved: the first stays, the second is gone.
        shown->images[1]->Clear();
        ASSERT_EQ(shown->do_Save_Form_Data(), 0);
        EXPECT_EQ(stored_pictures(), as_files ? 0 : 1);
        EXPECT_EQ(picture_files(), as_files ? 1 : 0);
        shown = reopen("A1");
        EXPECT_EQ(shown->images[0]->Picture().Width(), 20);
        EXPECT_EQ(shown->images[1]->Picture().empty(), Logic_True);

        // A new code shows no picture: the form's are emptied.
        shown->key->set_AsText("B2");
        EXPECT_EQ(shown->Valid_Id(shown->key), 0);
        EXPECT_EQ(shown->images[0]->Picture().empty(), Logic_True);

        shown = reopen("A1");
        EXPECT_EQ(shown->Delete_Form_Data(), Logic_True);
        EXPECT_EQ(count("T_ITEM_TBL"), 0);
        EXPECT_EQ(stored_pictures(), 0);
        EXPECT_EQ(picture_files(), 0);
    }
}

// A picture that cannot be stored fails the save: the record is not stored either.
TEST_P(Form_Images, APictureThatCannotBeStoredFailsTheSave) {
    params().set_Images_to_Files(Logic_True);
    test::Write_File(folder_ / "blocked", "a file where the folder should be");
    params().set_Images_Path((folder_ / "blocked").string());
    form_->key->set_AsText("A1");
    ASSERT_EQ(form_->Load_Image_From_Disk(*form_->images[0], png_), 0);
    EXPECT_NE(form_->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("T_ITEM_TBL"), 0);
}

// The image button: the chosen file goes into the focused record picture, else the first; a
// file that holds no picture leaves the picture as it was and is told.
TEST_P(Form_Images, TheImageButtonLoadsTheChosenFile) {
    std::string chosen = png_;
    plat::Set_Dialog_Hook([&chosen](plat::Common_Dialog& dialog, plat::Dialog_Step) {
        static_cast<plat::Open_Dialog&>(dialog).FileName = chosen;
        return true;
    });
    form_->Image_Btn_Click(nullptr);
    EXPECT_EQ(form_->bytes(0), test::Read_File(png_));
    EXPECT_EQ(form_->images[1]->Picture().empty(), Logic_True);

    const fs::path text = folder_ / "note.jpg";
    test::Write_File(text, "no picture here");
    chosen = text.string();
    presenter_.shown.clear();
    form_->Image_Btn_Click(nullptr);
    EXPECT_EQ(form_->bytes(0), test::Read_File(png_));
    EXPECT_EQ(presenter_.shown.size(), 1u);
    EXPECT_EQ(form_->Load_Image_From_Disk(*form_->images[1], chosen), -1108);
    EXPECT_EQ(form_->images[1]->Picture().empty(), Logic_True);
}

INSTANTIATE_TEST_SUITE_P(Backends, Form_Images, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
