// Tests of the dictionary fillers: the stored column of each mode with and without a prefix,
// the empty item without a dictionary, and dictionary lists leaving out the excluded one and,
// with the all flag '1', those without a table.
#include "ui/forms/dict_list_fillers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

// Fills a list box and a combo box from three dictionaries and reads the items back as text. ITEMS
// and STORES share one table and NOTES has none, which is what the all flag tells apart. The
// controls live on form_, and list items can hold pointers to dictionaries, so TearDown drops the
// form before it clears dicts_.
class Dict_List_Fillers : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* id : {"ITEMS", "STORES", "NOTES"}) {
            // Released because dicts_ keeps the entry from here on, until clear_data().
            O_Dict* dict = New_Dict(id).release();
            dict->Obj_Name().Assign(std::string("ar ") + id, std::string("en ") + id);
            dict->F_AFld_Name_List.add(std::string(id) + "_ID");
            if (std::string(id) != "NOTES") dict->set_Master_Table_Info(&table_);
            dicts_.Add(dict);
        }
        form_.reset(plat::Make<O_Form>(nullptr));
    }
    void TearDown() override {
        form_.reset();
        dicts_.clear_data();
    }
    template <class T>
    T* control() {
        // The form is the control's owner and parent, so the returned pointer holds until form_ is
        // reset.
        auto* c = plat::Make<T>(form_.get());
        c->set_Parent(form_.get());
        c->SetBounds(10, 10, 200, 100);
        return c;
    }

    O_Table_Info table_;
    O_module_Dict_List dicts_;
    plat::Owned<O_Form> form_;
};

TEST_F(Dict_List_Fillers, StoredColumnsByModeAndDictionaryLists) {
    auto* list = control<O_ListBox>();
    const O_Dict* items = dicts_.Get_Item(0);
    // The result is the index of the new item. Mode 0 stores the field name, and the prefix "A"
    // makes it "A.ITEMS_ID".
    EXPECT_EQ(Add_Dict_Item_To_ListBox(items, *list, 0, nullptr, "A"), 0);
    // Mode 1 stores "DA_" and the id instead of a field. The last argument is the pointer that
    // Get_Buffer(1) returns below.
    EXPECT_EQ(Add_Dict_To_ListBox(items, *list, 1, dicts_.Get_Item(0)), 1);
    EXPECT_EQ(Add_Dict_To_ListBox(items, *list, 7, nullptr), 2);  // any other mode: Arabic field
    // A null dictionary still adds an item, with all four texts empty, hence "|||" below.
    EXPECT_EQ(Add_Dict_To_ListBox(nullptr, *list, 0, nullptr), 3);
    std::vector<std::string> texts;
    for (int i = 0; i < list->Items_Count(); ++i)
        texts.push_back(list->Get_Buffer_Item(i) + "|" + list->Get_Buffer_Latin_Item(i) + "|" +
                        list->Get_AItem(i) + "|" + list->Get_LItem(i));
    EXPECT_EQ(texts, (std::vector<std::string>{"ITEMS|A.ITEMS_ID|ar ITEMS|en ITEMS",
                                               "ITEMS|DA_ITEMS|ar ITEMS|en ITEMS",
                                               "ITEMS|ITEMS_ID|ar ITEMS|en ITEMS", "|||"}));
    EXPECT_EQ(list->Get_Buffer(1), dicts_.Get_Item(0));

    auto* combo = control<O_ComboBox>();
    // Reads the combo anew at each call, so it shows the latest filling.
    const auto values = [combo] {
        std::vector<std::string> out;
        for (int i = 0; i < combo->Items_Count(); ++i) out.push_back(combo->get_buffer_atext(i));
        return out;
    };
    Fill_Combo_With_Dict_List(*combo, dicts_, "STORES", Logic_True);
    EXPECT_EQ(values(), (std::vector<std::string>{"ITEMS"}));  // NOTES has no table
    // The second filling replaces the first: ITEMS is there once, not twice. STORES stays out
    // under either flag.
    Fill_Combo_With_Dict_List(*combo, dicts_, "STORES", Logic_False);
    EXPECT_EQ(values(), (std::vector<std::string>{"ITEMS", "NOTES"}));
    EXPECT_EQ(combo->get_items_ltext(1), "en NOTES");
    // The first item is selected after filling.
    EXPECT_EQ(combo->Selected_Item(), 0);
}

}  // namespace
}  // namespace qzv
