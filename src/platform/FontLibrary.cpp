// Family names to files through fontconfig; faces opened by FreeType and HarfBuzz on first use.
#include "platform/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <strings.h>

#include "platform/FontFace.h"
#include "platform/Log.h"

namespace platform {

namespace {

// Whether the pattern lists the family among its names (fonts carry several, e.g. localised).
bool HasFamily(FcPattern* pattern, const std::string& family) {
  FcChar8* name = nullptr;
  for (int n = 0; FcPatternGetString(pattern, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
    if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return true;
  }
  return false;
}

FontLibrary::SlotResolver slotResolver = nullptr;

}  // namespace

void FontLibrary::SetSlotResolver(SlotResolver resolver) { slotResolver = resolver; }

const Font& FontLibrary::FontOfSlot(int slot) {
  // Static, so the returned reference stays valid after the call.
  static const Font kDefault{"Noto Sans", 0};
  return slotResolver != nullptr ? slotResolver(slot) : kDefault;
}

// If FreeType fails to start, freetype_ stays null and Open answers -1 for every file, so no face
// ever gets an id.
FontLibrary::FontLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    Log().error("fonts: FreeType failed to start; texts will not be drawn");
    return;
  }
  freetype_ = library;
  faceByFont_.reserve(32);
}

FontLibrary::~FontLibrary() {
  faces_.clear();  // faces before the library that made them
  if (freetype_ != nullptr) FT_Done_FreeType(freetype_);
}

std::optional<FontFile> FontLibrary::Resolve(const std::string& family) {
  if (FcInit() == FcFalse) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return std::nullopt;

  std::optional<FontFile> found;
  FcChar8* path = nullptr;
  FcChar8* name = nullptr;
  int index = 0;
  // FcFontMatch returns the nearest font even when the family is absent, so the match counts only
  // if it lists the requested name.
  if (HasFamily(match, family) && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternGetString(match, FC_FAMILY, 0, &name);
    found = FontFile{reinterpret_cast<const char*>(path), index,
                     name != nullptr ? reinterpret_cast<const char*>(name) : family};
  }
  // path and name point into the match, so FontFile has copied them into its own strings before
  // this frees it.
  FcPatternDestroy(match);
  return found;
}

namespace {

// Tables that shape or name text but that FreeType does not read to draw a glyph: the faces of
// a collection differ in these (their cmap and layout features pick their own region's forms).
bool ShapingOrNaming(hb_tag_t tag) {
  for (const char* other : {"cmap", "GSUB", "GPOS", "GDEF", "BASE", "JSTF", "MATH", "name", "DSIG", "meta", "STAT"})
    if (tag == hb_tag_from_string(other, 4)) return true;
  return false;
}

// One table of the file for both (the faces come from one mapping): compared by place, so that no
// page of a large table is read for the comparison.
bool SameTable(hb_blob_t* a, hb_blob_t* b) {
  unsigned lengthA = 0, lengthB = 0;
  const char* bytesA = hb_blob_get_data(a, &lengthA);
  const char* bytesB = hb_blob_get_data(b, &lengthB);
  return lengthA == lengthB && bytesA == bytesB;
}

// The head tables alike but for the checksum adjustment and the creation and change dates.
bool SameHead(hb_blob_t* a, hb_blob_t* b) {
  unsigned lengthA = 0, lengthB = 0;
  const char* bytesA = hb_blob_get_data(a, &lengthA);
  const char* bytesB = hb_blob_get_data(b, &lengthB);
  constexpr unsigned kChecksum = 8, kDates = 20, kAfterDates = 36;
  return lengthA == lengthB && lengthA >= kAfterDates && std::memcmp(bytesA, bytesB, kChecksum) == 0 &&
         std::memcmp(bytesA + kChecksum + 4, bytesB + kChecksum + 4, kDates - kChecksum - 4) == 0 &&
         std::memcmp(bytesA + kAfterDates, bytesB + kAfterDates, lengthA - kAfterDates) == 0;
}

std::vector<hb_tag_t> TagsOf(hb_face_t* face) {
  std::vector<hb_tag_t> tags(hb_face_get_table_tags(face, 0, nullptr, nullptr));
  unsigned count = static_cast<unsigned>(tags.size());
  hb_face_get_table_tags(face, 0, &count, tags.data());
  tags.resize(count);
  return tags;
}

bool HasTable(const std::vector<hb_tag_t>& tags, const char* tag) {
  return std::find(tags.begin(), tags.end(), hb_tag_from_string(tag, 4)) != tags.end();
}

}  // namespace

// Whether FreeType draws every glyph of `b` as it draws the same glyph of `a`: both CFF outlines
// (FreeType's CFF driver hints them itself, light hinting included, from the font's own data; an
// unhinted TrueType face would go to the auto-hinter, which reads the cmap) and every table but
// those that shape or name text the same table of the file. The CJK collection's faces are such twins.
bool FontLibrary::DrawAlike(hb_face_t* a, hb_face_t* b) {
  const std::vector<hb_tag_t> tags = TagsOf(a);
  if (tags != TagsOf(b) || !HasTable(tags, "CFF ") || HasTable(tags, "glyf")) return false;
  for (hb_tag_t tag : tags) {
    if (ShapingOrNaming(tag)) continue;
    hb_blob_t* tableA = hb_face_reference_table(a, tag);
    hb_blob_t* tableB = hb_face_reference_table(b, tag);
    const bool same = tag == hb_tag_from_string("head", 4) ? SameHead(tableA, tableB) : SameTable(tableA, tableB);
    hb_blob_destroy(tableA);
    hb_blob_destroy(tableB);
    if (!same) return false;
  }
  return true;
}

// Opens the face from its file: one mapping per file, shared with the other open faces of it (the
// faces of a collection share most of their tables, so their pages are read once), and one
// FreeType face with an open face that draws alike (FreeType's parse of a CJK face is about
// 1 MB of tables, made once instead of once a face).
bool FontLibrary::OpenFace(FontFace& face) const {
  if (freetype_ == nullptr) return false;
  for (const auto& other : faces_) {
    if (other->data != nullptr && other->file.path == face.file.path) {
      face.data = hb_blob_reference(other->data);
      break;
    }
  }
  if (face.data == nullptr) face.data = hb_blob_create_from_file_or_fail(face.file.path.c_str());
  if (face.data == nullptr) {
    Log().warn("fonts: cannot read '{}'", face.file.path);
    return false;
  }
  hb_face_t* shapingFace = hb_face_create(face.data, static_cast<unsigned>(face.file.index));
  for (const auto& other : faces_) {
    if (other.get() == &face || !other->open() || other->data != face.data) continue;
    if (!DrawAlike(hb_font_get_face(other->harfbuzz), shapingFace)) continue;
    FT_Reference_Face(other->freetype);
    face.freetype = other->freetype;
    break;
  }
  unsigned length = 0;
  const char* bytes = hb_blob_get_data(face.data, &length);
  if (face.freetype == nullptr &&
      FT_New_Memory_Face(freetype_, reinterpret_cast<const FT_Byte*>(bytes), static_cast<FT_Long>(length),
                         face.file.index, &face.freetype) != 0) {
    hb_face_destroy(shapingFace);
    face.freetype = nullptr;
    face.Close();
    Log().warn("fonts: cannot open face {} of '{}'", face.file.index, face.file.path);
    return false;
  }
  face.harfbuzz = hb_font_create(shapingFace);
  hb_face_destroy(shapingFace);
  return true;
}

int FontLibrary::Open(const FontFile& file) {
  auto face = std::make_unique<FontFace>();
  face->file = file;
  if (!OpenFace(*face)) return -1;
  face->lastUse = frame_;
  faces_.push_back(std::move(face));
  return static_cast<int>(faces_.size()) - 1;
}

FontFace& FontLibrary::FaceAt(int id) const {
  FontFace& face = *faces_[static_cast<std::size_t>(id)];
  face.lastUse = frame_;
  if (!face.open() && face.harfbuzz == nullptr && !OpenFace(face)) {
    face.harfbuzz = hb_font_reference(hb_font_get_empty());  // shapes to nothing; no glyph is drawn
  }
  return face;
}

void FontLibrary::ReleaseIdleFaces(int idleFrames) {
  ++frame_;
  bool released = false;
  for (const auto& face : faces_) {
    if (!face->open() || frame_ - face->lastUse <= static_cast<std::uint64_t>(std::max(idleFrames, 0))) continue;
    face->Close();
    released = true;
  }
  if (released) malloc_trim(0);  // the faces' tables go back to the system, not only to the heap
}

bool FontLibrary::IsOpen(int face) const {
  return face >= 0 && face < FaceCount() && faces_[static_cast<std::size_t>(face)]->open();
}

int FontLibrary::OpenFaceCount() const {
  return static_cast<int>(std::count_if(faces_.begin(), faces_.end(), [](const auto& face) { return face->open(); }));
}

int FontLibrary::OpenFreeTypeFaceCount() const {
  std::vector<const void*> seen;
  for (const auto& face : faces_)
    if (face->open() && std::find(seen.begin(), seen.end(), face->freetype) == seen.end()) seen.push_back(face->freetype);
  return static_cast<int>(seen.size());
}

int FontLibrary::Face(const Font& font) {
  keyScratch_.assign(font.family);
  keyScratch_ += '#';
  // The longest int, -2147483648, takes 11 characters. to_chars writes no terminator, so the
  // append goes by the end pointer.
  char digits[16];
  const auto written = std::to_chars(digits, digits + sizeof digits, font.faceIndex);
  keyScratch_.append(digits, written.ptr);
  if (auto it = faceByFont_.find(keyScratch_); it != faceByFont_.end()) return it->second;

  int id = -1;
  if (std::optional<FontFile> file = Resolve(font.family)) {
    if (font.faceIndex != 0) file->index = font.faceIndex;
    // Two families can name the same face of one file: open it once.
    for (std::size_t i = 0; i < faces_.size() && id < 0; ++i) {
      if (faces_[i]->file.path == file->path && faces_[i]->file.index == file->index) id = static_cast<int>(i);
    }
    if (id < 0) id = Open(*file);
  } else {
    Log().warn("fonts: family '{}' is not installed; its texts use the fallback fonts", font.family);
  }
  // Failures are stored as -1 too, so a missing family is looked up and warned about once per key.
  faceByFont_.emplace(keyScratch_, id);
  return id;
}

// Chains are keyed by primary face, so all fonts that resolve to -1 share one made of the
// fallbacks alone. With Noto Sans as face 0 and DejaVu Sans as face 1, a Noto Sans text gets {0,
// 1}: the second 0 is dropped.
std::span<const int> FontLibrary::FallbackChain(const Font& font) {
  const int primary = Face(font);
  if (auto it = chainByFace_.find(primary); it != chainByFace_.end()) return it->second;
  std::vector<int> chain;
  if (primary >= 0) chain.push_back(primary);
  for (const char* family : kFallbackFamilies) {
    const int face = Face(Font{family, 0});
    if (face >= 0 && std::find(chain.begin(), chain.end(), face) == chain.end()) chain.push_back(face);
  }
  // Map entries stay put when the map grows and none is erased, so the returned span outlives
  // later calls.
  return chainByFace_.emplace(primary, std::move(chain)).first->second;
}

std::uint32_t FontLibrary::GlyphIndex(int face, char32_t codepoint) const {
  if (face < 0 || face >= FaceCount()) return 0;
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(FaceAt(face).harfbuzz, codepoint, &glyph) ? glyph : 0;
}

const FontFile& FontLibrary::File(int face) const { return faces_[static_cast<std::size_t>(face)]->file; }

}  // namespace platform
