// Upper bounds of text widths (see text_width_bound.h).
//
// Widths are kept in 1/64 pixels, the unit of the shaped advances, and rounded to pixels only
// at the end as a measured width is, so a text whose neighbours neither narrow nor widen each
// other gets exactly its measured width.
#include "platform/gui/text_width_bound.h"

#include <QChar>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QString>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gui/qt_convert_p.h"

namespace qzv::plat {

namespace {

constexpr char32_t tatweel = 0x0640;
constexpr char32_t low_chars = 0x800;  // kept in a plain table: Latin, Greek, Hebrew, Arabic

// The character at text[i], moving i past it; -1 when the bytes there are no valid UTF-8
// character (the text is then read with replacement characters).
long next_char(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (size == 0 || lead > 0xF4 || i + size > text.size()) return -1;
    long c = lead & (size == 2 ? 0x1F : size == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < size; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return -1;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    const long least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[size] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return -1;
    i += size;
    return c;
}

// Hashes a kept run's text and a piece of a text alike, so that looking up a piece copies nothing.
struct Text_Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

// Pixels from 1/64 pixels, rounded to the nearest as a measured width is.
int to_pixels(std::int64_t fixed) { return static_cast<int>((fixed + 32) >> 6); }

}  // namespace

struct Text_Width_Bound::Impl {
    Font font;
    QFont qfont;
    std::unique_ptr<QFontMetricsF> metrics;
    // Each character measured has a slot: its widest advance, and a row of the pair table.
    std::vector<std::int32_t> low_slots;
    std::unordered_map<char32_t, std::int32_t> other_slots;
    std::vector<char32_t> chars;
    std::vector<std::int64_t> advances;
    // Whether the pair of each two slots (first * stride + second) touches.
    std::size_t stride = 0;
    std::vector<std::int8_t> pairs;  // 1 touching, 0 not, -1 not measured yet
    // The shaped width of each run of touching neighbours met so far.
    std::unordered_map<std::string, std::int64_t, Text_Hash, std::equal_to<>> runs;

    void reset(const Font& f) {
        font = f;
        qfont = To_QFont(f);
        metrics = std::make_unique<QFontMetricsF>(qfont);
        low_slots.assign(low_chars, -1);
        other_slots.clear();
        chars.clear();
        advances.clear();
        stride = 0;
        pairs.clear();
        runs.clear();
    }

    std::int64_t width(const QString& text) const {
        return std::llround(metrics->horizontalAdvance(text) * 64);
    }
    std::int64_t width(std::initializer_list<char32_t> text) const {
        return width(QString::fromUcs4(text.begin(), static_cast<qsizetype>(text.size())));
    }

    // The widest advance of a character: alone, mirrored (as in a right-to-left run) and in
    // each form it takes when joined to its neighbours.
    std::int64_t widest_advance(char32_t c) const {
        std::int64_t widest = width({c});
        if (QChar::hasMirrored(c)) widest = std::max(widest, width({QChar::mirroredChar(c)}));
        const QChar::JoiningType joining = QChar::joiningType(c);
        const bool joins_before = joining == QChar::Joining_Dual || joining == QChar::Joining_Right;
        const bool joins_after = joining == QChar::Joining_Dual || joining == QChar::Joining_Left;
        if (!joins_before && !joins_after) return widest;
        const std::int64_t kashida = width({tatweel});
        if (joins_before) widest = std::max(widest, width({tatweel, c}) - kashida);
        if (joins_after) widest = std::max(widest, width({c, tatweel}) - kashida);
        if (joins_before && joins_after)
            widest = std::max(widest, width({tatweel, c, tatweel}) - 2 * kashida);
        return widest;
    }

    std::int32_t slot(char32_t c) {
        std::int32_t* kept = nullptr;
        if (c < low_chars) {
            kept = &low_slots[c];
        } else {
            const auto found = other_slots.find(c);
            if (found != other_slots.end()) return found->second;
        }
        if (kept != nullptr && *kept >= 0) return *kept;
        const auto s = static_cast<std::int32_t>(chars.size());
        chars.push_back(c);
        advances.push_back(widest_advance(c));
        if (kept != nullptr)
            *kept = s;
        else
            other_slots.emplace(c, s);
        if (chars.size() > stride) grow_pairs();
        return s;
    }

    void grow_pairs() {
        const std::size_t wider = std::max<std::size_t>(64, 2 * stride);
        std::vector<std::int8_t> table(wider * wider, -1);
        for (std::size_t a = 0; a < stride; ++a)
            std::copy_n(pairs.begin() + static_cast<std::ptrdiff_t>(a * stride), stride,
                        table.begin() + static_cast<std::ptrdiff_t>(a * wider));
        pairs.swap(table);
        stride = wider;
    }

    // The glyphs the shaping draws for a text, in drawing order.
    std::vector<quint32> glyphs(const QString& text) const {
        QTextLayout layout(text, qfont);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        std::vector<quint32> drawn;
        for (const QGlyphRun& run : line.glyphRuns())
            for (quint32 g : run.glyphIndexes()) drawn.push_back(g);
        return drawn;
    }

    // Whether two characters shape together other than side by side: kerned, joined or ligated
    // (their glyphs or their width differ from those of each alone).
    bool touching(std::int32_t a, std::int32_t b) {
        std::int8_t& kept = pairs[static_cast<std::size_t>(a) * stride + b];
        if (kept < 0) {
            const char32_t both[] = {chars[a], chars[b]};
            const QString pair = QString::fromUcs4(both, 2);
            std::vector<quint32> apart = glyphs(QString::fromUcs4(&both[0], 1));
            const std::vector<quint32> second = glyphs(QString::fromUcs4(&both[1], 1));
            apart.insert(apart.end(), second.begin(), second.end());
            kept = width(pair) != advances[a] + advances[b] || glyphs(pair) != apart ? 1 : 0;
        }
        return kept == 1;
    }

    std::int64_t run_width(std::string_view run) {
        const auto found = runs.find(run);
        if (found != runs.end()) return found->second;
        const std::int64_t w = width(To_Q(std::string(run)));
        runs.emplace(std::string(run), w);
        return w;
    }
};

Text_Width_Bound::Text_Width_Bound() : impl_(std::make_unique<Impl>()) {}
Text_Width_Bound::~Text_Width_Bound() = default;

void Text_Width_Bound::set_Font(const Font& font) {
    const Font& kept = impl_->font;
    if (impl_->metrics && kept.Name == font.Name && kept.Size == font.Size &&
        kept.Style == font.Style)
        return;
    impl_->reset(font);
}

int Text_Width_Bound::Bound(std::string_view text) {
    Impl& m = *impl_;
    if (!m.metrics) m.reset(m.font);
    // The text in runs: a character that touches the one before it (kerned, joined, ligated)
    // extends its run; a lone character counts its widest advance, a longer run its width.
    std::int64_t total = 0;
    std::size_t run_begin = 0;
    int run_chars = 0;
    std::int32_t before = -1;
    auto end_run = [&](std::size_t end) {
        if (run_chars == 1)
            total += m.advances[before];
        else if (run_chars > 1)
            total += m.run_width(text.substr(run_begin, end - run_begin));
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const long c = next_char(text, i);
        if (c < 0) return to_pixels(m.width(To_Q(std::string(text))));
        const std::int32_t s = m.slot(static_cast<char32_t>(c));
        if (before < 0 || !m.touching(before, s)) {
            end_run(at);
            run_begin = at;
            run_chars = 0;
        }
        ++run_chars;
        before = s;
    }
    end_run(text.size());
    return to_pixels(total);
}

}  // namespace qzv::plat
