// Test support for the picture files: a default session of company "01" and user "U1" whose
// working folder is a fresh temporary folder, with the image and background folder parameters
// blank during the test and put back after it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "tests/ui/controls/picture_test_support.h"

namespace qzv::test {

class Picture_Session : public ::testing::Test {
protected:
    void SetUp() override {
        Default_Session_Id() = "P1";
        session = Open_Basic_Session("P1");
        session->Comp_Id = "01";
        session->User_Id = "U1";
        work = Fresh_Folder("picture_session");
        session->Path = work.string() + "/";
        images_path = Main_Sys_Params().Images_Path();
        background_path = Main_Sys_Params().background_Images_Path();
        Main_Sys_Params().set_Images_Path("");
        Main_Sys_Params().set_background_Images_Path("");
    }
    void TearDown() override {
        Main_Sys_Params().set_Images_Path(images_path);
        Main_Sys_Params().set_background_Images_Path(background_path);
        while (Close_Basic_Session("P1") == 0) {
        }
        Default_Session_Id().clear();
        fs::remove_all(work);
    }
    o_basic_session* session = nullptr;
    fs::path work;
    std::string images_path, background_path;
};

}  // namespace qzv::test
