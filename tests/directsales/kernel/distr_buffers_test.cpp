// Tests of the bonus run's distributor records and the run's list.
#include "directsales/kernel/distr_buffers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qzv {
namespace {

std::unique_ptr<C_Distr_Buffer> Distr_Record(const char* id) {
    auto record = std::make_unique<C_Distr_Buffer>();
    record->Distr_Id = id;
    return record;
}

TEST(Distr_Buffer, NewRecordIsEmptyWithSwitchesOff) {
    const C_Distr_Buffer record;
    EXPECT_EQ(record.Sons.count(), 0);
    EXPECT_EQ(record.Sponsor, nullptr);
    EXPECT_EQ(record.PD_IS_Separated, Logic_False);
    EXPECT_EQ(record.deserve_bouns, Logic_False);
    EXPECT_EQ(record.Total_BP, 0);
    EXPECT_EQ(record.BV_Levels_Separated[3], 0);
    EXPECT_EQ(record.Year_Distr_Type[11], "");
}

TEST(Distr_Buffer, RunListOwnsTheRecordsAndSonsOnlyReferToThem) {
    EXPECT_EQ(DS_Distr_Buffer_List(), nullptr);
    EXPECT_EQ(Find_Distr_Buffer("D1", DS_Distr_Buffer_List()), nullptr);  // no list yet
    Init_DS_Calc_Lists();
    c_distr_buffer_owning_list* list = DS_Distr_Buffer_List();
    ASSERT_NE(list, nullptr);
    Init_DS_Calc_Lists();
    EXPECT_EQ(DS_Distr_Buffer_List(), list);  // made once

    // A three-level downline: the sons' lists hold records the run's list owns.
    C_Distr_Buffer* root = list->Add_Owned(Distr_Record("D1"));
    C_Distr_Buffer* son = list->Add_Owned(Distr_Record("D2"));
    C_Distr_Buffer* grandson = list->Add_Owned(Distr_Record("D3"));
    list->Add_Owned(Distr_Record("D2"));  // a second record of the same id is never found
    root->Sons.add(son);
    son->Sponsor = root;
    son->Sons.add(grandson);
    grandson->Sponsor = son;

    EXPECT_EQ(Find_Distr_Buffer("D3", list), grandson);
    EXPECT_EQ(Find_Distr_Buffer("D2", list), son);
    EXPECT_EQ(Find_Distr_Buffer("d2", list), nullptr);  // ids compare exactly
    EXPECT_EQ(Find_Distr_Buffer("D9", list), nullptr);
    EXPECT_EQ(root->Sons.get_distr("D2"), son);
    EXPECT_EQ(root->Sons.get_distr("D3"), nullptr);  // only the direct sons
    EXPECT_EQ(son->Sons.get_item(0), grandson);
    EXPECT_THROW(son->Sons.get_item(1), List_Index_Error);

    // Clearing frees every record once (a double free or a leak shows under ASan).
    Clear_DS_Calc_Lists();
    EXPECT_EQ(DS_Distr_Buffer_List(), list);
    EXPECT_EQ(list->count(), 0);
    list->Add_Owned(Distr_Record("D4"));
    Free_DS_Calc_Lists();
    EXPECT_EQ(DS_Distr_Buffer_List(), nullptr);
    Clear_DS_Calc_Lists();  // nothing to clear
    Free_DS_Calc_Lists();
}

}  // namespace
}  // namespace qzv
