// Tests of copying a segmented code's segments into a form's additional data: each segment that
// names a field sets it (an existing field keeps its place), a segment without a name is skipped.
#include "ui/forms/code_segments.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/code_formats.h"
#include "core/field_records.h"
#include "dictionary/dictionary_entries.h"
#include "tests/ui/controls/control_test_support.h"

namespace qzv {
namespace {

using Code_Segments = test::Control_Fixture<plat::Form>;

TEST_F(Code_Segments, NamedSegmentsOfTheCodeSetTheirFields) {
    auto dict = New_Dict("ITEMS");
    struct Part {
        const char* field;
        int size;
    };
    for (const Part& part : {Part{"GRP", 2}, Part{"", 1}, Part{"SERIAL", 3}}) {
        auto segment = std::make_unique<O_Segment>();
        segment->F_Fld_Name = part.field;
        O_Format format;
        format.set_Length(part.size);
        segment->set_Dict_Format(format);
        dict->Format().Segments().Add_Segment(std::move(segment));
    }
    auto* control = add();
    control->bind(dict.get());
    control->set_AsText("ABX123");
    O_Flds additional;
    additional.Add_Text_Fld("OTHER", "kept");
    additional.Add_Text_Fld("GRP", "old");
    Copy_Segments2Additional(*control, additional);
    ASSERT_EQ(additional.count(), 3);
    EXPECT_EQ(additional.Fld_AsText(0), "kept");
    EXPECT_EQ(additional.get_text("GRP"), "AB");
    EXPECT_EQ(additional.get_text("SERIAL"), "123");
    EXPECT_EQ(additional.Fld_Is_Exist(""), nullptr);
}

}  // namespace
}  // namespace qzv
