// Value conversions and the driver-to-backend rule of the database engine.
#include "platform/db/db_types.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/db/db_sql_text_p.h"

namespace qzv::plat {

// Turns driver names into backends and reads a stored Db_Value back as text, a number or an
// integer. The conversions never report a mismatch: null reads as "" or 0, and so does text that
// is no number when a number is asked for. as_integer goes through as_number unless an integer is
// stored, and as_text hands floating values to number_text.
Db_Backend_Kind backend_for_driver(std::string_view driver) {
    static constexpr std::array<std::string_view, 6> refused = {"DBASE",   "PARADOX", "CLIPPER",
                                                                "FOXBASE", "BTRIEVE", "MSACCESS"};
    const std::string name = db_text::upper(driver);
    if (name.find_first_not_of(' ') == std::string::npos) return Db_Backend_Kind::unsupported;
    for (std::string_view r : refused)
        if (name == r) return Db_Backend_Kind::unsupported;
    if (name == "SQLITE") return Db_Backend_Kind::sqlite;
    if (name == "MYSQL") return Db_Backend_Kind::mariadb;
    return Db_Backend_Kind::odbc;
}

namespace {

std::string number_text(long double v) {
    std::array<char, 64> buf{};
    // A value that came from a double prints as that double's shortest text ("0.1", not the
    // binary expansion in long double precision).
    const double d = static_cast<double>(v);
    const auto r = (static_cast<long double>(d) == v)
                       ? std::to_chars(buf.data(), buf.data() + buf.size(), d)
                       : std::to_chars(buf.data(), buf.data() + buf.size(), v);
    // to_chars writes no terminating zero, so the text ends at r.ptr.
    return std::string(buf.data(), r.ptr);
}

}  // namespace

std::string Db_Value::as_text() const {
    if (const auto* s = std::get_if<std::string>(&data_)) return *s;
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(long long i) const { return std::to_string(i); }
        std::string operator()(long double v) const { return number_text(v); }
        std::string operator()(const Db_Blob& b) const { return b.bytes; }
    };
    return std::visit(Visitor{}, data_);
}

long double Db_Value::as_number() const {
    if (const auto* i = std::get_if<long long>(&data_)) return static_cast<long double>(*i);
    if (const auto* v = std::get_if<long double>(&data_)) return *v;
    if (const auto* s = std::get_if<std::string>(&data_)) {
        long double out = 0;
        // The result of parse_number decides, so refused text gives 0 whatever was left in out.
        return db_text::parse_number(*s, out) ? out : 0;
    }
    return 0;
}

long long Db_Value::as_integer() const {
    // A stored integer skips the detour through long double, which on some platforms has too few
    // bits to hold it exactly.
    if (const auto* i = std::get_if<long long>(&data_)) return *i;
    const long double v = std::trunc(as_number());
    // Casting a value outside the range of long long is undefined, so the bounds stay just inside
    // it. Written as a negation, the test also catches NaN, which fails both comparisons and gives
    // 0. For 2.9 the result is 2, for -2.9 it is -2.
    if (!(v > -9.2e18L && v < 9.2e18L)) return 0;
    return static_cast<long long>(v);
}

}  // namespace qzv::plat
