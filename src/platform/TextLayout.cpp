// Text layout: markup, bidi levels, runs, shaping, line breaking, visual order and quads.
#include "platform/TextLayout.h"

#include <fribidi.h>
#include <unicode/ubrk.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <strings.h>

#include "platform/FontFace.h"
#include "platform/FontLibrary.h"
#include "platform/GlyphAtlas.h"

namespace platform {

namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;
constexpr std::uint32_t kNewline = '\n';
// Marks where a long word may break (German compounds); drawn as a hyphen only at a line's end.
constexpr std::uint32_t kSoftHyphen = 0x00AD;
// Cached quads outside colour tags hold this instead of a colour: the base colour is not part of
// a layout (a fading label stays cached), it is filled in as the quads are handed out.
const Vec4 kBaseColour(-1.0f);
// Likewise the outline's and the shadow's quads hold these.
const Vec4 kOutlineColour(-2.0f);
const Vec4 kShadowColour(-3.0f);

// One code point of UTF-8 at `i` (advanced past it). A stray byte, or a sequence cut short, reads
// as one U+FFFD.
std::uint32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
  const std::uint8_t lead = byte(i);
  int length = 0;
  std::uint32_t cp = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07u;
  } else {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k < length; ++k) {
    const std::size_t at = i + static_cast<std::size_t>(k);
    if (at >= s.size() || (byte(at) & 0xC0) != 0x80) {  // cut short: one replacement for the lot
      i = at;
      return kReplacement;
    }
    cp = (cp << 6) | (byte(at) & 0x3Fu);
  }
  // Smallest code point each length may encode, indexed by the length, so that overlong forms
  // fail: C1 81 would decode to 0x41, below 0x80.
  static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = cp >= kSmallest[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
  // A complete but invalid sequence moves on by its lead byte only; the continuation bytes then
  // read as stray ones, so C1 81 yields two U+FFFD.
  i += valid ? static_cast<std::size_t>(length) : 1;
  return valid ? cp : kReplacement;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool ParseColour(std::string_view value, Vec4& colour, std::span<const NamedColour> renamed) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  for (const NamedColour& named : renamed) {
    if (SameName(value, named.name)) {
      colour = named.colour;
      return true;
    }
  }
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (!value.empty() && value[0] == '#') {
    if (value.size() != 7 && value.size() != 9) return false;
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t c = 0; c * 2 + 1 < value.size(); ++c) {
      const int high = HexDigit(value[1 + c * 2]), low = HexDigit(value[2 + c * 2]);
      if (high < 0 || low < 0) return false;
      channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    colour = Vec4(channels[0], channels[1], channels[2], channels[3]);
    return true;
  }
  struct Named {
    const char* name;
    std::uint32_t rgb;
  };
  static constexpr Named kNames[] = {
      {"aqua", 0x00ffff},     {"black", 0x000000},  {"blue", 0x0000ff},    {"brown", 0xa52a2a},
      {"cyan", 0x00ffff},     {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
      {"grey", 0x808080},     {"gray", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
      {"magenta", 0xff00ff},  {"maroon", 0x800000}, {"navy", 0x000080},    {"olive", 0x808000},
      {"orange", 0xffa500},   {"purple", 0x800080}, {"red", 0xff0000},     {"silver", 0xc0c0c0},
      {"teal", 0x008080},     {"white", 0xffffff},  {"yellow", 0xffff00},
  };
  for (const Named& named : kNames) {
    if (value.size() == std::char_traits<char>::length(named.name) &&
        strncasecmp(value.data(), named.name, value.size()) == 0) {
      colour = Vec4(static_cast<float>((named.rgb >> 16) & 0xFF) / 255.0f,
                    static_cast<float>((named.rgb >> 8) & 0xFF) / 255.0f,
                    static_cast<float>(named.rgb & 0xFF) / 255.0f, 1.0f);
      return true;
    }
  }
  return false;
}

bool IsBreakingSpace(std::uint32_t cp) { return cp == ' ' || cp == 0x3000; }

// Hangul syllables and jamo: Korean is broken at spaces only, never inside a word.
bool IsHangul(std::uint32_t cp) {
  return (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F);
}

// Lets ResolveLevels skip the bidi algorithm for plain paragraphs. Explicit controls and isolates
// count as well, since they can raise levels without any right-to-left letter.
bool HasStrongRtl(const FriBidiCharType* types, int count) {
  for (int i = 0; i < count; ++i) {
    if (FRIBIDI_IS_RTL(types[i]) || FRIBIDI_IS_EXPLICIT(types[i]) || FRIBIDI_IS_ISOLATE(types[i])) return true;
  }
  return false;
}

template <typename T>
void Mix(std::uint64_t& hash, const T& value) {
  hash ^= std::hash<T>{}(value) + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
}

std::uint64_t HashOf(std::string_view text, const TextStyle& s) {
  std::uint64_t hash = std::hash<std::string_view>{}(text);
  Mix(hash, std::string_view(s.font.family));
  Mix(hash, s.font.faceIndex);
  Mix(hash, s.fontSize);
  Mix(hash, s.rectSize.x);
  Mix(hash, s.rectSize.y);
  Mix(hash, static_cast<int>(s.alignment) | (s.richText ? 16 : 0) | (s.wrap ? 32 : 0) | (s.bestFit ? 64 : 0));
  Mix(hash, s.minSize);
  Mix(hash, s.maxSize);
  Mix(hash, s.lineSpacing);
  Mix(hash, s.outlineWidth);
  Mix(hash, s.shadowOffset.x);
  Mix(hash, s.shadowOffset.y);
  Mix(hash, s.shadowColour.a > 0.0f);
  return hash;
}

// Equal styles apart from the colour lay out the same quads.
bool SameLayout(const TextStyle& a, const TextStyle& b) {
  return a.font == b.font && a.fontSize == b.fontSize && a.rectSize == b.rectSize && a.alignment == b.alignment &&
         a.richText == b.richText && a.wrap == b.wrap && a.bestFit == b.bestFit && a.minSize == b.minSize &&
         a.maxSize == b.maxSize && a.lineSpacing == b.lineSpacing && a.outlineWidth == b.outlineWidth &&
         a.shadowOffset == b.shadowOffset && (a.shadowColour.a > 0.0f) == (b.shadowColour.a > 0.0f);
}

Vec4 Faded(Vec4 colour, float alpha) { return Vec4(Vec3(colour), colour.a * alpha); }

// Copies cached quads out: the base colour where the quads hold its stand-in, the outline's and
// the shadow's colours where they hold theirs, and tag colours, all taking the base alpha.
void AppendColoured(const std::vector<GlyphQuad>& quads, const TextStyle& style, std::vector<GlyphQuad>& out) {
  const Vec4 base = style.colour;
  for (const GlyphQuad& quad : quads) {
    GlyphQuad& copy = out.emplace_back(quad);
    if (quad.colour.r >= 0.0f) copy.colour = Faded(quad.colour, base.a);
    else if (quad.colour.r == kBaseColour.r) copy.colour = base;
    else if (quad.colour.r == kOutlineColour.r) copy.colour = Faded(style.outlineColour, base.a);
    else copy.colour = Faded(style.shadowColour, base.a);
  }
}

// The largest size in [low, high] that `fits` (sizes fit up to some size and not above it), by
// bisection; low - 1 when none does.
template <typename Fits>
int LargestFitting(int low, int high, Fits fits) {
  int best = low - 1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    if (fits(middle)) {
      best = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return best;
}

}  // namespace

bool ParseRichTextColour(std::string_view value, Vec4& colour, std::span<const NamedColour> renamed) {
  return ParseColour(value, colour, renamed);
}

void SetStyleFromText(const Text& text, const Font& font, Vec2 rectSize, TextStyle& style) {
  if (style.font.family != font.family) style.font.family = font.family;
  style.font.faceIndex = font.faceIndex;
  style.fontSize = text.fontSize;
  style.rectSize = rectSize;
  style.alignment = text.alignment;
  style.richText = text.richText;
  style.bestFit = text.bestFit;
  style.minSize = text.minSize;
  style.maxSize = text.maxSize;
  style.lineSpacing = text.lineSpacing;
  style.colour = text.drawColor();
  style.outlineWidth = text.outlineWidth;
  style.outlineColour = text.outlineColor;
  style.shadowOffset = text.shadowOffset;
  style.shadowColour = text.shadowColor;
}

// The scratch state of one layout; its vectors keep their capacity between layouts.
struct TextLayout::Work {
  struct Run {
    int start = 0, end = 0;  // characters, end excluded
    int level = 0;           // bidi embedding level: odd is right to left
    int face = -1;
    hb_script_t script = HB_SCRIPT_COMMON;
    int glyphStart = 0, glyphEnd = 0;
  };
  struct Shaped {
    int face = -1;
    std::uint32_t glyph = 0;
    int cluster = 0;
    std::int32_t advance = 0, xOffset = 0, yOffset = 0;  // 26.6 pixels
  };
  struct Line {
    int start = 0, end = 0;  // visible characters (trailing spaces dropped)
    std::int32_t width = 0;  // 26.6 pixels
    bool hyphen = false;     // broken at a soft hyphen, which then shows as a hyphen
  };
  struct Segment {
    int start = 0, end = 0, level = 0, run = 0;
  };

  std::vector<std::uint32_t> text;
  std::vector<int> source;
  std::vector<Vec4> colour;
  std::vector<Vec4> colourStack;
  std::vector<FriBidiCharType> types;
  std::vector<FriBidiBracketType> brackets;
  std::vector<FriBidiLevel> levels;
  std::vector<hb_script_t> scripts;
  std::vector<int> faces;
  std::vector<Run> runs;
  std::vector<Shaped> glyphs;
  std::vector<std::int32_t> advance;
  std::vector<Line> lines;
  std::vector<Segment> segments;
  std::vector<GlyphQuad> fill, outlines, shadows;  // a layout's quads by layer, before they are joined
  std::vector<UChar> utf16;           // the text for the line breaker
  std::vector<int> charOfUtf16;       // character index of each UTF-16 unit
  std::vector<std::uint8_t> breakBefore;  // 1 where a line may start (Unicode line breaking)
  hb_buffer_t* buffer = hb_buffer_create();
  UBreakIterator* lineBreaker = OpenLineBreaker();
  int missing = 0;
  int hyphenFace = -1;  // the hyphen drawn where a line breaks at a soft hyphen
  std::uint32_t hyphenGlyph = 0;
  std::int32_t hyphenAdvance = 0;
  bool splitWord = false;  // a word wider than the line had to be broken inside

  Work() = default;
  Work(const Work&) = delete;
  Work& operator=(const Work&) = delete;
  ~Work() {
    hb_buffer_destroy(buffer);
    if (lineBreaker != nullptr) ubrk_close(lineBreaker);
  }

  static UBreakIterator* OpenLineBreaker() {
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* breaker = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
    return U_SUCCESS(status) ? breaker : nullptr;
  }

  void Parse(std::string_view input, const TextStyle& style, std::span<const NamedColour> renamed);
  void ResolveLevels();
  void ResolveScripts();
  void ResolveFaces(const FontLibrary& fonts, std::span<const int> chain);
  void SplitRuns();
  void Shape(const FontLibrary& fonts, int size);
  void FindBreakOpportunities();
  void BreakLines(std::int32_t maxWidth);
  void VisualOrder(const Line& line);

  struct Metrics {
    float ascent = 0, lineHeight = 0, height = 0, width = 0;  // pixels
    bool fits = true;
  };
  // Shapes and breaks the text at a size; the figures of the lines that result.
  Metrics Measure(const FontLibrary& fonts, const TextStyle& style, std::int32_t maxWidth, int metricsFace, int size);
  GlyphQuad QuadOf(const AtlasGlyph& drawn, const Shaped& shaped, std::int32_t pen, float baseline) const;
  // One glyph's quads: its own, and its outline's and shadow's when the style has them.
  void EmitGlyph(GlyphAtlas& atlas, const Shaped& shaped, std::int32_t pen, float baseline, int size, int outline,
                 Vec2 shadowShift, bool shadow);
  // Places the measured lines' glyphs (rasterising them on first use) as quads: the shadow's
  // first, then the outline's, then the glyphs themselves.
  void Emit(GlyphAtlas& atlas, const TextStyle& style, const Metrics& metrics, int size, std::vector<GlyphQuad>& quads);
};

void TextLayout::Work::Parse(std::string_view input, const TextStyle& style, std::span<const NamedColour> renamed) {
  text.clear();
  source.clear();
  colour.clear();
  colourStack.clear();
  std::size_t i = 0;
  while (i < input.size()) {
    if (style.richText && input[i] == '<') {
      const std::string_view rest = input.substr(i);
      if (rest.starts_with("<color=")) {
        const std::size_t close = rest.find('>');
        Vec4 tag{1.0f};
        if (close != std::string_view::npos && ParseColour(rest.substr(7, close - 7), tag, renamed)) {
          colourStack.push_back(tag);
          i += close + 1;
          continue;
        }
      } else if (rest.starts_with("</color>") && !colourStack.empty()) {
        colourStack.pop_back();
        i += 8;
        continue;
      }
    }
    const int at = static_cast<int>(i);
    std::uint32_t cp = DecodeUtf8(input, i);
    if (cp == '\t') cp = ' ';
    if (cp < 0x20 && cp != kNewline) continue;  // other control characters draw nothing
    text.push_back(cp);
    source.push_back(at);
    colour.push_back(colourStack.empty() ? kBaseColour : colourStack.back());
  }
}

void TextLayout::Work::ResolveLevels() {
  const int count = static_cast<int>(text.size());
  types.resize(text.size());
  brackets.resize(text.size());
  levels.assign(text.size(), 0);
  if (count == 0) return;
  fribidi_get_bidi_types(text.data(), count, types.data());
  // Paragraph by paragraph; a paragraph without right-to-left characters stays at level 0.
  for (int start = 0; start < count;) {
    int end = start;
    while (end < count && text[static_cast<std::size_t>(end)] != kNewline) ++end;
    const int length = end - start;
    if (length > 0 && HasStrongRtl(types.data() + start, length)) {
      fribidi_get_bracket_types(text.data() + start, length, types.data() + start, brackets.data() + start);
      // Takes the direction from the first strong character. The call writes the resolved
      // direction back, so it is set anew for each paragraph.
      FriBidiParType direction = FRIBIDI_PAR_ON;
      if (fribidi_get_par_embedding_levels_ex(types.data() + start, brackets.data() + start, length, &direction,
                                              levels.data() + start) == 0) {
        std::fill(levels.begin() + start, levels.begin() + end, FriBidiLevel{0});
      }
    }
    start = end + 1;
  }
}

// Two passes give spaces, digits and punctuation a script from their surroundings, so that they do
// not cut a run in two. In "(abc) 1" the opening bracket becomes Latin in the backward pass, the
// rest in the forward one.
void TextLayout::Work::ResolveScripts() {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  scripts.resize(text.size());
  hb_script_t previous = HB_SCRIPT_COMMON;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == kNewline) previous = HB_SCRIPT_COMMON;
    const hb_script_t script = hb_unicode_script(unicode, text[i]);
    const bool neutral = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
    scripts[i] = neutral ? previous : script;
    if (!neutral) previous = script;
  }
  // Neutral characters that open a paragraph take the script that follows them.
  hb_script_t next = HB_SCRIPT_COMMON;
  for (std::size_t i = text.size(); i-- > 0;) {
    if (text[i] == kNewline) next = HB_SCRIPT_COMMON;
    if (scripts[i] == HB_SCRIPT_COMMON) scripts[i] = next;
    else next = scripts[i];
  }
}

// Picks for most characters the first face of the chain that has a glyph for them. When none has,
// the front face stays, and Shape then counts glyph 0 as missing.
void TextLayout::Work::ResolveFaces(const FontLibrary& fonts, std::span<const int> chain) {
  faces.assign(text.size(), chain.empty() ? -1 : chain.front());
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  int previous = -1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint32_t cp = text[i];
    if (cp == kNewline || chain.empty()) {
      previous = -1;
      continue;
    }
    const hb_script_t script = hb_unicode_script(unicode, cp);
    // Combining marks, the zero-width joiner and non-joiner and the variation selectors act on the
    // character before them. In another face they would fall into another run, where HarfBuzz
    // could not combine them with it.
    const bool joinsPrevious = script == HB_SCRIPT_INHERITED || cp == 0x200D || cp == 0x200C ||
                               (cp >= 0xFE00 && cp <= 0xFE0F);
    const bool neutral = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_UNKNOWN;
    // Marks stay with their base; spaces and punctuation with their neighbour's font when it has them.
    if (previous >= 0 && (joinsPrevious || (neutral && fonts.GlyphIndex(previous, cp) != 0))) {
      faces[i] = previous;
      continue;
    }
    for (const int face : chain) {
      if (fonts.GlyphIndex(face, cp) != 0) {
        faces[i] = face;
        break;
      }
    }
    previous = faces[i];
  }
}

void TextLayout::Work::SplitRuns() {
  runs.clear();
  for (int i = 0, count = static_cast<int>(text.size()); i < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (text[at] == kNewline) continue;
    if (!runs.empty()) {
      Run& last = runs.back();
      // Newlines are in no run, so the gap after one makes `last.end == i` fail and a run never
      // spans two paragraphs.
      if (last.end == i && last.level == levels[at] && last.face == faces[at] && last.script == scripts[at]) {
        ++last.end;
        continue;
      }
    }
    runs.push_back(Run{i, i + 1, levels[at], faces[at], scripts[at]});
  }
}

// Fills glyphs and per-cluster advances for one size, replacing those of the size tried before.
// `missing` starts again too, so it counts only the last size shaped.
void TextLayout::Work::Shape(const FontLibrary& fonts, int size) {
  glyphs.clear();
  advance.assign(text.size(), 0);
  missing = 0;
  for (Run& run : runs) {
    run.glyphStart = static_cast<int>(glyphs.size());
    if (run.face < 0) {  // no font at all: nothing drawn, every character missing
      missing += run.end - run.start;
      run.glyphEnd = run.glyphStart;
      continue;
    }
    const FontFace& face = fonts.FaceAt(run.face);
    face.ScaleShaping(size);
    hb_buffer_clear_contents(buffer);
    // The whole text goes in as context (Arabic joins across runs); clusters index into it.
    hb_buffer_add_codepoints(buffer, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(run.start),
                             run.end - run.start);
    // Clearing the buffer also reset direction and script, so both are set for each run.
    // Right-to-left runs come back with their glyphs already in left-to-right drawing order.
    hb_buffer_set_direction(buffer, (run.level & 1) != 0 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, run.script);
    hb_shape(face.harfbuzz, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned g = 0; g < count; ++g) {
      const int cluster = static_cast<int>(info[g].cluster);
      glyphs.push_back({run.face, info[g].codepoint, cluster, position[g].x_advance, position[g].x_offset,
                        position[g].y_offset});
      // Several glyphs may share a cluster, such as a base and its mark; their advances add up at
      // one character, which is what BreakLines measures.
      advance[static_cast<std::size_t>(cluster)] += position[g].x_advance;
      if (info[g].codepoint == 0) ++missing;
    }
    run.glyphEnd = static_cast<int>(glyphs.size());
  }
}

// Where lines may break, by the Unicode line breaking rules (ICU): after spaces, between CJK
// characters (not before closing punctuation or small kana, not after opening brackets), after
// hyphens; never inside a word. Korean keeps its words whole (breaks at spaces only).
void TextLayout::Work::FindBreakOpportunities() {
  breakBefore.assign(text.size(), 0);
  utf16.clear();
  charOfUtf16.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const UChar32 cp = static_cast<UChar32>(text[i]);
    if (U_IS_BMP(cp)) {
      utf16.push_back(static_cast<UChar>(cp));
      charOfUtf16.push_back(static_cast<int>(i));
    } else {
      utf16.push_back(U16_LEAD(cp));
      utf16.push_back(U16_TRAIL(cp));
      charOfUtf16.push_back(static_cast<int>(i));
      charOfUtf16.push_back(static_cast<int>(i));
    }
  }
  if (utf16.empty()) return;
  UErrorCode status = U_ZERO_ERROR;
  if (lineBreaker != nullptr) ubrk_setText(lineBreaker, utf16.data(), static_cast<std::int32_t>(utf16.size()), &status);
  if (lineBreaker == nullptr || U_FAILURE(status)) {  // no breaker: at spaces only
    for (std::size_t i = 1; i < text.size(); ++i)
      breakBefore[i] = IsBreakingSpace(text[i - 1]) && !IsBreakingSpace(text[i]) ? 1 : 0;
    return;
  }
  for (std::int32_t at = ubrk_first(lineBreaker); at != UBRK_DONE; at = ubrk_next(lineBreaker)) {
    if (at <= 0 || at >= static_cast<std::int32_t>(utf16.size())) continue;
    const auto i = static_cast<std::size_t>(charOfUtf16[static_cast<std::size_t>(at)]);
    if (IsHangul(text[i - 1]) && IsHangul(text[i])) continue;
    breakBefore[i] = 1;
  }
}

void TextLayout::Work::BreakLines(std::int32_t maxWidth) {
  lines.clear();
  splitWord = false;
  const int count = static_cast<int>(text.size());
  const auto cpAt = [&](int i) { return text[static_cast<std::size_t>(i)]; };
  const auto finish = [&](int start, int end, bool broken) {
    while (end > start && IsBreakingSpace(cpAt(end - 1))) --end;
    std::int32_t width = 0;
    for (int i = start; i < end; ++i) width += advance[static_cast<std::size_t>(i)];
    const bool hyphen = broken && end > start && cpAt(end - 1) == kSoftHyphen && hyphenGlyph != 0;
    lines.push_back({start, end, width + (hyphen ? hyphenAdvance : 0), hyphen});
  };
  int paragraph = 0;
  while (paragraph <= count) {
    int end = paragraph;
    while (end < count && cpAt(end) != kNewline) ++end;
    int lineStart = paragraph;
    int breakAt = -1;  // where the current line may end (the next one start)
    std::int32_t width = 0;
    for (int i = paragraph; i < end; ++i) {
      const std::int32_t w = advance[static_cast<std::size_t>(i)];
      if (i > lineStart && !IsBreakingSpace(cpAt(i)) && width + w > maxWidth) {
        const int next = breakAt > lineStart ? breakAt : i;  // no opportunity: break inside the word
        splitWord = splitWord || breakAt <= lineStart;
        finish(lineStart, next, true);
        lineStart = next;
        breakAt = -1;
        width = 0;
        for (int k = lineStart; k < i; ++k) width += advance[static_cast<std::size_t>(k)];
      }
      width += w;
      if (i + 1 < end && breakBefore[static_cast<std::size_t>(i + 1)] != 0) breakAt = i + 1;
    }
    finish(lineStart, end, false);
    paragraph = end + 1;
  }
}

// Collects the parts of runs on the line in logical order and reorders them for drawing from left
// to right. Levels 1, 2, 1, say a number inside Hebrew, first reverse the middle one by itself,
// then all three, and end up as third, second, first.
void TextLayout::Work::VisualOrder(const Line& line) {
  segments.clear();
  int highest = 0, lowestOdd = std::numeric_limits<int>::max();
  for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
    const Run& run = runs[static_cast<std::size_t>(r)];
    const int start = std::max(run.start, line.start), end = std::min(run.end, line.end);
    if (start >= end) continue;
    segments.push_back({start, end, run.level, r});
    highest = std::max(highest, run.level);
    if ((run.level & 1) != 0) lowestOdd = std::min(lowestOdd, run.level);
  }
  // Reverse every stretch at each level from the highest down to the lowest odd one.
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    for (auto it = segments.begin(); it != segments.end();) {
      if (it->level < level) {
        ++it;
        continue;
      }
      auto stretchEnd = std::find_if(it, segments.end(), [&](const Segment& s) { return s.level < level; });
      std::reverse(it, stretchEnd);
      it = stretchEnd;
    }
  }
}

TextLayout::Work::Metrics TextLayout::Work::Measure(const FontLibrary& fonts, const TextStyle& style,
                                                    std::int32_t maxWidth, int metricsFace, int size) {
  Shape(fonts, size);
  hyphenFace = metricsFace;
  hyphenGlyph = metricsFace >= 0 ? fonts.GlyphIndex(metricsFace, U'-') : 0;
  hyphenAdvance = 0;
  if (hyphenGlyph != 0) {
    const FontFace& face = fonts.FaceAt(metricsFace);
    face.ScaleShaping(size);
    hyphenAdvance = hb_font_get_glyph_h_advance(face.harfbuzz, hyphenGlyph);
  }
  BreakLines(maxWidth);
  Metrics m;
  if (metricsFace >= 0) {
    const FontFace& face = fonts.FaceAt(metricsFace);
    face.ScaleShaping(size);
    hb_font_extents_t extents{};
    hb_font_get_h_extents(face.harfbuzz, &extents);
    m.ascent = static_cast<float>(extents.ascender) / 64.0f;
    const float natural = static_cast<float>(extents.ascender - extents.descender) / 64.0f;
    m.lineHeight = (natural + static_cast<float>(extents.line_gap) / 64.0f) * style.lineSpacing;
    m.height = natural + m.lineHeight * static_cast<float>(lines.size() - 1);
  }
  for (const Line& line : lines) m.width = std::max(m.width, static_cast<float>(line.width) / 64.0f);
  m.fits = m.height <= style.rectSize.y + 0.5f && m.width <= style.rectSize.x + 0.5f && !splitWord;
  return m;
}

// `pen` is in 26.6 pixels and `baseline` in whole ones, y up, so the bitmap hangs down from its
// top edge. A pen of 650 without offset rounds to 10, and a `left` of 1 puts the quad at x = 11.
GlyphQuad TextLayout::Work::QuadOf(const AtlasGlyph& drawn, const Shaped& shaped, std::int32_t pen,
                                   float baseline) const {
  // Whole pixels: the bitmaps were rasterised at a whole-pixel origin.
  const float x = std::round(static_cast<float>(pen + shaped.xOffset) / 64.0f) + static_cast<float>(drawn.left);
  const float y = baseline + std::round(static_cast<float>(shaped.yOffset) / 64.0f) + static_cast<float>(drawn.top);
  GlyphQuad quad;
  quad.min = Vec2(x, y - static_cast<float>(drawn.height));
  quad.max = Vec2(x + static_cast<float>(drawn.width), y);
  quad.uvMin = drawn.uvMin;
  quad.uvMax = drawn.uvMax;
  quad.colour = colour[static_cast<std::size_t>(shaped.cluster)];
  quad.page = drawn.page;
  quad.glyph = shaped.glyph;
  quad.sourceIndex = source[static_cast<std::size_t>(shaped.cluster)];
  return quad;
}

void TextLayout::Work::EmitGlyph(GlyphAtlas& atlas, const Shaped& shaped, std::int32_t pen, float baseline, int size,
                                 int outline, Vec2 shadowShift, bool shadow) {
  const AtlasGlyph& drawn = atlas.Glyph(shaped.face, shaped.glyph, size);
  if (drawn.width > 0 && drawn.height > 0) fill.push_back(QuadOf(drawn, shaped, pen, baseline));
  if (outline <= 0 && !shadow) return;
  // The outline and the shadow take the stroked glyph (the plain one without an outline).
  const AtlasGlyph& back = outline > 0 ? atlas.Glyph(shaped.face, shaped.glyph, size, outline) : drawn;
  if (back.width <= 0 || back.height <= 0) return;
  GlyphQuad quad = QuadOf(back, shaped, pen, baseline);
  if (outline > 0) {
    quad.colour = kOutlineColour;
    outlines.push_back(quad);
  }
  if (shadow) {
    quad.colour = kShadowColour;
    quad.min += shadowShift;
    quad.max += shadowShift;
    shadows.push_back(quad);
  }
}

void TextLayout::Work::Emit(GlyphAtlas& atlas, const TextStyle& style, const Metrics& metrics, int size,
                            std::vector<GlyphQuad>& quads) {
  fill.clear();
  outlines.clear();
  shadows.clear();
  const int outline = static_cast<int>(std::lround(std::clamp(style.outlineWidth, 0.0f, 1000.0f) * 64.0f));
  const bool shadow = style.shadowColour.a > 0.0f;
  const Vec2 shadowShift(std::round(style.shadowOffset.x), std::round(style.shadowOffset.y));
  const Vec2 anchor = AnchorFraction(style.alignment);
  const float top = style.rectSize.y - (1.0f - anchor.y) * (style.rectSize.y - metrics.height);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    const float baseline = std::round(top - metrics.ascent - metrics.lineHeight * static_cast<float>(l));
    const float left = anchor.x * (style.rectSize.x - static_cast<float>(line.width) / 64.0f);
    std::int32_t pen = static_cast<std::int32_t>(std::lround(left * 64.0f));
    VisualOrder(line);
    for (const Segment& segment : segments) {
      const Run& run = runs[static_cast<std::size_t>(segment.run)];
      for (int g = run.glyphStart; g < run.glyphEnd; ++g) {
        const Shaped& shaped = glyphs[static_cast<std::size_t>(g)];
        if (shaped.cluster < segment.start || shaped.cluster >= segment.end) continue;
        EmitGlyph(atlas, shaped, pen, baseline, size, outline, shadowShift, shadow);
        pen += shaped.advance;
      }
    }
    if (line.hyphen) {
      const Shaped hyphen{hyphenFace, hyphenGlyph, line.end - 1, hyphenAdvance, 0, 0};
      EmitGlyph(atlas, hyphen, pen, baseline, size, outline, shadowShift, shadow);
    }
  }
  // The shadow under everything, the outline under every glyph.
  quads.insert(quads.end(), shadows.begin(), shadows.end());
  quads.insert(quads.end(), outlines.begin(), outlines.end());
  quads.insert(quads.end(), fill.begin(), fill.end());
}

// At least one cache entry, because Evictee dereferences the smallest element and would have none
// in an empty cache.
TextLayout::TextLayout(FontLibrary& fonts, GlyphAtlas& atlas, int cacheEntries)
    : fonts_(fonts), atlas_(atlas), work_(std::make_unique<Work>()),
      cache_(static_cast<std::size_t>(std::max(cacheEntries, 1))) {}

TextLayout::~TextLayout() = default;

void TextLayout::RenameColours(std::span<const NamedColour> renamed) {
  renamedNames_.clear();
  renamedViews_.clear();
  renamedNames_.reserve(renamed.size());
  for (const NamedColour& named : renamed) renamedNames_.emplace_back(named.name);
  for (std::size_t i = 0; i < renamed.size(); ++i) renamedViews_.push_back({renamedNames_[i], renamed[i].colour});
  for (CacheEntry& entry : cache_) entry.used = false;  // laid out with the old colours
}

// The hash only filters; text and style are compared in full, so a collision cannot return another
// text's quads.
TextLayout::CacheEntry* TextLayout::FindCached(std::uint64_t hash, std::string_view text, const TextStyle& style) {
  for (CacheEntry& entry : cache_) {
    if (entry.used && entry.hash == hash && entry.text == text && SameLayout(entry.style, style)) return &entry;
  }
  return nullptr;
}

TextLayout::CacheEntry& TextLayout::Evictee() {
  return *std::min_element(cache_.begin(), cache_.end(), [](const CacheEntry& a, const CacheEntry& b) {
    return a.used != b.used ? !a.used : a.lastUse < b.lastUse;
  });
}

LayoutInfo TextLayout::Layout(std::string_view text, const TextStyle& style, std::vector<GlyphQuad>& out) {
  const std::uint64_t hash = HashOf(text, style);
  if (CacheEntry* hit = FindCached(hash, text, style)) {
    ++cacheHits_;
    hit->lastUse = ++clock_;
    AppendColoured(hit->quads, style, out);
    return hit->info;
  }
  ++cacheMisses_;
  Work& w = *work_;
  const std::span<const int> chain = fonts_.FallbackChain(style.font);
  w.Parse(text, style, renamedViews_);
  w.ResolveLevels();
  w.ResolveScripts();
  w.ResolveFaces(fonts_, chain);
  w.SplitRuns();
  w.FindBreakOpportunities();
  const int metricsFace = chain.empty() ? -1 : chain.front();

  const std::int32_t maxWidth =
      style.wrap ? static_cast<std::int32_t>(std::clamp(std::floor(style.rectSize.x * 64.0f), 0.0f, 1.0e9f))
                 : std::numeric_limits<std::int32_t>::max();
  const auto measureAt = [&](int size, std::int32_t width) {
    return w.Measure(fonts_, style, width, metricsFace, size);
  };

  int size = std::clamp(style.fontSize, 1, 1000);
  std::int32_t lineWidth = maxWidth;  // the width the lines are broken to
  if (style.bestFit) {
    // A label shrinks to its box before its lines are broken: the largest size at which every
    // paragraph fits on one line, else the largest at which the broken lines fit, else the smallest.
    const int low = std::clamp(std::min(style.minSize, style.maxSize), 1, 1000);
    const int high = std::clamp(style.maxSize, low, 1000);
    const std::int32_t unbroken = std::numeric_limits<std::int32_t>::max();
    size = LargestFitting(low, high, [&](int s) { return measureAt(s, unbroken).fits; });
    if (size >= low) {
      lineWidth = unbroken;
    } else if (maxWidth != unbroken) {
      size = LargestFitting(low, high, [&](int s) { return measureAt(s, maxWidth).fits; });
    }
    if (size < low) size = low;
  }
  const Work::Metrics metrics = measureAt(size, lineWidth);

  CacheEntry& entry = Evictee();
  entry.used = true;
  entry.hash = hash;
  entry.lastUse = ++clock_;
  entry.text.assign(text);
  entry.style = style;
  entry.quads.clear();
  w.Emit(atlas_, style, metrics, size, entry.quads);

  entry.info.fontSize = size;
  entry.info.lineCount = static_cast<int>(w.lines.size());
  entry.info.size = Vec2(metrics.width, metrics.height);
  entry.info.fits = metrics.fits;
  entry.info.missingGlyphs = w.missing;
  entry.info.quadCount = static_cast<int>(entry.quads.size());
  AppendColoured(entry.quads, style, out);
  return entry.info;
}

}  // namespace platform
