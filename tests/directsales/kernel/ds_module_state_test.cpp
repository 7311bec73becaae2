// Tests of the direct-selling module state: the start-up's hook makes it and ends it with every
// value, a use without a start-up makes a fresh one, and the stock form ids are upper-cased; the
// module's message lists are entered with their offsets when the module registers.
#include "directsales/kernel/ds_module_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/data_table.h"
#include "core/message_table.h"
#include "data/startup.h"
#include "dictionary/data_modules.h"
#include "dictionary/module_registration.h"
#include "directsales/kernel/ds_messages.h"

namespace qzv {
namespace {

TEST(DS_Module_State, StartUpMakesItAndItsEndFreesEveryValue) {
    {
        const Startup startup({}, nullptr, {DS_Module_State_Start, DS_Module_State_End});
        EXPECT_EQ(DS_Main_Data().Service_Center_flag, Logic_False);
        EXPECT_EQ(DS_Shipment_Comp_Cache(), nullptr);
        DS_Country() = "IND";
        DS_Shift_Id() = "S1";
        DS_Self_Contractor() = Logic_True;
        DS_Main_Data().Service_Center_flag = Logic_True;
        DS_Sales_Locations().Add_text_Column("SL_LOC_ID");
        DS_State_Cache() = std::make_unique<O_Data_Table>();
    }
    // A use after the end makes a fresh state; the next end frees it.
    EXPECT_EQ(DS_Country(), "");
    EXPECT_EQ(DS_Shift_Id(), "");
    EXPECT_EQ(DS_Self_Contractor(), Logic_False);
    EXPECT_EQ(DS_Main_Data().Service_Center_flag, Logic_False);
    EXPECT_EQ(DS_Sales_Locations().Columns_Count(), 0);
    EXPECT_EQ(DS_State_Cache(), nullptr);
    EXPECT_EQ(DS_Stock_Form_Ids().text(),
              "T_DS_STOCK_ISSUE_MULTI\r\nT_DS_SALES_ISSUE\r\nD_E_RC_INV\r\nD_E_RT_INV\r\n"
              "T_DS_CHANGE_INV\r\n");
    DS_Module_State_End();
}

class Test_DLL_Module : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

TEST(DS_Messages, ListsAreEnteredWithTheirOffsetsWhenTheModuleRegisters) {
    const Startup startup;
    plat::Owned<Test_DLL_Module> module{plat::Make<Test_DLL_Module>(nullptr)};
    module->Module_Id = "SA";
    Add_DS_Message_Lists(*module);
    std::string a_text, l_text;
    EXPECT_EQ(Get_Message_Texts(20011, a_text, l_text), -1);
    ASSERT_EQ(Register_Module_Data("SA", *module), 0);

    struct Case {
        int number;
        const char* a_text;
        const char* l_text;
    };
    const Case cases[] = {
        {20011, "لاتوجد وردية مفتوحة ", "No Opened shift"},
        {20039, "تم مراجعة الشحنة", "Shipment is reviewed"},
        {20057,
         "رقم الفرع غير موجود في رقم المستند .. يبدأ الرقم ببداية الأرقام أو مركز الخدمة "
         "الاعتبارى في ملفات > محددات النظام",
         "Doc id Prefix is wrong .. the id begins with the Codes Start Prefix or the Default "
         "Service Center of Files > System Parameters"},
        {20060, "الرقم مستخدم مع بوليصة أخرى", "Ref No used with other shipment"},
        {20076, "نسبة الشاور غير متحققة", "Shower Percent not exist"},
        {20082, "تخطيت نسبة الصنف في الفاتورة", "Item ratio exceed in Inv."},
        {20084, "رقم موبيل خطأ", "Invalid Mobile No."},
        {1001, " الكمية المطلوبة لا توجد بالمخزن ", "Required Quantity Is Not Available In Store "},
        {1212, "الصنف غير موجود في بيانات الفاتورة الأصليـــة",
         "Item Not Found In Original  Invoice Data"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Get_Message_Texts(c.number, a_text, l_text), 0) << c.number;
        EXPECT_EQ(a_text, c.a_text) << c.number;
        EXPECT_EQ(l_text, c.l_text) << c.number;
    }
    EXPECT_EQ(Get_Message_Texts(11, a_text, l_text), -1);  // only with the offset
}

}  // namespace
}  // namespace qzv
