#include "content/CharacterCatalogue.h"

#include <array>

namespace content {

namespace {

constexpr std::array<HeroEntry, 7> kHeroes{{
    {"N01", "001", 10000, 0, "heroVoice2"},  // Teresa, owned from the start
    {"N02", "002", 6000, 1, "heroVoice6"},   // Vavad, also the sharing reward
    {"N03", "003", 8000, 2, "heroVoice3"},   // Mika
    {"N04", "004", 10000, 3, "heroVoice5"},  // Kofi
    {"N05", "005", 12000, 4, "heroVoice4"},  // Aiko
    {"N06", "006", 15000, 5, "heroVoice1"},  // Rafael
    {"N07", "007", 20000, 6, "heroVoice7"},  // Lenka
}};

constexpr std::array<BoardEntry, 10> kBoards{{
    {"Skis", "001", 10000.0f, 0},     // Kareta, owned from the start
    {"Skis002", "002", 3000.0f, 1},   // Ruviruvi DU, also the first-play gift
    {"Skis003", "003", 5000.0f, 2},   // Zephyra
    {"Skis004", "004", 7000.0f, 3},   // Blitz Tomo
    {"Skis005", "005", 9000.0f, 4},   // Nebulon
    {"Skis006", "006", 11000.0f, 5},  // Koru Wave
    {"Skis007", "007", 13000.0f, 6},  // Tundra X
    {"Skis008", "008", 15000.0f, 7},  // Sparrowtail
    {"Skis009", "009", 18000.0f, 8},  // Magmar
    {"Skis010", "010", 25000.0f, 9},  // Solstice
}};

}  // namespace

std::span<const HeroEntry> HeroCatalogue() { return kHeroes; }
std::span<const BoardEntry> BoardCatalogue() { return kBoards; }

}  // namespace content
