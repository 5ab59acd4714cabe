// Draws every UI sprite into one atlas: `trundelo_sprites <out-folder>` writes atlas.png and
// atlas.json there (the committed copy lives in content/ui/). With `--preview <folder>` it also
// writes preview sheets there: the atlas over a checkerboard and every sprite at 40 px.
// `trundelo_sprites --icons <folder>` writes the application icon at every size there as
// trundelo-<size>.png (the committed copy lives in content/icons/).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Screenshot.h"
#include "sprites/AppIcon.h"
#include "sprites/PreviewSheet.h"
#include "sprites/SpriteAtlas.h"

namespace {

int WriteIcons(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (const int size : sprites::kAppIconSizes) {
    platform::Picture icon;
    icon.width = size;
    icon.height = size;
    icon.rgba = sprites::DrawAppIcon(size);
    if (!platform::SavePng(icon, folder / ("trundelo-" + std::to_string(size) + ".png"))) return 1;
  }
  std::printf("%zu icon sizes in %s\n", sprites::kAppIconSizes.size(), folder.string().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--icons") return WriteIcons(argv[2]);
  const bool preview = argc == 4 && std::string(argv[2]) == "--preview";
  if (argc != 2 && !preview) {
    std::fprintf(stderr, "usage: %s <out-folder> [--preview <folder>]\n       %s --icons <folder>\n", argv[0], argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const auto& catalog = sprites::SpriteCatalog();
  const auto layout = sprites::PlanAtlas(catalog);
  if (!layout) {
    std::fprintf(stderr, "the sprites do not fit into a 2048 x 1024 atlas\n");
    return 1;
  }
  platform::Picture picture;
  picture.width = layout->width;
  picture.height = layout->height;
  picture.rgba = sprites::DrawAtlas(catalog, *layout);
  if (!platform::SavePng(picture, folder / "atlas.png")) return 1;
  std::ofstream manifest(folder / "atlas.json", std::ios::binary);
  manifest << sprites::ManifestJson(*layout, "ui/atlas.png");
  if (!manifest) {
    std::fprintf(stderr, "could not write %s\n", (folder / "atlas.json").string().c_str());
    return 1;
  }
  if (preview) {
    const std::filesystem::path sheets = argv[3];
    std::filesystem::create_directories(sheets, error);
    for (const auto& [image, name] : {std::pair{sprites::CheckeredAtlas(picture.rgba, picture.width, picture.height), "atlas-checkered.png"},
                                      std::pair{sprites::SmallSheet(*layout, picture.rgba, 40, 24, 3), "sprites-40px.png"},
                                      std::pair{sprites::SmallSheet(*layout, picture.rgba, 96, 16, 3), "sprites-96px.png"},
                                      std::pair{sprites::SmallSheet(*layout, picture.rgba, 160, 9, 1), "sprites-160px.png"}}) {
      platform::Picture sheet;
      sheet.width = image.width;
      sheet.height = image.height;
      sheet.rgba = image.rgba;
      if (!platform::SavePng(sheet, sheets / name)) return 1;
    }
  }
  std::printf("%zu sprites in a %d x %d atlas\n", catalog.size(), layout->width, layout->height);
  return 0;
}
