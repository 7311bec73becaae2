// Typed values: the read and write conversion tables, change signals, emptiness, comparisons,
// memo lines, copying, the owning value list and picture streams.
#include "core/typed_values.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "core/numbers.h"
#include "tests/temp_folders.h"

using namespace qzv;

namespace {

// A value holding `stored` as it stands, with a counter of change signals.
struct Counted {
    // The text is stored before the handler is attached, so the starting value raises no counted
    // signal. The handler captures this, so a Counted must stay where it was built; a copy or a
    // move would leave the handler pointing at the old object.
    explicit Counted(T_Data_Type type, std::string_view stored = "") : value(type) {
        value.set_Text(stored);
        value.set_OnChange([this](Object* obj) {
            EXPECT_EQ(obj, &value);
            ++signals;
        });
    }
    O_Value value;
    int signals = 0;
};

}  // namespace

TEST(TypedValues, ReadConversionTable) {
    struct Row {
        T_Data_Type type;
        const char* stored;
        const char* as_text;
        long double as_num;
        char as_logic;
        const char* as_date;
    };
    // Each row stores a raw text and reads it through every conversion. Number 0 is the day
    // 1899-12-30, so 45322 gives 2024-01-31, and -0.25 rounds down to the day before. An
    // impossible date such as 2024-02-31 keeps its text but has the number 0. The IS_TIME and
    // IS_OBJECT rows give the empty result of each conversion, whatever is stored.
    const Row rows[] = {
        {IS_TEXT, "12.5", "12.5", 12.5L, '1', "12.5"},
        {IS_TEXT, "", "", 0, '0', ""},
        {IS_TEXT, "N", "N", 0, '1', "N"},
        {IS_TEXT, " 1", " 1", 1, '0', " 1"},  // logic from the first character only
        {IS_TEXT, "-5", "-5", -5, '0', "-5"},
        {IS_TABLE, "abc", "abc", 0, '1', "abc"},
        {IS_NUMBER, "", "0", 0, '0', "1899-12-30"},
        {IS_NUMBER, "45322", "45322", 45322, '1', "2024-01-31"},
        {IS_NUMBER, "-0.25", "-0.25", -0.25L, '1', "1899-12-29"},
        {IS_MEMO, "a\r\nb\r\n", "a\r\nb\r\n", 0, '0', ""},
        {IS_DATE, "2024-01-31", "2024-01-31", 45322, '0', "2024-01-31"},
        {IS_DATE, "0000-00-00", "0000-00-00", 0, '0', "0000-00-00"},
        {IS_DATE, "2024-02-31", "2024-02-31", 0, '0', "2024-02-31"},
        {IS_DATE, "abc", "abc", 0, '0', "abc"},
        {IS_LOGIC, "1", "1", 1, '1', ""},
        {IS_LOGIC, "0", "0", 0, '0', ""},
        {IS_LOGIC, "Y \r\n", "1", 1, '1', ""},
        {IS_LOGIC, "", "0", 0, '0', ""},
        {IS_LOGIC, "-", "0", 0, '0', ""},
        {IS_UNKNOWN, "7", "7", 7, '1', "7"},
        {IS_UNKNOWN, "0", "0", 0, '0', "0"},
        {IS_TIME, "12:00", "", 0, '0', ""},
        {IS_OBJECT, "x", "", 0, '0', ""},
    };
    for (const Row& r : rows) {
        // All rows share one loop, so the trace names the type and the stored text of a row that
        // fails.
        SCOPED_TRACE(std::to_string(r.type) + " '" + r.stored + "'");
        O_Value v(r.type);
        v.set_Text(r.stored);
        EXPECT_EQ(v.AsText(), r.as_text);
        // Exact comparison of long doubles works here because fractions such as 12.5 and -0.25
        // have an exact binary form.
        EXPECT_EQ(v.AsNum(), r.as_num);
        EXPECT_EQ(v.AsLogic(), r.as_logic);
        EXPECT_EQ(v.AsDate(), r.as_date);
        // The cast drops the fraction towards zero, so -0.25 gives 0 here although its date is
        // rounded down.
        EXPECT_EQ(v.AsInt(), static_cast<int>(v.AsNum()));
        EXPECT_EQ(v.Asboolean(), v.AsLogic() == '1');
    }
}

// A stored number text reads back as the number's own text, whatever its form.
TEST(TypedValues, NumberTextIsTheNumbersText) {
    for (const char* stored : {"0", "7", "007", "00", "12 5", "-5", "+5", "5.50", "1e3",
                               "999999999999999", "1000000000000000", "12345678901234567", "x"}) {
        O_Value v(IS_NUMBER);
        v.set_Text(stored);
        // The expected text is computed, not written out. The test therefore pins the agreement of
        // AsText with the two number helpers, not a fixed form for each text.
        EXPECT_EQ(v.AsText(), Num_To_Str(Text_To_Num(stored))) << stored;
    }
}

TEST(TypedValues, WriteConversionTable) {
    enum Op { Text, Num, Logic, Date };
    struct Row {
        T_Data_Type type;
        const char* before;
        Op op;
        const char* text_arg;
        long double num_arg;
        const char* after;
        int signals;
    };
    // The signal counts are part of the contract. Many writes signal twice, once through Text and
    // once from the setter itself. IS_UNKNOWN signals only on a real change, so writing 3 over "3"
    // gives none. A number that already equals the new one keeps its stored text: "abc" counts as
    // 0, so "" stays "" with one signal. A logic write to a date clears it and signals three
    // times, and one to a memo keeps the text but still signals.
    const Row rows[] = {
        {IS_TEXT, "", Text, "abc", 0, "abc", 1},
        {IS_TEXT, "abc", Text, "abc", 0, "abc", 1},
        {IS_TEXT, "", Num, "", 2.5L, "2.5", 2},
        {IS_TEXT, "x", Logic, "0", 0, "", 2},
        {IS_TEXT, "", Logic, "Y", 0, "Y", 2},
        {IS_TEXT, "", Date, "2024-01-31", 0, "2024-01-31", 2},
        {IS_UNKNOWN, "3", Num, "", 3, "3", 0},
        {IS_UNKNOWN, "", Num, "", 3, "3", 1},
        {IS_UNKNOWN, "x", Date, "x", 0, "x", 0},
        {IS_UNKNOWN, "", Date, "x", 0, "x", 1},
        {IS_NUMBER, "", Text, "1,234.5", 0, "1234.5", 2},
        {IS_NUMBER, "", Text, "abc", 0, "", 1},
        {IS_NUMBER, "", Num, "", 0, "", 0},
        {IS_NUMBER, "", Logic, "N", 0, "1", 2},
        {IS_NUMBER, "", Date, "2024-01-31", 0, "45322", 2},
        {IS_MEMO, "", Num, "", 5, "5", 2},
        {IS_MEMO, "m", Logic, "1", 0, "m", 1},
        {IS_MEMO, "m", Date, "2024-01-31", 0, "m", 1},
        {IS_DATE, "", Text, "2024-01-31", 0, "2024-01-31", 2},
        {IS_DATE, "2024-01-31", Text, "2024-01-31", 0, "2024-01-31", 1},
        {IS_DATE, "", Num, "", 45322, "2024-01-31", 2},
        {IS_DATE, "2024-01-31", Logic, "1", 0, "", 3},
        {IS_DATE, "", Date, "not a date", 0, "not a date", 1},
        {IS_LOGIC, "0", Text, "N", 0, "1", 2},
        {IS_LOGIC, "1", Text, "", 0, "0", 2},
        {IS_LOGIC, "1", Text, " ", 0, "0", 2},
        {IS_LOGIC, "1", Text, "0", 0, "0", 2},
        {IS_LOGIC, "0", Num, "", -3, "1", 2},
        {IS_LOGIC, "1", Num, "", 0, "0", 2},
        {IS_LOGIC, "0", Logic, "Y", 0, "0", 1},
        {IS_LOGIC, "0", Logic, "1", 0, "1", 1},
        {IS_LOGIC, "1", Date, "2024-01-31", 0, "1", 1},
        {IS_TIME, "t", Text, "x", 0, "t", 1},
        {IS_IMAGE, "", Num, "", 5, "", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.type) + " '" + r.before + "' op " + std::to_string(r.op));
        Counted c(r.type, r.before);
        switch (r.op) {
            case Text:
                c.value.set_AsText(r.text_arg);
                break;
            case Num:
                c.value.set_AsNum(r.num_arg);
                break;
            case Logic:
                // Only the first character is passed, so each Logic row needs a text that is not
                // empty.
                c.value.set_AsLogic(r.text_arg[0]);
                break;
            case Date:
                c.value.set_AsDate(r.text_arg);
                break;
        }
        // Text() shows what is stored, while AsText() would turn an empty number into "0" and hide
        // the difference these rows check.
        EXPECT_EQ(c.value.Text(), r.after);
        EXPECT_EQ(c.signals, r.signals);
    }
}

TEST(TypedValues, CreationAndTypeChanges) {
    // A new number already equals 0, so nothing is stored: the raw text stays empty, yet it reads
    // as "0" and counts as empty.
    auto zero = O_Value::Create_Num(0);
    EXPECT_EQ(zero->Text(), "");
    EXPECT_EQ(zero->AsText(), "0");
    EXPECT_EQ(zero->Is_Empty(), '1');

    EXPECT_EQ(O_Value::Create_Num(1e300L)->AsDate(), "");  // a number beyond every date
    // These two numbers are the first and last day that give a date; the half day in the second is
    // dropped.
    EXPECT_EQ(O_Value::Create_Num(-693593)->AsDate(), "0001-01-01");
    EXPECT_EQ(O_Value::Create_Num(2958465.5L)->AsDate(), "9999-12-31");
    // Only '1' makes a true logic value here, though a text "Y" reads as true.
    EXPECT_EQ(O_Value::Create_Logic('Y')->Text(), "0");
    EXPECT_EQ(O_Value::Create_Logic('1')->Text(), "1");
    EXPECT_EQ(O_Value::Create_Date("2024-01-31")->AsNum(), 45322);
    EXPECT_EQ(O_Value::Create_ID("C-1")->Data_Type(), IS_TEXT);

    Counted c(IS_TEXT, "abc");
    c.signals = 0;
    // A change to IS_NUMBER discards "abc" and stores "0", and a change to IS_DATE clears the
    // text. Neither raises a signal, so a listener must not count on OnChange to learn of them.
    c.value.set_Data_Type(IS_NUMBER);
    EXPECT_EQ(c.value.Text(), "0");
    c.value.set_Text("5");
    c.value.set_Data_Type(IS_NUMBER);  // same type: nothing happens
    EXPECT_EQ(c.value.Text(), "5");
    c.value.set_Data_Type(IS_MEMO);  // other types keep the text
    EXPECT_EQ(c.value.Text(), "5");
    c.value.set_Data_Type(IS_DATE);
    EXPECT_EQ(c.value.Text(), "");
    EXPECT_EQ(c.signals, 1);  // only the set_Text above

    O_Value obj(IS_OBJECT);
    // The object is a member of a local variable, so obj may hold the pointer but must not delete
    // it.
    obj.set_object(&c.value);
    EXPECT_EQ(obj.Is_Empty(), '0');
    // Switching to IS_IMAGE replaces the held object with a stream of the value's own, which
    // object() and Asstream() both return. Leaving the type takes the stream away, so pointers
    // fetched earlier must not be used after that.
    obj.set_Data_Type(IS_IMAGE);
    ASSERT_NE(obj.Asstream(), nullptr);
    EXPECT_EQ(obj.object(), obj.Asstream());
    obj.set_Data_Type(IS_FLDS);
    EXPECT_EQ(obj.object(), nullptr);
    EXPECT_EQ(obj.Asstream(), nullptr);
}

TEST(TypedValues, EmptinessAndClear) {
    struct Row {
        T_Data_Type type;
        const char* stored;
        char empty;
    };
    // Emptiness depends on the type. A logic "0" is a real value, and so is the date "0000-00-00",
    // although Is_Empty_Value calls that text empty. A number is empty when it equals 0. Objects
    // and pictures ignore the stored text, so "x" does not fill them.
    const Row rows[] = {
        {IS_TEXT, " \t\x01", '1'},    {IS_TEXT, "a", '0'},   {IS_LOGIC, "0", '0'},
        {IS_DATE, "0000-00-00", '0'}, {IS_DATE, "", '1'},    {IS_NUMBER, "0.0", '1'},
        {IS_NUMBER, "2", '0'},        {IS_OBJECT, "x", '1'}, {IS_IMAGE, "x", '1'},
    };
    for (const Row& r : rows) {
        O_Value v(r.type);
        v.set_Text(r.stored);
        EXPECT_EQ(v.Is_Empty(), r.empty) << r.type << " '" << r.stored << "'";
        EXPECT_EQ(v.value_not_empty(), r.empty == '0');
    }

    Counted number(IS_NUMBER, "12");
    number.signals = 0;
    // Clearing a number stores "0", not an empty text, and signals once.
    number.value.Clear();
    EXPECT_EQ(number.value.Text(), "0");
    EXPECT_EQ(number.signals, 1);

    O_Value picture(IS_IMAGE);
    picture.Asstream()->Write("bytes");
    EXPECT_EQ(picture.Is_Empty(), '0');
    // Clear empties the stream but keeps it, so Asstream() can still be used afterwards.
    picture.Clear();
    EXPECT_EQ(picture.Asstream()->Size(), 0u);
    EXPECT_EQ(picture.Is_Empty(), '1');
}

TEST(TypedValues, Comparisons) {
    auto text = [](std::string_view t) { return O_Value::Create_Text(t); };
    auto num = [](long double x) { return O_Value::Create_Num(x); };
    auto date = [](std::string_view d) {
        auto v = O_Value::Create(IS_DATE);
        v->set_Text(d);
        return v;
    };
    struct Row {
        // The unique_ptr members make a Row impossible to copy, so the loop below has to take each
        // row by reference.
        std::unique_ptr<O_Value> self, other;
        const char* expected;  // Is_Equal, Is_Greater, Is_Less, Is_Equal_Greater, Is_Equal_Less
    };
    // The left value's type decides how both sides are compared. Text "10" against 9.5 compares
    // "10" with "9.5", and '1' sorts before '9', so it is less; 9.5 against text "10" compares
    // numbers and is less as well. Text equality ignores case and trailing blanks but the order
    // does not, so "abc" is both equal to and greater than "ABC", giving "11011". A leading blank
    // does count.
    Row rows[] = {
        {text("abc "), text("ABC"), "11011"},
        {text("abc"), text("ABC"), "11011"},  // equal ignoring case, yet ordered by bytes
        {text(" "), text(""), "11011"},
        {text(" a"), text("a"), "00101"},
        {text("10"), num(9.5L), "00101"},  // "10" against "9.5"
        {num(9.5L), text("10"), "00101"},  // 9.5 against 10
        {num(0), text("abc"), "10011"},
        {date(""), date("0000-00-00"), "00101"},
        {date("0000-00-00"), date("2024-01-01"), "00101"},
        {date("2024-01-31"), num(45322), "10011"},
        {O_Value::Create_Logic('1'), text("Y"), "10011"},
        {O_Value::Create_Logic('1'), O_Value::Create_Logic('0'), "01010"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.self->Text() + " vs " + r.other->Text());
        // The five answers form one text in the order named at the expected field, so a failure
        // shows all the relations of a row at once.
        std::string got{r.self->Is_Equal(r.other.get()), r.self->Is_Greater(r.other.get()),
                        r.self->Is_Less(r.other.get()), r.self->Is_Equal_Greater(r.other.get()),
                        r.self->Is_Equal_Less(r.other.get())};
        EXPECT_EQ(got, r.expected);
    }

    O_Value memo(IS_MEMO);
    memo.set_Text("b");
    EXPECT_EQ(memo.Is_Greater(text("a").get()), '0');  // memos have no order
    EXPECT_EQ(memo.Is_Equal(text("b").get()), '1');
    // Memo equality respects case, unlike text equality in the rows above.
    EXPECT_EQ(memo.Is_Equal(text("B").get()), '0');
    O_Value table(IS_TABLE);
    // A table value has no equality at all, not even with itself, and a null partner gives '0'
    // instead of failing.
    EXPECT_EQ(table.Is_Equal(&table), '0');
    EXPECT_EQ(text("a")->Is_Equal(nullptr), '0');

    // True when the trimmed left text begins the right one, ignoring case: "ab" begins "ABC",
    // "abd" does not. An empty text is refused, though it would begin any text.
    EXPECT_EQ(text(" ab ")->Is_Equal_Nearest(text("ABC").get()), '1');
    EXPECT_EQ(text("abd")->Is_Equal_Nearest(text("ABC").get()), '0');
    EXPECT_EQ(text("")->Is_Equal_Nearest(text("ABC").get()), '0');
}

TEST(TypedValues, MemoLines) {
    Counted c(IS_MEMO, " \r\n");
    c.signals = 0;
    // The memo holds only blanks and a line break, so the first added line replaces that text
    // instead of following it.
    c.value.add2memo("a");
    c.value.add2memo("b");
    EXPECT_EQ(c.value.Text(), "a\r\nb\r\n");
    EXPECT_EQ(c.signals, 4);  // through Text, then once more, per line
    EXPECT_EQ(c.value.line_count(), 2);
    // Each line end becomes one blank, the last one included, which leaves the blank at the end.
    EXPECT_EQ(c.value.AsMemoText(), "a b ");
    EXPECT_EQ(c.value.Is_Empty(), '0');

    // add2memo_lines appends to the memo, while set_AsMemo below replaces all of it.
    c.value.add2memo_lines(Text_Lines{"c", "d"});
    EXPECT_EQ(c.value.line_count(), 4);
    c.value.set_AsMemo(Text_Lines{"x"});
    EXPECT_EQ(c.value.Text(), "x\r\n");
    c.value.set_Text("no end");
    // Text without a closing line break still counts as a line, but an empty text has none.
    EXPECT_EQ(c.value.line_count(), 1);
    c.value.set_Text("");
    EXPECT_EQ(c.value.line_count(), 0);
    EXPECT_EQ(O_Value::Create_Text("a\r\nb")->AsMemoText(), "a\r\nb");  // only memos join
}

TEST(TypedValues, AssignCopiesTypeFirst) {
    auto number = O_Value::Create_Num(42);
    auto logic = O_Value::Create_Logic('1');
    // Assign takes over the type along with the value, so the logic value turns into a number.
    logic->Assign(number.get());
    EXPECT_EQ(logic->Data_Type(), IS_NUMBER);
    EXPECT_EQ(logic->AsNum(), 42);

    auto text = O_Value::Create_Text("7");
    auto into_number = O_Value::Create_Num(1);
    // Assign_Value keeps the target's type and converts: the text "7" arrives as the number 7.
    into_number->Assign_Value(text.get());
    EXPECT_EQ(into_number->Data_Type(), IS_NUMBER);
    EXPECT_EQ(into_number->AsNum(), 7);

    Counted memo(IS_MEMO);
    memo.signals = 0;
    O_Value source(IS_MEMO);
    source.set_Text("l1\r\n");
    memo.value.Assign_Value(&source);
    EXPECT_EQ(memo.value.Text(), "l1\r\n");
    // Copying memo to memo is silent, whereas add2memo signals twice per line.
    EXPECT_EQ(memo.signals, 0);
    // Assigning null leaves the value as it was.
    memo.value.Assign(nullptr);
    EXPECT_EQ(memo.value.Text(), "l1\r\n");

    O_Value picture(IS_IMAGE), copy(IS_IMAGE);
    picture.Asstream()->Write("\x89PNG");
    picture.Asstream()->set_file_ext("png");
    // Copying a picture copies the bytes and the kind into the target's own stream. The two
    // streams must stay separate, or a later write to one would show in the other.
    copy.Assign(&picture);
    EXPECT_EQ(copy.Asstream()->Bytes(), "\x89PNG");
    EXPECT_EQ(copy.Asstream()->Stream_Type(), stPng);
    EXPECT_NE(copy.Asstream(), picture.Asstream());
}

TEST(TypedValues, ValueListOwnsItsValues) {
    O_Values a, b;
    a.Add(O_Value::Create_Text("x"));
    a.Add(O_Value::Create_Num(1));
    b.Add(O_Value::Create_Logic('1'));
    b.Add(O_Value::Create_Date("2024-01-31"));
    b.Add(O_Value::Create_Text("z"));
    // Assign adds copies after the existing items and does not replace them: two and three give
    // five, and item 0 of b becomes item 2 of a.
    a.Assign(b);
    ASSERT_EQ(a.count(), 5);
    EXPECT_EQ(a.Get_Item(2)->Data_Type(), IS_LOGIC);
    EXPECT_EQ(a.Get_Item(3)->AsDate(), "2024-01-31");
    EXPECT_NE(a.Get_Item(4), b.Get_Item(2));

    a.Set_Item(0, O_Value::Create_Text("replaced"));
    EXPECT_EQ(a.Get_Item(0)->Text(), "replaced");
    a.Insert(1, O_Value::Create_Text("inserted"));
    EXPECT_EQ(a.Get_Item(1)->Text(), "inserted");
    // Delete hands ownership to the caller, so the value can still be read after it has left the
    // list.
    std::unique_ptr<O_Value> taken = a.Delete(1);
    EXPECT_EQ(taken->Text(), "inserted");
    EXPECT_EQ(a.count(), 5);
    a.Clear();
    EXPECT_EQ(a.count(), 0);
}

TEST(TypedValues, StreamsAndPictureKinds) {
    T_Stream s;
    // The explicit length keeps the NUL bytes. Eight bytes of signature and three more make 11,
    // one short of what the check needs; the next Write appends the twelfth.
    s.Write(std::string("\x89PNG\r\n\x1A\n\0\0\0", 11));
    EXPECT_EQ(Get_Stream_Image_Type(s), stAny);  // fewer than 12 bytes
    s.Write(std::string(1, '\0'));
    EXPECT_EQ(Get_Stream_Image_Type(s), stPng);
    // The check leaves the stream at byte 8, so code that reads the stream afterwards must not
    // assume that it stands at the start.
    EXPECT_EQ(s.Position(), 8u);
    struct Row {
        std::string head;
        t_stream_Type kind;
    };
    for (const Row& r :
         {Row{"BM", stBmp}, Row{"\xFF\xD8\xFF", stjpg}, Row{"GIF89a", stGif}, Row{"%PDF", stAny},
          Row{std::string("\0\0\1\0\1\0", 6), stico}, Row{std::string("\0\0\1\0\0\0", 6), stAny}}) {
        T_Stream t;
        // Padding takes each head past the 12-byte minimum, so the result depends on the head
        // alone.
        t.Write(r.head + std::string(12, 'x'));
        EXPECT_EQ(Get_Stream_Image_Type(t), r.kind) << r.head;
    }

    O_Value picture(IS_IMAGE);
    picture.Asstream()->set_file_ext("jpg");
    picture.Asstream()->Write("jpeg bytes");
    // The text starts with the extension and a dot, or "ANY." without one. load_from_text restores
    // bytes, extension and kind from it and leaves the position at 0, ready for reading.
    std::string text = picture.Asstream()->stream2text();
    EXPECT_TRUE(text.starts_with("jpg."));
    T_Stream back;
    back.load_from_text(text);
    EXPECT_EQ(back.Bytes(), "jpeg bytes");
    EXPECT_EQ(back.Stream_Type(), stjpg);
    EXPECT_EQ(back.Position(), 0u);
    T_Stream no_ext;
    no_ext.Write("ab");
    EXPECT_TRUE(no_ext.stream2text().starts_with("ANY."));

    Counted target(IS_IMAGE);
    target.signals = 0;
    // Bytes and extension are copied into the target's own stream, with one signal for the whole
    // change.
    target.value.set_Asstream(&back);
    EXPECT_EQ(target.value.Asstream()->Bytes(), "jpeg bytes");
    EXPECT_EQ(target.value.Asstream()->file_ext(), "jpg");
    EXPECT_EQ(target.signals, 1);
    Counted text_value(IS_TEXT);
    text_value.signals = 0;
    text_value.value.set_Asstream(&back);  // no stream to write into
    EXPECT_EQ(text_value.signals, 0);

    auto dir = test::temp_folder() / "typed_values";
    std::filesystem::create_directories(dir);
    std::string file = (dir / "pic.Bmp").string();
    ASSERT_TRUE(back.save2text_file(file));
    T_Stream loaded;
    ASSERT_TRUE(loaded.loadfromfile(file));
    EXPECT_EQ(loaded.file_ext(), "Bmp");
    EXPECT_EQ(loaded.Stream_Type(), stBmp);
    // loadfromfile takes the file as it is, so the loaded bytes are the text form, prefix
    // included, not the picture. Extension and kind come from the file name: "Bmp" keeps its
    // spelling and still gives stBmp.
    EXPECT_EQ(loaded.Bytes(), text);
    EXPECT_FALSE(loaded.loadfromfile((dir / "missing.png").string()));
    std::filesystem::remove_all(dir);
}
