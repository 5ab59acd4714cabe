// Font files behind family names (fontconfig) and the faces opened from them, lazily and once,
// with the fallback chain that draws the characters a text's own font lacks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Font.h"

struct FT_LibraryRec_;
struct hb_face_t;

namespace platform {

struct FontFace;  // an open face (FreeType and HarfBuzz); only the text module's sources see it

// Where fontconfig found a family: the file and the face inside it (collections hold several).
struct FontFile {
  std::string path;
  int index = 0;
  std::string family;  // the family as fontconfig names it
};

// The families tried, in order, for characters a text's own font cannot draw.
inline constexpr const char* kFallbackFamilies[] = {"Noto Sans", "DejaVu Sans"};

// One per renderer (game thread only). Only the fonts texts actually use are opened, and a face
// no layout or glyph has asked for in a while is closed (ReleaseIdleFaces) and opens again, under
// the same id, when it is next needed: the language list's scripts stay loaded only while shown.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Fontconfig's match for the family, asked for by name (its own pick for a language can be
  // wrong, e.g. DejaVu for Arabic). Empty when no installed font has that family: fontconfig
  // would substitute another, and the fallback chain already covers that case.
  static std::optional<FontFile> Resolve(const std::string& family);

  // The face of a font: resolved and opened on first use, then cached. A non-zero faceIndex
  // picks that face of the file; 0 takes fontconfig's index (the face named by the family).
  // -1 when the family is not installed or the file cannot be opened.
  int Face(const Font& font);
  // The font's face followed by those of kFallbackFamilies: the installed ones, each once.
  std::span<const int> FallbackChain(const Font& font);

  // How a Text's fontSlot becomes a font. The game installs its per-language table at start-up;
  // until then every slot reads Noto Sans. The resolver returns a reference that stays valid.
  using SlotResolver = const Font& (*)(int slot);
  static void SetSlotResolver(SlotResolver resolver);
  static const Font& FontOfSlot(int slot);

  // The glyph of a character in a face; 0 (the missing glyph) when the face lacks it.
  std::uint32_t GlyphIndex(int face, char32_t codepoint) const;
  const FontFile& File(int face) const;
  int FaceCount() const { return static_cast<int>(faces_.size()); }

  // The face behind an id, opened again if it was released, for the layout and atlas sources.
  // A face whose file can no longer be read shapes with HarfBuzz's empty font and draws nothing.
  FontFace& FaceAt(int face) const;

  // Frames a face may go unasked for before ReleaseIdleFaces closes it.
  static constexpr int kIdleFrames = 120;
  // Counts a frame (the renderer calls it once a frame) and closes the faces not asked for in
  // the last `idleFrames` frames. Glyphs already in an atlas and cached layouts stay valid.
  void ReleaseIdleFaces(int idleFrames = kIdleFrames);
  bool IsOpen(int face) const;
  int OpenFaceCount() const;
  // FreeType faces open: fewer than OpenFaceCount when faces of a collection share one.
  int OpenFreeTypeFaceCount() const;

 private:
  int Open(const FontFile& file);
  bool OpenFace(FontFace& face) const;
  static bool DrawAlike(hb_face_t* a, hb_face_t* b);

  FT_LibraryRec_* freetype_ = nullptr;
  std::vector<std::unique_ptr<FontFace>> faces_;
  std::unordered_map<std::string, int> faceByFont_;            // "family#index" -> face (-1: none)
  std::unordered_map<int, std::vector<int>> chainByFace_;      // primary face -> chain
  std::vector<int> emptyChain_;
  std::string keyScratch_;
  std::uint64_t frame_ = 1;
};

}  // namespace platform
