// The mission items' and challenge letters' models, built by code from coloured primitives: each
// kind is one merged mesh (one draw), raised to the height the runner meets pickups at.
#include "content/MissionContent.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "content/SpriteAtlas.h"
#include "platform/Mesh.h"
#include "platform/MeshRenderer.h"

namespace content {
namespace {

using platform::GameObject;
using platform::Mat4;
using platform::Mesh;
using platform::Vec3;
using platform::Vec4;
namespace prim = platform::MeshPrimitives;

constexpr float kModelHeight = 1.2f;  // the model's centre above the pickup's origin
constexpr Vec4 kGold{1.0f, 0.78f, 0.18f, 1.0f};
constexpr Vec4 kDeepGold{0.86f, 0.58f, 0.10f, 1.0f};
constexpr Vec4 kRed{0.92f, 0.20f, 0.26f, 1.0f};
constexpr Vec4 kPink{1.0f, 0.36f, 0.66f, 1.0f};
constexpr Vec4 kGem{0.30f, 0.62f, 1.0f, 1.0f};
constexpr Vec4 kLetter{1.0f, 0.86f, 0.22f, 1.0f};

// The matrix product applies the size first, then the turn, then the move. A part is therefore
// stretched along its own axes and only afterwards tilted, which keeps a turned box
// square-cornered. turnZ is in radians, and a positive value turns x towards y.
Mat4 Place(Vec3 at, Vec3 size, float turnZ = 0.0f) {
  Mat4 m = glm::translate(Mat4(1.0f), at);
  if (turnZ != 0.0f) m = glm::rotate(m, turnZ, Vec3(0.0f, 0.0f, 1.0f));
  return glm::scale(m, size);
}

// Each triangle gets three vertices of its own, so neighbouring faces share no normals and the
// edges stay sharp. The normal follows the right-hand rule: a, b and c must run counter-clockwise
// as seen from outside. The corners must not lie on one line, because the cross product would then
// be zero and could not be normalized.
void AddTriangle(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec4 colour) {
  const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
  // Taken before the vertices are pushed, so the indices point at the new ones: with 6 vertices
  // already in the mesh, the triangle uses 6, 7 and 8.
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const Vec3& p : {a, b, c}) mesh.vertices.push_back({p, normal, colour, platform::Vec2(0.0f)});
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

// A five-pointed star in the x-y plane, `depth` thick, of outer radius 0.5.
Mesh Star(Vec4 colour, float depth) {
  Mesh mesh;
  std::array<Vec3, 10> rim;
  for (std::size_t i = 0; i < rim.size(); ++i) {
    // Starting at a quarter turn puts the first tip straight up at (0, 0.5). Each step adds 36
    // degrees, so the rim runs counter-clockwise seen from +z, and the corner orders below rely on
    // that.
    const float angle = std::numbers::pi_v<float> / 2.0f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
    // Even corners are the tips and odd ones the notches between them.
    const float radius = i % 2 == 0 ? 0.5f : 0.21f;
    rim[i] = Vec3(radius * std::cos(angle), radius * std::sin(angle), 0.0f);
  }
  const Vec3 front(0.0f, 0.0f, depth / 2.0f), back(0.0f, 0.0f, -depth / 2.0f);
  for (std::size_t i = 0; i < rim.size(); ++i) {
    // The remainder closes the outline: corner 9 is joined to corner 0.
    const Vec3 a = rim[i], b = rim[(i + 1) % rim.size()];
    // The depth is the thickness at the rim only. The peak lies at 0.8 of the depth from the
    // centre plane, so a depth of 0.24 gives a rim at z = 0.12 and a peak at z = 0.192.
    AddTriangle(mesh, a + front, b + front, front * 1.6f, colour);  // a low peak in the middle
    // a and b are swapped against the front face so that the normal points to -z.
    AddTriangle(mesh, b + back, a + back, back * 1.6f, colour);
    // Two triangles form the side wall between the faces; this corner order turns their normals
    // away from the star's centre.
    AddTriangle(mesh, a + back, b + back, b + front, colour);
    AddTriangle(mesh, a + back, b + front, a + front, colour);
  }
  return mesh;
}

Mesh StarModel() { return Star(kGold, 0.24f); }

Mesh GiftModel() {
  Mesh mesh;
  mesh.Append(prim::Box(kRed), Place(Vec3(0.0f, -0.08f, 0.0f), Vec3(0.8f, 0.7f, 0.8f)));
  mesh.Append(prim::Box(kPink), Place(Vec3(0.0f, 0.32f, 0.0f), Vec3(0.9f, 0.16f, 0.9f)));  // the lid
  // The ribbons must be wider than the 0.8 body to show: 0.84 leaves 0.02 on each side. The 0.9
  // lid still covers them at its rim, and their height of 0.9 brings them out again above it.
  mesh.Append(prim::Box(kGold), Place(Vec3(0.0f, 0.0f, 0.0f), Vec3(0.16f, 0.9f, 0.84f)));  // ribbons
  mesh.Append(prim::Box(kGold), Place(Vec3(0.0f, 0.0f, 0.0f), Vec3(0.84f, 0.9f, 0.16f)));
  mesh.Append(prim::Ball(kGold, 1), Place(Vec3(-0.14f, 0.5f, 0.0f), Vec3(0.26f, 0.2f, 0.14f)));  // the bow
  mesh.Append(prim::Ball(kGold, 1), Place(Vec3(0.14f, 0.5f, 0.0f), Vec3(0.26f, 0.2f, 0.14f)));
  return mesh;
}

Mesh TrophyModel() {
  Mesh mesh;
  mesh.Append(prim::Cylinder(kGold, 12), Place(Vec3(0.0f, 0.22f, 0.0f), Vec3(0.56f, 0.46f, 0.56f)));  // the cup
  // The negative height turns the cone upside down, so that the cup narrows towards the stem.
  mesh.Append(prim::Cone(kGold, 12), Place(Vec3(0.0f, -0.08f, 0.0f), Vec3(0.56f, -0.3f, 0.56f)));
  mesh.Append(prim::Cylinder(kDeepGold, 8), Place(Vec3(0.0f, -0.26f, 0.0f), Vec3(0.12f, 0.3f, 0.12f)));  // stem
  mesh.Append(prim::Box(kDeepGold), Place(Vec3(0.0f, -0.46f, 0.0f), Vec3(0.5f, 0.14f, 0.34f)));  // base
  // Three boxes form a bracket, mirrored by the sign of side. The horizontal ones start at x =
  // 0.27, just inside the cup's radius of 0.28, so no gap shows.
  for (float side : {-1.0f, 1.0f}) {  // handles
    mesh.Append(prim::Box(kDeepGold), Place(Vec3(side * 0.36f, 0.3f, 0.0f), Vec3(0.18f, 0.07f, 0.07f)));
    mesh.Append(prim::Box(kDeepGold), Place(Vec3(side * 0.43f, 0.16f, 0.0f), Vec3(0.07f, 0.3f, 0.07f)));
    mesh.Append(prim::Box(kDeepGold), Place(Vec3(side * 0.36f, 0.02f, 0.0f), Vec3(0.18f, 0.07f, 0.07f)));
  }
  // Set at z = 0.29, just clear of the cup's radius of 0.28. The scale of 0.26 shrinks the star's
  // outer radius from 0.5 to 0.13.
  mesh.Append(Star(Vec4(1.0f), 0.04f), Place(Vec3(0.0f, 0.18f, 0.29f), Vec3(0.26f)));
  return mesh;
}

Mesh CrownModel() {
  Mesh mesh;
  mesh.Append(prim::Cylinder(kGold, 16), Place(Vec3(0.0f, -0.2f, 0.0f), Vec3(0.8f, 0.34f, 0.8f)));
  for (int i = 0; i < 5; ++i) {
    // Five points stand 72 degrees apart, with the angle measured from +z towards +x.
    const float angle = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / 5.0f;
    const Vec3 at(0.36f * std::sin(angle), 0.16f, 0.36f * std::cos(angle));
    mesh.Append(prim::Cone(kGold, 6), Place(at, Vec3(0.22f, 0.4f, 0.22f)));
    mesh.Append(prim::Ball(i % 2 == 0 ? kRed : kGem, 0), Place(at + Vec3(0.0f, 0.24f, 0.0f), Vec3(0.12f)));
    // The offset of 0.63 radians is about half of the 72 degree step, which puts these gems midway
    // between the points. Their radius of 0.41 lets them stand out from the band, whose radius is
    // 0.4.
    mesh.Append(prim::Ball(kGem, 0),
                Place(Vec3(0.41f * std::sin(angle + 0.63f), -0.2f, 0.41f * std::cos(angle + 0.63f)), Vec3(0.1f)));
  }
  return mesh;
}

Mesh NoteModel() {
  Mesh mesh;
  mesh.Append(prim::Ball(kPink, 1), Place(Vec3(-0.16f, -0.32f, 0.0f), Vec3(0.4f, 0.3f, 0.26f), 0.4f));  // the head
  mesh.Append(prim::Box(kPink), Place(Vec3(0.02f, 0.06f, 0.0f), Vec3(0.08f, 0.78f, 0.08f)));  // the stem
  // The negative turn slopes the flag down towards +x. Its upper end comes to about (0.05, 0.44),
  // which meets the top of the stem.
  mesh.Append(prim::Box(kPink), Place(Vec3(0.16f, 0.34f, 0.0f), Vec3(0.3f, 0.1f, 0.08f), -0.7f));  // the flag
  mesh.Append(prim::Box(kPink), Place(Vec3(0.2f, 0.2f, 0.0f), Vec3(0.26f, 0.09f, 0.08f), -0.8f));
  return mesh;
}

// The letters on a 5 x 7 grid, top row first; '#' is a block.
constexpr std::array<std::array<const char*, 7>, 26> kGlyphs{{
    {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"},  // A
    {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "},
    {" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"},
    {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "},
    {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"},
    {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "},
    {" ####", "#    ", "#    ", "#  ##", "#   #", "#   #", " ### "},
    {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"},
    {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"},
    {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "},
    {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"},
    {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"},
    {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"},
    {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"},
    {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "},
    {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "},
    {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"},
    {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"},
    {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "},
    {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "},
    {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "},
    {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "},
    {"#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"},
    {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"},
    {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "},
    {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"},  // Z
}};

// A letter of blocks, 1 unit tall, facing the runner (-z); each row's runs are merged into one box.
Mesh LetterModel(const std::array<const char*, 7>& rows) {
  // Seven rows fill a height of 1, so the five columns make a letter 5/7 wide.
  constexpr float kCell = 1.0f / 7.0f;
  Mesh mesh;
  for (int row = 0; row < 7; ++row) {
    // Each row must hold at least five characters, because the indexing below is unchecked.
    const std::string_view line = rows[static_cast<std::size_t>(row)];
    // There is no step in the loop header: a blank moves start on by one, and a run of blocks
    // moves it to the run's end.
    for (int start = 0; start < 5;) {
      if (line[static_cast<std::size_t>(start)] != '#') {
        ++start;
        continue;
      }
      int end = start;
      while (end < 5 && line[static_cast<std::size_t>(end)] == '#') ++end;
      const float width = static_cast<float>(end - start) * kCell;
      // Centres the run on a grid whose middle is column 2.5 and row 3. The top row of D, "#### ",
      // has start 0 and end 4: its box is 4/7 wide and centred at x = -0.5/7, y = 3/7.
      const Vec3 at((static_cast<float>(start + end) / 2.0f - 2.5f) * kCell, (3.0f - static_cast<float>(row)) * kCell, 0.0f);
      mesh.Append(prim::Box(kLetter), Place(at, Vec3(width, kCell, 0.22f)));
      start = end;
    }
  }
  return mesh;
}

// A template whose child "Model" carries the mesh at the pickups' height.
GameObject* ModelTemplate(const std::string& name, Mesh mesh, float size) {
  GameObject* root = GameObject::CreateTemplate(name);
  GameObject* model = GameObject::Create("Model", root);
  // Offset and scale sit on the child, so the root stays at the pickup's origin and the size does
  // not multiply the height. At size 1.5 a letter reaches from 0.45 to 1.95.
  model->transform().localPosition = Vec3(0.0f, kModelHeight, 0.0f);
  model->transform().localScale = Vec3(size);
  // The name has to be set before the mesh is moved into a shared pointer to const.
  mesh.name = name;
  model->AddComponent<platform::MeshRenderer>()->mesh = std::make_shared<const Mesh>(std::move(mesh));
  return root;
}

}  // namespace

Modules::MissionsList MissionItemCatalogue() {
  struct Kind {
    const char* icon;
    Mesh (*model)();
  };
  // The order must match kMissionItemNames, since both are read with the same index. The icon
  // names differ from the item names: the crown uses "IconTopRun" and the note "IconMusic".
  const Kind kinds[] = {{"IconStar", StarModel}, {"IconGift", GiftModel}, {"IconTrophy", TrophyModel},
                        {"IconTopRun", CrownModel}, {"IconMusic", NoteModel}};
  // Catches a kind added on one side only; it compares the counts, not the order.
  static_assert(std::size(kinds) == std::size(kMissionItemNames));
  Modules::MissionsList list;
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    ListMissionsClass entry;
    entry.icon = SpriteAtlas::Resolve(kinds[i].icon);
    // The model function runs here, so each call of the catalogue builds new meshes and templates,
    // the first being "MissionStar".
    entry.model = ModelTemplate("Mission" + std::string(kMissionItemNames[i]), kinds[i].model(), 1.5f);
    list.push_back(std::move(entry));
  }
  return list;
}

Modules::ChallengeList ChallengeLetterCatalogue() {
  Modules::ChallengeList list;
  for (std::size_t i = 0; i < kGlyphs.size(); ++i) {
    ListChallengeClass entry;
    // The letter comes from the position in kGlyphs, so that table must stay in alphabetical
    // order: index 2 gives the value "C" and the template "LetterC".
    entry.value = std::string(1, static_cast<char>('A' + i));
    entry.model = ModelTemplate("Letter" + entry.value, LetterModel(kGlyphs[i]), 1.5f);
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace content
