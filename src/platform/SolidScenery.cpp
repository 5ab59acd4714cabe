// The list of enabled solid pieces and the sweeps against them: each piece is a box grown by the
// ball's radius along its own axes (a slightly larger, square-cornered stand-in for the rounded
// shape a ball sweeps around a box), cut by the way as a ray from `from`.
#include "platform/SolidScenery.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace platform {

namespace {

std::vector<const SolidScenery*>& EnabledPieces() {
  static std::vector<const SolidScenery*> pieces;
  return pieces;
}

constexpr float kParallel = 1e-8f;

// World matrices of the pieces in list order. Pieces are enabled a segment's container at a time,
// so neighbours in the list mostly share a parent: its world matrix is worked out once for them.
class PieceMatrices {
 public:
  // The piece's centre in the world and a radius it lies within, found without its full matrix.
  void Bounds(const SolidScenery& piece, Vec3& centre, float& radius) {
    const Transform& own = piece.gameObject()->transform();
    Use(piece.gameObject()->parent());
    centre = Vec3(parentWorld_ * Vec4(own.localPosition, 1.0f));
    radius = 0.5f * glm::length(own.localScale) * parentScale_;
  }

  Mat4 Of(const SolidScenery& piece) {
    Use(piece.gameObject()->parent());
    return parentWorld_ * piece.gameObject()->transform().LocalMatrix();
  }

 private:
  void Use(const GameObject* parent) {
    if (parent == parent_ && known_) return;
    parent_ = parent;
    known_ = true;
    parentWorld_ = parent ? parent->transform().LocalToWorld() : Mat4(1.0f);
    parentScale_ = std::max({glm::length(Vec3(parentWorld_[0])), glm::length(Vec3(parentWorld_[1])),
                             glm::length(Vec3(parentWorld_[2]))});
  }

  const GameObject* parent_ = nullptr;
  bool known_ = false;
  Mat4 parentWorld_{1.0f};
  float parentScale_ = 1.0f;
};

// Where (as a fraction of `way`) a ray from `from` enters the grown box of `toWorld`; 1 or more
// when it does not within the way, or when it starts inside.
float EntryFraction(const Mat4& toWorld, Vec3 from, Vec3 way, float radius) {
  const Vec3 centre(toWorld[3]);
  float enter = -INFINITY;
  float leave = INFINITY;
  for (int axis = 0; axis < 3; ++axis) {
    const Vec3 column(toWorld[axis]);
    const float size = glm::length(column);
    if (size <= 0.0f) return 1.0f;  // a flattened piece has no inside
    const Vec3 direction = column / size;
    const float half = size * 0.5f + radius;
    const float start = glm::dot(from - centre, direction);
    const float speed = glm::dot(way, direction);
    if (std::fabs(speed) < kParallel) {
      if (std::fabs(start) >= half) return 1.0f;
      continue;
    }
    float near = (-half - start) / speed;
    float far = (half - start) / speed;
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter >= leave) return 1.0f;
  }
  if (enter < 0.0f) return 1.0f;  // starts inside (or the box lies behind)
  return enter;
}

}  // namespace

SolidScenery::~SolidScenery() { std::erase(EnabledPieces(), this); }

void SolidScenery::OnEnable() {
  auto& pieces = EnabledPieces();
  if (std::find(pieces.begin(), pieces.end(), this) == pieces.end()) pieces.push_back(this);
}

void SolidScenery::OnDisable() { std::erase(EnabledPieces(), this); }

const std::vector<const SolidScenery*>& SolidScenery::Enabled() { return EnabledPieces(); }

float SweepSolidScenery(Vec3 from, Vec3 to, float radius) {
  const Vec3 way = to - from;
  const float length = glm::length(way);
  float nearest = 1.0f;
  PieceMatrices matrices;
  for (const SolidScenery* piece : EnabledPieces()) {
    // A cheap test first: the ball's way must pass within the piece's bounding sphere.
    Vec3 centre;
    float bound = 0.0f;
    matrices.Bounds(*piece, centre, bound);
    const float reach = bound + radius;
    const float along = length > 0.0f ? std::clamp(glm::dot(centre - from, way) / (length * length), 0.0f, 1.0f) : 0.0f;
    if (glm::length(centre - (from + way * along)) > reach) continue;
    const Mat4 toWorld = matrices.Of(*piece);
    nearest = std::min(nearest, EntryFraction(toWorld, from, way, radius));
  }
  return nearest;
}

float LowestUnderside(Vec3 low, Vec3 high, float reachingAbove, float startingAbove) {
  float lowest = INFINITY;
  PieceMatrices matrices;
  for (const SolidScenery* piece : EnabledPieces()) {
    Vec3 middle;
    float bound = 0.0f;
    matrices.Bounds(*piece, middle, bound);
    if (middle.x + bound < low.x || middle.x - bound > high.x || middle.z + bound < low.z || middle.z - bound > high.z)
      continue;
    const Mat4 toWorld = matrices.Of(*piece);
    // The piece's world bounds: its centre give or take half the absolute columns.
    const Vec3 centre(toWorld[3]);
    const Vec3 half = 0.5f * (glm::abs(Vec3(toWorld[0])) + glm::abs(Vec3(toWorld[1])) + glm::abs(Vec3(toWorld[2])));
    if (centre.x + half.x < low.x || centre.x - half.x > high.x) continue;
    if (centre.z + half.z < low.z || centre.z - half.z > high.z) continue;
    if (centre.y + half.y <= reachingAbove || centre.y - half.y <= startingAbove) continue;
    lowest = std::min(lowest, centre.y - half.y);
  }
  return lowest;
}

float RoomAbove(Vec3 point, float radius, float range) {
  return range * SweepSolidScenery(point, point + Vec3(0.0f, range, 0.0f), radius);
}

}  // namespace platform
