// The catalogue entries of the character page, by model code: which character or board a model
// of content/characters/ is, its price, its description and (for a character) its voice. The
// models carry the looks; this table is the scene data that sells them.
#pragma once

#include <span>
#include <string_view>

namespace content {

struct HeroEntry {
  std::string_view model;  // the body code of the model file (N01.glb ...)
  std::string_view id;     // the character code stored in the ownership list
  int cost;                // coins
  int note;                // index of the character's description
  std::string_view voice;  // the sound bank's clip played when the character is previewed
};

struct BoardEntry {
  std::string_view model;
  std::string_view id;
  float cost;
  int note;
};

// In the order the page lists them.
std::span<const HeroEntry> HeroCatalogue();
std::span<const BoardEntry> BoardCatalogue();

}  // namespace content
