// Typed values and streams: O_Persistent (the base whose change event is called after every
// write), O_Value (a data type and one text carrying the content, read and written through the
// properties of every type with conversion on the way), the owning list O_Values, and the memory
// stream T_Stream that picture values hold.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/object_lists.h"
#include "core/text_basics.h"
#include "core/text_search.h"

namespace qzv {

// Base of the values, texts and formats that announce their changes.
class O_Persistent : public Object {
public:
    const t_object_event& OnChange() const { return FOnChange; }
    void set_OnChange(t_object_event event) { FOnChange = std::move(event); }

    // Calls the change event with this object, when one is set.
    virtual void Changed();

protected:
    t_object_event FOnChange;
};

// A memory stream of bytes with a position, the kind of its content and its file extension.
class T_Stream : public Object {
public:
    T_Stream() = default;
    T_Stream(const T_Stream&) = delete;
    T_Stream& operator=(const T_Stream&) = delete;

    // Content and position.
    const std::string& Bytes() const { return f_bytes; }
    std::size_t Size() const { return f_bytes.size(); }
    std::size_t Position() const { return f_position; }
    void set_Position(std::size_t pos) { f_position = pos < f_bytes.size() ? pos : f_bytes.size(); }
    // Reads up to n bytes from the position and moves past them.
    std::string Read(std::size_t n);
    // Writes at the position (growing the stream) and moves past the bytes.
    void Write(std::string_view bytes);
    // Replaces the content; the position goes to 0.
    void set_Bytes(std::string bytes);
    void Clear() { set_Bytes({}); }

    t_stream_Type Stream_Type() const { return F_stream_Type; }
    const std::string& file_ext() const { return f_file_ext; }
    // Stores the extension (without the dot) and sets the type from it.
    void set_file_ext(std::string_view ext);

    // Takes the other's extension and its whole content, and goes to position 0. Nothing when
    // other is null.
    void Assign(const T_Stream* other);
    // Loads a file ("\" or "/" in the path) and takes its extension; false when it cannot be read.
    bool loadfromfile(std::string_view file_name);
    // The extension (or the type's name when the extension is blank), ".", and the content in
    // the radix-64 form.
    std::string stream2text() const;
    // The reverse of stream2text: the part before the first "." is the extension; a text
    // without "." is taken as content alone. The stream is left at position 0.
    void load_from_text(std::string_view text);
    // Writes stream2text into a new file; false when it cannot be written.
    bool save2text_file(std::string_view file_name) const;
    // Does nothing.
    void load_from_text_file(std::string_view file_name);

private:
    std::string f_bytes;
    std::size_t f_position = 0;
    t_stream_Type F_stream_Type = stAny;
    std::string f_file_ext;
};

// The picture kind of a stream's content (BMP, JPEG, GIF, PNG, icon by their first bytes); stAny
// for fewer than 12 bytes or anything else. The stream is left after the bytes read.
t_stream_Type Get_Stream_Image_Type(T_Stream& stream);

// One typed value. Reading through a property of another type converts; every write signals a
// change (some twice, where one setter hands over to another).
class O_Value : public O_Persistent {
public:
    // Create: empty text, no object, no decimals; an IS_IMAGE value gets an empty stream.
    explicit O_Value(T_Data_Type data_type = IS_TEXT);
    O_Value(const O_Value&) = delete;
    O_Value& operator=(const O_Value&) = delete;
    ~O_Value() override;

    static std::unique_ptr<O_Value> Create(T_Data_Type data_type);
    static std::unique_ptr<O_Value> Create_Text(std::string_view text);
    static std::unique_ptr<O_Value> Create_ID(std::string_view text);
    static std::unique_ptr<O_Value> Create_Num(long double number);
    static std::unique_ptr<O_Value> Create_Logic(T_Logic logic);
    static std::unique_ptr<O_Value> Create_Date(std::string_view date);
    static std::unique_ptr<O_Value> Create_stream(const T_Stream* stream);

    // The type. Changing it resets the text for the new type, lets go of the object (freeing an
    // owned stream) and gives an IS_IMAGE value a new stream; no change signal.
    T_Data_Type Data_Type() const { return F_Data_Type; }
    void set_Data_Type(T_Data_Type data_type);

    // The stored text, written unchanged.
    const std::string& Text() const { return F_Text; }
    void set_Text(std::string_view text);
    // Exchanges the stored text with the given one, without a change signal: storage that keeps
    // values outside value objects runs this value's conversions on its own texts.
    void Exchange_Text(std::string& text) noexcept { F_Text.swap(text); }

    // Published properties.
    const std::string& Value_Text() const { return F_Text; }
    void set_Value_Text(std::string_view text) { set_Text(text); }
    long double Value_Num() const;
    void set_Value_Num(long double number);  // stores the number text whatever the type
    T_Logic Value_Logic() const { return AsLogic(); }
    void set_Value_Logic(T_Logic logic) { set_AsLogic(logic); }
    const std::string& Value_Date() const { return F_Text; }
    void set_Value_Date(std::string_view date) { set_Text(date); }

    // Reading and writing with conversion.
    std::string AsText() const;
    void set_AsText(std::string_view text);
    long double AsNum() const;
    void set_AsNum(long double number);
    T_Logic AsLogic() const;
    void set_AsLogic(T_Logic logic);
    std::string AsDate() const;
    void set_AsDate(std::string_view date);
    int AsInt() const;
    void set_AsInt(int number);
    bool Asboolean() const { return AsLogic() == Logic_True; }
    void set_Asboolean(bool b) { set_AsLogic(b ? Logic_True : Logic_False); }

    // Memo texts: lines each followed by CR LF.
    void set_AsMemo(const Text_Lines& lines);
    std::string AsMemoText() const;
    int line_count() const;
    void add2memo(std::string_view line);
    void add2memo_lines(const Text_Lines& lines);

    // The owned stream at position 0 (IS_IMAGE values; null otherwise).
    T_Stream* Asstream();
    // Copies the extension and content of `stream` into the stream this value holds.
    void set_Asstream(const T_Stream* stream);

    // The object an IS_OBJECT or IS_FLDS value refers to (not owned); an IS_IMAGE value's stream.
    Object* object() const { return f_object; }
    void set_object(Object* obj);

    int Decimals() const { return F_Decimals; }
    void set_Decimals(int decimals) { F_Decimals = decimals; }

    // Copies the other's type, then its value. Nothing when other is null.
    void Assign(const O_Value* other);
    // Copies the other's value into this value's type. Nothing when other is null.
    void Assign_Value(const O_Value* other);
    void Clear();

    T_Logic Is_Empty() const { return Bool_To_Logic(value_is_empty()); }
    bool value_is_empty() const;
    bool value_not_empty() const { return !value_is_empty(); }

    // Comparisons by this value's type; '0' when other is null.
    T_Logic Is_Equal(const O_Value* other) const;
    T_Logic Is_Greater(const O_Value* other) const;
    T_Logic Is_Less(const O_Value* other) const;
    T_Logic Is_Equal_Greater(const O_Value* other) const;
    T_Logic Is_Equal_Less(const O_Value* other) const;
    T_Logic Is_Equal_Nearest(const O_Value* other) const;

private:
    void store(std::string_view text) { F_Text.assign(text); }
    // Stores when different and signals then only (the rule of IS_UNKNOWN writes).
    void store_if_changed(std::string_view text);
    T_Stream* own_stream() const { return F_Data_Type == IS_IMAGE ? f_stream.get() : nullptr; }
    int compare(const O_Value& other) const;  // <0, 0, >0 by type; 2 when the type has no order

    T_Data_Type F_Data_Type;
    std::string F_Text;
    Object* f_object = nullptr;
    std::unique_ptr<T_Stream> f_stream;
    int F_Decimals = 0;
};

// A list that owns its values.
class O_Values : public O_Owning_List<O_Value> {
public:
    O_Values() = default;

    O_Value* Get_Item(int index) const;
    void Add(std::unique_ptr<O_Value> value);
    void Insert(int index, std::unique_ptr<O_Value> value);
    // Frees the value at the index and puts the new one there.
    void Set_Item(int index, std::unique_ptr<O_Value> value);
    // Removes the entry and hands its value to the caller.
    std::unique_ptr<O_Value> Delete(int index);
    void Clear();
    // Appends a copy of each value of the other list (same type, O_Value::Assign).
    void Assign(const O_Values& other);

    T_Data_Type F_Data_Type = IS_TEXT;  // not used by the list's operations
};

// An event method taking a value.
using T_Value_Event = std::function<void(O_Value& Value)>;

}  // namespace qzv
