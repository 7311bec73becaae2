// Time texts, unique ids and GUIDs.
#include "core/unique_ids.h"

#include <sys/random.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/utf8.h"

namespace qzv {

namespace {

// Turns clock values into time texts, time codes and ids, and reads entered times back.
// Now_Date_Time asks the installed clock source first and the system clock otherwise; Moment_Of
// splits a value into a whole day and a millisecond, and the decoded times, time codes and unique
// texts all build on that split. A unique id is the instance prefix, an optional tag and the text
// from Append_Unique_Text, which keeps its counter and last issued moment in one process-wide
// state. GUIDs use neither the clock nor that state: their bits come from Fill_Random_Bytes.
constexpr long long ms_per_day = 86'400'000;
constexpr long long serial_of_1970 = 25'569;  // 1970-01-01
constexpr long long serial_of_2000 = 36'526;  // 2000-01-01

// Built on first use, so the clock can be read or replaced even while other static objects are
// being initialised. Set_Clock assigns through the returned reference.
std::function<T_Date_Time()>& Clock_Source() {
    static std::function<T_Date_Time()> source;
    return source;
}

// The local time's offset from UTC in seconds at the given second; the last one read is kept,
// since offsets change only from one whole second to the next.
long long Local_Offset(std::time_t seconds) {
    static std::time_t last_second = 0;
    static long long last_offset = 0;
    // Second 0 is a real time (the start of 1970), so a flag, not a zero, marks that nothing has
    // been read yet.
    static bool known = false;
    if (!known || seconds != last_second) {
        std::tm local{};
        localtime_r(&seconds, &local);
        last_second = seconds;
        // Seconds east of UTC, daylight saving included, so the offset is added to UTC to get
        // local time.
        last_offset = static_cast<long long>(local.tm_gmtoff);
        known = true;
    }
    return last_offset;
}

T_Date_Time System_Now() {
    using namespace std::chrono;
    auto since_epoch = system_clock::now().time_since_epoch();
    long long unix_ms = duration_cast<milliseconds>(since_epoch).count();
    long long local_ms = unix_ms + Local_Offset(static_cast<std::time_t>(unix_ms / 1000)) * 1000;
    // Division truncates toward zero, so a negative remainder needs one day less: -1 ms gives day
    // -1 and 86,399,999 ms, not day 0 and a negative time.
    long long day = local_ms / ms_per_day - (local_ms % ms_per_day < 0 ? 1 : 0);
    long long ms = local_ms - day * ms_per_day;
    return static_cast<long double>(day + serial_of_1970) +
           static_cast<long double>(ms) / ms_per_day;
}

// Whole day and millisecond of the day of a date-time value.
struct Moment {
    // Must stay declared before ms: the defaulted comparison goes by declaration order, and
    // Append_Unique_Text relies on it to tell an earlier moment from a later one.
    long long day = 0;
    long long ms = 0;
    auto operator<=>(const Moment&) const = default;
};

Moment Moment_Of(T_Date_Time t) {
    // Rounds down for negative values too, so the time part is not negative: -0.25 becomes day -1
    // and 64,800,000 ms.
    long double day = std::floor(t);
    // Rounded, not cut: the fraction is rarely exact in binary, and cutting could lose a
    // millisecond.
    long long ms = std::llround((t - day) * ms_per_day);
    // A time within half a millisecond of midnight rounds to 86,400,000. It is held at
    // 23:59:59.999, so the day stays as found and the hour cannot become 24.
    if (ms >= ms_per_day) ms = ms_per_day - 1;
    return {static_cast<long long>(day), ms};
}

struct Unique_State {
    // The number the next unique text takes, 0 to 999.
    int counter = 0;
    // Until this is set, the last moment and counter mean nothing and are not compared.
    bool issued = false;
    Moment last;
    int last_counter = 0;
};

Unique_State& Unique() {
    static Unique_State state;
    return state;
}

// Lays the parts side by side as decimal digits: 13:05:09.042 becomes 130,509,042. The number has
// gaps but still grows through the day, so it keeps the order of the times.
long long Time_Code_Number(long long ms_of_day) {
    long long h = ms_of_day / 3'600'000, m = ms_of_day / 60'000 % 60;
    long long s = ms_of_day / 1000 % 60, ms = ms_of_day % 1000;
    return h * 10'000'000 + m * 100'000 + s * 1000 + ms;
}

std::string Upper_Hex(std::uint64_t bits, int digits) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(digits), '0');
    // Fills from the right, four bits per digit; bits beyond the requested digits are dropped.
    for (int i = digits - 1; i >= 0; --i, bits >>= 4)
        text[static_cast<std::size_t>(i)] = hex[bits & 15];
    return text;
}

// The base-36 digits of n >= 0 (as Num_To_Base36 writes them), led by zeros up to `width`.
void Append_Base36(std::string& out, long long n, int width) {
    static constexpr char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Large enough for any 64-bit number, which has at most 13 digits in base 36.
    char buffer[16];
    int at = sizeof buffer;
    // Unsigned: the divisions by 36 are then plain multiplications.
    auto u = static_cast<unsigned long long>(n);
    // Runs at least once, so 0 still gives a digit.
    do {
        buffer[--at] = digits[u % 36];
        u /= 36;
    } while (u > 0);
    // The width is a minimum: 35 at width 2 gives "0Z", while a longer number is written whole.
    for (int length = static_cast<int>(sizeof buffer) - at; length < width; ++length) out += '0';
    out.append(buffer + at, sizeof buffer - static_cast<std::size_t>(at));
}

}  // namespace

T_Date_Time Now_Date_Time() {
    const auto& source = Clock_Source();
    return source ? source() : System_Now();
}

void Set_Clock(std::function<T_Date_Time()> source) { Clock_Source() = std::move(source); }

void Decode_Time(T_Date_Time t, T_Decoded_Time& decoded) {
    // All four parts come from one rounded millisecond count, so they agree with each other: 0.5
    // gives 43,200,000 ms, hence 12:00:00.000.
    long long ms = Moment_Of(t).ms;
    decoded.hour = static_cast<int>(ms / 3'600'000);
    decoded.minute = static_cast<int>(ms / 60'000 % 60);
    decoded.second = static_cast<int>(ms / 1000 % 60);
    decoded.millisecond = static_cast<int>(ms % 1000);
}

std::string Time_To_Text(T_Date_Time t) {
    T_Decoded_Time d;
    Decode_Time(t, d);
    // Every part is below 100.
    const char text[8] = {
        static_cast<char>('0' + d.hour / 10),   static_cast<char>('0' + d.hour % 10),   ':',
        static_cast<char>('0' + d.minute / 10), static_cast<char>('0' + d.minute % 10), ':',
        static_cast<char>('0' + d.second / 10), static_cast<char>('0' + d.second % 10)};
    // The array has no terminating zero, so the length must be passed.
    return std::string(text, sizeof text);
}

std::string Now_Time_Text() { return Time_To_Text(Now_Date_Time()); }

void Parse_Time_Text(std::string_view text, std::string_view sep, T_Parsed_Time& parsed) {
    parsed = T_Parsed_Time{};
    std::string work = Trim_Upper(text);
    struct Mark {
        std::string_view text;
        int am_pm;
    };
    // The first mark in this list that occurs wins, wherever it stands. The text from the mark on
    // is dropped, so the time has to come before it.
    for (Mark mark : {Mark{"AM", 0}, Mark{"ص", 0}, Mark{"PM", 1}, Mark{"م", 1}}) {
        std::size_t at = work.find(mark.text);
        if (at == std::string::npos) continue;
        parsed.am_pm = mark.am_pm;
        work.resize(at);
        break;
    }
    std::string separator = Upper_Text(sep);
    // Splits off the part before the next separator; the whole rest when there is none.
    auto next_part = [&](bool& found) {
        // Searching for an empty separator would match at 0 without end, so without one the whole
        // text is the hour.
        std::size_t at = separator.empty() ? std::string::npos : work.find(separator);
        found = at != std::string::npos;
        std::string part = found ? work.substr(0, at) : work;
        work = found ? work.substr(at + separator.size()) : std::string();
        return Str_To_Int(part);
    };
    bool found = false;
    parsed.hour = next_part(found);
    // No separator after this part means nothing follows, and the remaining parts keep their 0:
    // "7:30" sets hour 7 and minute 30 and leaves the second 0.
    if (!found) return;
    parsed.minute = next_part(found);
    if (!found) return;
    parsed.second = next_part(found);
}

std::string Time_Text_24(std::string_view text, std::string_view sep) {
    T_Parsed_Time p;
    Parse_Time_Text(text, sep, p);
    int hour = p.hour + (p.am_pm == 1 ? 12 : 0);
    return Int_To_Padded_Text(hour, 2) + std::string(sep) + Int_To_Padded_Text(p.minute, 2) +
           std::string(sep) + Num_To_Text(p.second);
}

long double Time_Text_To_Num(std::string_view text) {
    T_Parsed_Time p;
    Parse_Time_Text(text, ":", p);
    // Reads hour and minute as a decimal number, the minutes as hundredths; without the padding
    // 7:05 would read as 7.5. A minute is 0.01, so a second is 1/6000: "7:05:30" gives 7.05 +
    // 0.005 = 7.055.
    return Str_To_Num(Num_To_Text(p.hour) + "." + Int_To_Padded_Text(p.minute, 2)) +
           static_cast<long double>(p.second) / 6000;
}

std::string Time_Code_Text(T_Date_Time t) {
    // The day plays no part: the same time on two days gives the same code.
    return Num_To_Base36(static_cast<long double>(Time_Code_Number(Moment_Of(t).ms)));
}

namespace {

// The next unique text (see New_Unique_Text), appended to `out`.
void Append_Unique_Text(std::string& out) {
    Unique_State& u = Unique();
    Moment now = Moment_Of(Now_Date_Time());
    int counter = u.counter;
    // Moves on with every text, whatever the clock does; 999 is followed by 0.
    u.counter = (u.counter + 1) % 1000;
    // When the clock has not passed the last issued moment, that moment is used again, so the pair
    // of moment and counter rises from text to text.
    if (u.issued && now <= u.last) {
        now = u.last;
        // The time moves on only once the counter has come round: after 999 at ms 500, counter 0
        // takes ms 501, while 6 after 5 stays at 500. Past the last millisecond it goes to the
        // next day's first.
        if (counter <= u.last_counter && ++now.ms == ms_per_day) now = {now.day + 1, 0};
    }
    u.issued = true;
    u.last = now;
    u.last_counter = counter;
    // For 2024-01-01 13:05:09.042 and counter 35 the parts are "6RI" (day 8,766), "25P9F6" and
    // "0Z".
    Append_Base36(out, std::llabs(now.day - serial_of_2000), 1);
    // The fixed widths hold the largest values: 235,959,999 needs six digits, and 999 is "RR".
    Append_Base36(out, Time_Code_Number(now.ms), 6);
    Append_Base36(out, counter, 2);
}

// Room for a unique text: days (at most 4 base-36 digits for centuries), 6 and 2 more digits.
constexpr std::size_t unique_text_room = 12;

// The part of the instance id that leads every unique id.
std::string_view Prefix_View() {
    const std::string& id = Instance_Id();
    // The size check matters: substr(2) on a text shorter than two characters throws.
    return id.size() > 2 ? std::string_view(id).substr(2) : std::string_view();
}

}  // namespace

std::string New_Unique_Text() {
    std::string out;
    out.reserve(unique_text_room);
    Append_Unique_Text(out);
    return out;
}

// Forgets the last moment as well as the counter, so under a fixed clock the same sequence of
// texts comes again.
void Reset_Unique_Counter() { Unique() = Unique_State{}; }

std::string Unique_Prefix() { return std::string(Prefix_View()); }

std::string New_Unique_Id() {
    const std::string_view prefix = Prefix_View();
    std::string id;
    id.reserve(prefix.size() + unique_text_room);
    id += prefix;
    Append_Unique_Text(id);
    return id;
}

std::string New_Unique_Id_With(std::string_view tag) {
    // Declared outside the branch because t may view it until the id is built.
    std::string converted;
    std::string_view t = tag;
    if (!Is_Empty_Text(t)) {
        if (Is_Digits_Text(t) == Logic_True) {
            // A tag of digits is shortened by writing it in base 36: "1295" becomes "ZZ".
            converted = Num_To_Base36(Str_To_Num(t));
            t = converted;
        }
        std::size_t length = utf8_length(t);
        // Keeps the last four characters, "ABCDEF" giving "CDEF". Counting characters, not bytes,
        // keeps the cut from splitting a multi-byte letter.
        if (length > 4) t = t.substr(utf8_offset(t, length - 4));
    }
    const std::string_view prefix = Prefix_View();
    std::string id;
    id.reserve(prefix.size() + t.size() + unique_text_room);
    id += prefix;
    id += t;
    Append_Unique_Text(id);
    return id;
}

std::string New_Session_Id() {
    std::string id = "S";
    id += New_Unique_Id();
    return id;
}

void Fill_Random_Bytes(void* buffer, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t got = 0;
    while (got < size) {
        // May deliver fewer bytes than asked for, so the loop goes on behind those already filled.
        const ssize_t n = getrandom(bytes + got, size - got, 0);
        if (n < 0) {
            // A signal interrupted the call before it delivered anything; it is simply repeated.
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("No random source: ") + std::strerror(errno));
        }
        got += static_cast<std::size_t>(n);
    }
}

std::string New_Guid_Text() {
    // The bits come from the operating system's random source: session ids are GUIDs, and a
    // generator seeded from 32 bits would make them guessable.
    std::uint64_t bits[2] = {0, 0};
    Fill_Random_Bytes(bits, sizeof bits);
    std::uint64_t high = bits[0], low = bits[1];
    // Replaces the first digit of the third group with 4; the next line limits the first digit of
    // the fourth group to 8, 9, A or B. The other 122 bits stay random.
    high = (high & ~0xF000ULL) | 0x4000ULL;            // version 4
    low = (low & ~(0xC0ULL << 56)) | (0x80ULL << 56);  // variant 1
    std::string hex = Upper_Hex(high, 16) + Upper_Hex(low, 16);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
           hex.substr(16, 4) + "-" + hex.substr(20, 12);
}

std::string New_Guid_Name() {
    std::string name;
    for (char c : New_Guid_Text())
        if (c != '-') name += c;
    // A GUID starting with A to F stays at 32 characters; one starting with a digit gets an "A" in
    // front and has 33.
    if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z') return name;
    return "A" + name;
}

}  // namespace qzv
