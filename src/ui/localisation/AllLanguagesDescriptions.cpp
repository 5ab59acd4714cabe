// The character and board descriptions of the character page. Each is a few labelled lines;
// the labels, units and number style come per language, the sheets below give the facts.
#include <string>
#include <string_view>

#include "ui/localisation/AllLanguagesContent.h"

namespace localisation::detail {
namespace {

using Words = std::array<std::string_view, kLanguageCount>;

// How one language writes the labelled lines.
struct SheetStyle {
  // The rows of kStyles fill these fields by position, and nearly all have the same type, so a
  // swapped or inserted field still compiles and puts labels in the wrong place. Change the order
  // here and in every row together.
  std::string_view name, origin, sex, age, height, weight, hobbies;
  // Boards have their own weight label because some languages use another word for things than for
  // people, such as 重さ beside 体重 in Japanese.
  std::string_view length, width, boardWeight;
  // Carries its own spacing: French has a space on both sides of the colon, Japanese and Chinese a
  // full-width colon with none.
  std::string_view separator;  // between a label and its value
  std::string_view male, female;
  // A unit brings its own leading space where the language wants one: " лет" gives "19 лет", "歳"
  // gives "19歳". An empty age unit leaves the bare number.
  std::string_view ageUnit, cm, kg;  // written right after the number
  // A single char, so only a one-byte mark fits; board weights are the one place that uses it.
  char decimalMark;
};

// Indexed by language number, so the rows must keep the order of the Language enum. A missing row
// would not stop the build: the last style would be left with empty labels.
constexpr std::array<SheetStyle, kLanguageCount> kStyles = {{
    // EN
    {"Name", "Origin", "Sex", "Age", "Height", "Weight", "Hobbies", "Length", "Width", "Weight",
     ": ", "Male", "Female", "", " cm", " kg", '.'},
    // RU
    {"Имя", "Родина", "Пол", "Возраст", "Рост", "Вес", "Увлечения", "Длина", "Ширина", "Вес",
     ": ", "Мужской", "Женский", " лет", " см", " кг", ','},
    // FR
    {"Nom", "Origine", "Sexe", "Âge", "Taille", "Poids", "Loisirs", "Longueur", "Largeur",
     "Poids", " : ", "Homme", "Femme", " ans", " cm", " kg", ','},
    // DE
    {"Name", "Herkunft", "Geschlecht", "Alter", "Größe", "Gewicht", "Hobbys", "Länge", "Breite",
     "Gewicht", ": ", "Männlich", "Weiblich", " Jahre", " cm", " kg", ','},
    // ES
    {"Nombre", "Origen", "Sexo", "Edad", "Altura", "Peso", "Aficiones", "Largo", "Ancho", "Peso",
     ": ", "Masculino", "Femenino", " años", " cm", " kg", ','},
    // PT
    {"Nome", "Origem", "Sexo", "Idade", "Altura", "Peso", "Hobbies", "Comprimento", "Largura",
     "Peso", ": ", "Masculino", "Feminino", " anos", " cm", " kg", ','},
    // SA
    {"الاسم", "الأصل", "الجنس", "العمر", "الطول", "الوزن", "الهوايات", "الطول", "العرض", "الوزن",
     ": ", "ذكر", "أنثى", " سنة", " سم", " كغ", '.'},
    // JP
    {"名前", "出身", "性別", "年齢", "身長", "体重", "趣味", "長さ", "幅", "重さ", "：", "男性",
     "女性", "歳", " cm", " kg", '.'},
    // KR
    {"이름", "출신", "성별", "나이", "키", "몸무게", "취미", "길이", "너비", "무게", ": ", "남성",
     "여성", "세", " cm", " kg", '.'},
    // CN
    {"姓名", "来自", "性别", "年龄", "身高", "体重", "爱好", "长度", "宽度", "重量", "：", "男",
     "女", "岁", " cm", " kg", '.'},
    // VN
    {"Tên", "Quê hương", "Giới tính", "Tuổi", "Chiều cao", "Cân nặng", "Sở thích", "Chiều dài",
     "Chiều rộng", "Trọng lượng", ": ", "Nam", "Nữ", "", " cm", " kg", ','},
}};

// Unstated leaves out both the sex and the age line of a character.
enum class Sex { Unstated, Male, Female };

// The views point at string literals and at heroNames, which last for the whole program, so a
// sheet owns no text. `origin` and `hobbies` hold one entry per language, in the same order as
// kStyles.
struct CharacterSheet {
  std::string_view name;
  Words origin;
  Sex sex;
  int age;  // shown only when the sex is stated
  int heightCm;
  int weightKg;
  Words hobbies;
};

// Sizes are whole centimetres and the weight is whole tenths of a kilogram, so 35 means 3.5 kg and
// no floating-point formatting is needed.
struct BoardSheet {
  std::string_view name;
  int lengthCm;
  int widthCm;
  int weightTenthsKg;
};

// In catalogue order; the names are the exported heroNames.
const std::array<CharacterSheet, heroNames.size()> kCharacters = {{
    {heroNames[0],
     {"Egypt", "Египет", "Égypte", "Ägypten", "Egipto", "Egito", "مصر", "エジプト", "이집트",
      "埃及", "Ai Cập"},
     Sex::Unstated, 0, 150, 48,
     {"Mystical Adventures", "Мистические приключения", "Aventures mystiques",
      "Mystische Abenteuer", "Aventuras místicas", "Aventuras místicas", "المغامرات الغامضة",
      "神秘的な冒険", "신비로운 모험", "神秘探险", "Phiêu lưu huyền bí"}},
    {heroNames[1],
     {"Armenia", "Армения", "Arménie", "Armenien", "Armenia", "Armênia", "أرمينيا", "アルメニア",
      "아르메니아", "亚美尼亚", "Armenia"},
     Sex::Male, 19, 178, 70,
     {"Street Drumming", "Уличные барабаны", "Percussions de rue", "Straßentrommeln",
      "Percusión callejera", "Percussão de rua", "العزف على الطبول في الشوارع", "ストリートドラム",
      "거리 드럼 연주", "街头打鼓", "Chơi trống đường phố"}},
    {heroNames[2],
     {"Finland", "Финляндия", "Finlande", "Finnland", "Finlandia", "Finlândia", "فنلندا",
      "フィンランド", "핀란드", "芬兰", "Phần Lan"},
     Sex::Female, 16, 162, 50,
     {"Ice Skating and Photography", "Коньки и фотография", "Patin à glace et photographie",
      "Eislaufen und Fotografie", "Patinaje sobre hielo y fotografía",
      "Patinação no gelo e fotografia", "التزلج على الجليد والتصوير", "アイススケートと写真",
      "아이스 스케이팅과 사진", "滑冰和摄影", "Trượt băng và nhiếp ảnh"}},
    {heroNames[3],
     {"Ghana", "Гана", "Ghana", "Ghana", "Ghana", "Gana", "غانا", "ガーナ", "가나", "加纳",
      "Ghana"},
     Sex::Unstated, 0, 182, 74,
     {"Football Freestyle", "Футбольный фристайл", "Freestyle football", "Fußball-Freestyle",
      "Fútbol freestyle", "Futebol freestyle", "كرة القدم الاستعراضية",
      "フリースタイルフットボール", "프리스타일 축구", "花式足球", "Bóng đá nghệ thuật"}},
    {heroNames[4],
     {"Japan", "Япония", "Japon", "Japan", "Japón", "Japão", "اليابان", "日本", "일본", "日本",
      "Nhật Bản"},
     Sex::Unstated, 0, 155, 45,
     {"Origami and Parkour", "Оригами и паркур", "Origami et parkour", "Origami und Parkour",
      "Origami y parkour", "Origami e parkour", "الأوريغامي والباركور", "折り紙とパルクール",
      "종이접기와 파쿠르", "折纸和跑酷", "Gấp giấy và parkour"}},
    {heroNames[5],
     {"Brazil", "Бразилия", "Brésil", "Brasilien", "Brasil", "Brasil", "البرازيل", "ブラジル",
      "브라질", "巴西", "Brazil"},
     Sex::Male, 20, 175, 68,
     {"Skateboarding and Samba", "Скейтбординг и самба", "Skateboard et samba",
      "Skateboarden und Samba", "Skate y samba", "Skate e samba", "التزلج على اللوح والسامبا",
      "スケボーとサンバ", "스케이트보드와 삼바", "滑板和桑巴", "Trượt ván và samba"}},
    {heroNames[6],
     {"Czechia", "Чехия", "Tchéquie", "Tschechien", "Chequia", "Tchéquia", "التشيك", "チェコ",
      "체코", "捷克", "Séc"},
     Sex::Unstated, 0, 168, 55,
     {"Rock Climbing", "Скалолазание", "Escalade", "Klettern", "Escalada", "Escalada",
      "تسلق الصخور", "ロッククライミング", "암벽 등반", "攀岩", "Leo núi đá"}},
}};

// In catalogue order; the names are the exported boardNames.
const std::array<BoardSheet, boardNames.size()> kBoards = {{
    {boardNames[0], 75, 40, 35},
    {boardNames[1], 82, 42, 38},
    {boardNames[2], 78, 38, 32},
    {boardNames[3], 80, 41, 41},
    {boardNames[4], 85, 44, 46},
    {boardNames[5], 76, 39, 34},
    {boardNames[6], 88, 45, 52},
    {boardNames[7], 72, 36, 29},
    {boardNames[8], 84, 43, 48},
    {boardNames[9], 90, 46, 55},
}};

// The line break goes in front of a line, and only when there is text already, so a description
// neither starts nor ends with an empty line.
void AddLine(std::string& text, const SheetStyle& style, std::string_view label,
             std::string_view value) {
  if (!text.empty()) text += '\n';
  text.append(label).append(style.separator).append(value);
}

// Adds no space of its own: 178 with " cm" gives "178 cm".
std::string WithUnit(int number, std::string_view unit) {
  return std::to_string(number).append(unit);
}

// Splits the number by division and remainder: 52 gives 5 and 2, shown as "5.2 kg" in English and
// "5,2 кг" in Russian. The amount must not be negative, since both parts would then carry the
// sign.
std::string TenthsWithUnit(int tenths, const SheetStyle& style, std::string_view unit) {
  return std::to_string(tenths / 10) + style.decimalMark + std::to_string(tenths % 10) +
         std::string(unit);
}

// Gives five lines, or seven when the sex is stated. `language` is used as an index without a
// check, so the caller must keep it from 0 to kLanguageCount - 1.
std::string DescribeCharacter(const CharacterSheet& sheet, int language) {
  const SheetStyle& style = kStyles[language];
  std::string text;
  AddLine(text, style, style.name, sheet.name);
  AddLine(text, style, style.origin, sheet.origin[language]);
  // One test covers both lines, so the age of 0 in sheets with no stated sex is not shown.
  if (sheet.sex != Sex::Unstated) {
    AddLine(text, style, style.sex, sheet.sex == Sex::Male ? style.male : style.female);
    AddLine(text, style, style.age, WithUnit(sheet.age, style.ageUnit));
  }
  AddLine(text, style, style.height, WithUnit(sheet.heightCm, style.cm));
  AddLine(text, style, style.weight, WithUnit(sheet.weightKg, style.kg));
  AddLine(text, style, style.hobbies, sheet.hobbies[language]);
  return text;
}

// The name stands alone as the first line, without a label, and because the text is then not
// empty, the first AddLine already starts a new line. The first board in English reads "Kareta",
// "Length: 75 cm", "Width: 40 cm", "Weight: 3.5 kg", one under the other.
std::string DescribeBoard(const BoardSheet& sheet, int language) {
  const SheetStyle& style = kStyles[language];
  std::string text(sheet.name);
  AddLine(text, style, style.length, WithUnit(sheet.lengthCm, style.cm));
  AddLine(text, style, style.width, WithUnit(sheet.widthCm, style.cm));
  AddLine(text, style, style.boardWeight, TenthsWithUnit(sheet.weightTenthsKg, style, style.kg));
  return text;
}

}  // namespace

// Appends to both lists, so they must be empty on entry, as they are in the new table that Build
// passes. Sheet order becomes list order: entry i of heroInfoHero describes heroNames[i], and the
// boards follow boardNames in the same way.
void FillDescriptions(AllLanguages& tables) {
  for (const CharacterSheet& sheet : kCharacters) {
    // The reference holds only until the next emplace_back, which may move the entries, so all
    // languages are written before the loop goes on.
    Message& description = tables.heroInfoHero.emplace_back();
    for (int i = 0; i < kLanguageCount; ++i) description[i] = DescribeCharacter(sheet, i);
  }
  for (const BoardSheet& sheet : kBoards) {
    Message& description = tables.heroInfoHoverboard.emplace_back();
    // The same index picks the style and the slot in the message, which keeps each text under its
    // own language.
    for (int i = 0; i < kLanguageCount; ++i) description[i] = DescribeBoard(sheet, i);
  }
}

}  // namespace localisation::detail
