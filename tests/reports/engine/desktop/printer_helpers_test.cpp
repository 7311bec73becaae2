// The printer routines of the report engine: no printer begins nothing; with the PDF file
// printer a job begins, a second begin aborts the running job first, and the job ends; the
// "FILE:" port writes a job into its file and the former selection comes back.
#include "reports/engine/desktop/printer_helpers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/gui/application.h"
#include "platform/gui/printer.h"

namespace qzv {
namespace {

class Printer_Environment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        app_ = new plat::Application(argc_, argv_);
    }
    void TearDown() override {
        End_Program_Printer();
        delete app_;
    }

private:
    int argc_ = 1;
    char name_[8] = "qzvtest";
    char* args_[2] = {name_, nullptr};
    char** argv_ = args_;
    plat::Application* app_ = nullptr;
};

::testing::Environment* const printer_environment =
    ::testing::AddGlobalTestEnvironment(new Printer_Environment);

namespace fs = std::filesystem;

TEST(Printer_Helpers, BeginEndAndAbortAJobOnThePdfPrinter) {
    End_Program_Printer();
    if (plat::Printer::Printers().size() == 1) {  // only the PDF file printer, and no file yet
        EXPECT_FALSE(Has_Printers());
        EXPECT_FALSE(Begin_Print_Doc());
        EXPECT_FALSE(Is_Printing());
        End_Print_Doc();
        Abort_Printing();
    }
    const fs::path pdf = fs::temp_directory_path() / ("qzv_print_doc_" + std::to_string(getpid()));
    Program_Printer().set_Output_File(pdf.string());
    ASSERT_TRUE(Has_Printers());
    ASSERT_TRUE(Begin_Print_Doc());
    EXPECT_TRUE(Is_Printing());
    // Beginning again aborts the running job first: one job runs, and it ends.
    ASSERT_TRUE(Begin_Print_Doc());
    EXPECT_TRUE(Is_Printing());
    End_Print_Doc();
    EXPECT_FALSE(Is_Printing());
    EXPECT_TRUE(fs::exists(pdf));
    End_Print_Doc();  // no job: nothing
    fs::remove(pdf);
}

TEST(Printer_Helpers, PrintingToTheFilePortAndBackToTheFormerSelection) {
    End_Program_Printer();
    const std::string stem = "qzv_print_port_" + std::to_string(getpid());
    const fs::path former = fs::temp_directory_path() / (stem + "_former");
    const fs::path job = fs::temp_directory_path() / (stem + "_job");
    Program_Printer().set_Output_File(former.string());
    const T_Printer_Selection before = Get_Current_Printer();
    EXPECT_EQ(before.port, Print_File_Port);
    EXPECT_EQ(before.file, former.string());

    Set_Current_Printer({before.device, Print_File_Port, job.string()});
    ASSERT_TRUE(Begin_Print_Doc());
    // No change while the job runs.
    Set_Current_Printer(before);
    EXPECT_EQ(Program_Printer().Output_File(), job.string());
    End_Print_Doc();
    EXPECT_TRUE(fs::exists(job));
    EXPECT_FALSE(fs::exists(former));

    Set_Current_Printer(before);
    EXPECT_EQ(Get_Current_Printer().file, former.string());
    fs::remove(job);
}

}  // namespace
}  // namespace qzv
