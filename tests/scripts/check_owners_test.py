#!/usr/bin/env python3
"""The owner checker on small trees: writes by the owner (and the load, and the wallet) pass; a
write elsewhere, in each form the checker knows, fails and names the line and the owner, and so
does a second writer named in a field's column."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-owners")

FIELDS = (
    "#define TRUNDELO_MODULES_RUN(X) \\\n"
    '  X(StatusGame, statusGame, StatusGame::menu, restored, "the game state") /* state/RunState.cpp */ \\\n'
    '  X(int, distanceEnemy, 1, restored, "distance") /* state/RunState.cpp */ \\\n'
    '  X(StringList, listTextColect, {}, byOwner, "letters") /* ui/Missions.cpp */ \\\n'
    '  X(int, totalCoin, 0, kept, "coins") /* state/Wallet.cpp +load */ \\\n'
    '  X(float, maxSpeed, 1.0f, kept,\n'
    '    "a ceiling") /* - */\n'
)

OWNED = {
    "state/ModulesRun.h": FIELDS,
    "state/RunState.cpp": "namespace Modules::RunState {\nvoid EnterPlay() { statusGame = StatusGame::play; }\n"
                          "void Far() { distanceEnemy = 2; }\n}\n",
    "state/Wallet.cpp": "void Add(int& stock, long amount) { stock += amount; }\n",
    "ui/Missions.cpp": "namespace Modules {\nvoid Reset() { listTextColect.clear(); }\n}\n",
    "session/ModulesPersistence.cpp": "namespace Modules {\nvoid Load() { totalCoin = 5; }\n}\n",
    "world/Grow.h": ("void Grow(int& stock);\nvoid Show(const int& stock, int& shown);\n"
                     "template <class T> void Place(const Hero& hero,\n  std::vector<T>& into, bool first = Check(1, 2));\n"),
    "world/Hero.cpp": ("void Hero::Crash() {\n  if (Modules::statusGame == StatusGame::play && Modules::distanceEnemy > 0) {}\n"
                       "  wallet::Add(Modules::totalCoin, 1);\n  const int& seen = Modules::distanceEnemy;\n"
                       "  const ObjectRef* p = &Modules::statusGame;\n  // Modules::statusGame = StatusGame::over;\n"
                       '  Log("Modules::distanceEnemy = 0");\n  int statusGame = 3;\n  statusGame = 4;\n'
                       "  Show(Modules::distanceEnemy, local);\n  Place(Modules::distanceEnemy, list);\n"
                       "  if (Modules::distanceEnemy & 1) Grow(local);\n}\n"
                       "const int* Hero::Seen(int kind) {\n  switch (kind) {\n    case 0: return &Modules::distanceEnemy;\n"
                       "    case 1: return &Modules::totalCoin;\n    default: return nullptr;\n  }\n}\n"
                       "void Hero::Look() {\n  std::copy(Modules::listTextColect.begin(), Modules::listTextColect.end(), out);\n"
                       "  const int shifted = 1 << Modules::distanceEnemy;\n}\n"),
}


def run_checker(files, *flags):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        return subprocess.run([sys.executable, CHECKER, *flags, root], capture_output=True, text=True)


class CheckOwnersTest(unittest.TestCase):
    def test_reads_and_the_owners_writes_pass(self):
        result = run_checker(OWNED)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_planted_write_outside_the_owner_fails_and_is_named(self):
        cases = [
            ("  Modules::statusGame = StatusGame::over;\n", "statusGame", "state/RunState.cpp"),
            ("  Modules::distanceEnemy -= 1;\n", "distanceEnemy", "state/RunState.cpp"),
            ("  --Modules::distanceEnemy;\n", "distanceEnemy", "state/RunState.cpp"),
            ("  Modules::listTextColect.push_back(letter);\n", "listTextColect", "ui/Missions.cpp"),
            ("  Modules::listTextColect[0] = letter;\n", "listTextColect", "ui/Missions.cpp"),
            ("  int& d = Modules::distanceEnemy;\n", "distanceEnemy", "state/RunState.cpp"),
            ("  for (auto* f : {&Modules::distanceEnemy}) *f = 0;\n", "distanceEnemy", "state/RunState.cpp"),
            ("  Modules::totalCoin += 5;\n", "totalCoin", "state/Wallet.cpp"),
            ("  Grow(Modules::distanceEnemy);\n", "distanceEnemy", "state/RunState.cpp"),
            ("  Place(hero, Modules::listTextColect);\n", "listTextColect", "ui/Missions.cpp"),
            ("  Modules::listTextColect.append(letter);\n", "listTextColect", "ui/Missions.cpp"),
            ("  std::swap(Modules::distanceEnemy, old);\n", "distanceEnemy", "state/RunState.cpp"),
            ("  std::getline(in, Modules::listTextColect[0]);\n", "listTextColect", "ui/Missions.cpp"),
            ("  std::sort(Modules::listTextColect.begin(), Modules::listTextColect.end());\n", "listTextColect",
             "ui/Missions.cpp"),
            ("  in >> Modules::distanceEnemy;\n", "distanceEnemy", "state/RunState.cpp"),
            ("}\nint* Hero::Distance() {\n  if (far) return nullptr;\n  return &Modules::distanceEnemy;\n",
             "distanceEnemy", "state/RunState.cpp"),
        ]
        for line, field, owner in cases:
            with self.subTest(line=line):
                files = dict(OWNED)
                files["world/Hero.cpp"] += "void Hero::More() {\n" + line + "}\n"
                result = run_checker(files)
                self.assertEqual(result.returncode, 1, line)
                self.assertIn(f"src/world/Hero.cpp:", result.stderr)
                self.assertIn(f"writes Modules::{field}, owned by {owner}", result.stderr)

    def test_bare_names_count_inside_namespace_modules_only(self):
        files = dict(OWNED)
        files["ui/Page.cpp"] = "namespace Modules {\nvoid Go() { distanceEnemy = 0; }\n}\nvoid Page::Go() { distanceEnemy = 1; }\n"
        result = run_checker(files)
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/ui/Page.cpp:2:", result.stderr)
        self.assertNotIn("src/ui/Page.cpp:4:", result.stderr)

    def test_a_write_of_a_field_nothing_writes_and_a_missing_column_fail(self):
        files = dict(OWNED)
        files["world/Hero.cpp"] += "void Hero::Speed() { Modules::maxSpeed = 2.0f; }\n"
        result = run_checker(files)
        self.assertEqual(result.returncode, 1)
        self.assertIn("writes Modules::maxSpeed, which nothing writes after program start", result.stderr)
        files = dict(OWNED)
        files["state/ModulesRun.h"] = FIELDS.replace(" /* state/RunState.cpp */ \\\n  X(int, distanceEnemy", " \\\n  X(int, distanceEnemy", 1)
        result = run_checker(files)
        self.assertEqual(result.returncode, 1)
        self.assertIn("statusGame has no owner column", result.stderr)

    def test_a_second_writer_named_in_the_column_fails_too(self):
        files = dict(OWNED)
        files["state/ModulesRun.h"] = FIELDS.replace("/* ui/Missions.cpp */", "/* ui/Missions.cpp +shared world/Hero.cpp */")
        files["world/Hero.cpp"] += "void Hero::Letter() { Modules::listTextColect.clear(); }\n"
        result = run_checker(files)
        self.assertEqual(result.returncode, 1)
        self.assertIn("listTextColect names a second writer (+shared world/Hero.cpp)", result.stderr)
        self.assertIn("writes Modules::listTextColect, owned by ui/Missions.cpp", result.stderr)
        files["world/Hero.cpp"] = OWNED["world/Hero.cpp"]
        result = run_checker(files)
        self.assertEqual(result.returncode, 1, "the column alone fails, whether or not the file writes")
        self.assertIn("listTextColect names a second writer", result.stderr)

    def test_the_load_is_the_one_second_writer_a_field_may_name(self):
        files = dict(OWNED)
        files["session/ModulesPersistence.cpp"] += "namespace Modules {\nvoid LoadLetters() { listTextColect.clear(); }\n}\n"
        result = run_checker(files)
        self.assertEqual(result.returncode, 1, "a field without +load may not be loaded")
        self.assertIn("src/session/ModulesPersistence.cpp:", result.stderr)
        files["state/ModulesRun.h"] = FIELDS.replace("/* ui/Missions.cpp */", "/* ui/Missions.cpp +load */")
        self.assertEqual(run_checker(files).returncode, 0, run_checker(files).stderr)

    def test_an_owner_that_is_no_file_fails(self):
        files = dict(OWNED)
        del files["ui/Missions.cpp"]
        result = run_checker(files)
        self.assertEqual(result.returncode, 1)
        self.assertIn("listTextColect's owner ui/Missions.cpp is no file under src/", result.stderr)

    def test_the_table_names_each_owner_and_the_doc_check_compares_it(self):
        table = run_checker(OWNED, "--table").stdout
        self.assertIn("| `state/RunState.cpp` | `distanceEnemy`, `statusGame` |", table)
        self.assertIn("| `state/Wallet.cpp` | `totalCoin (+load)` |", table)
        self.assertIn("| nothing after program start | `maxSpeed` |", table)
        with tempfile.NamedTemporaryFile("w", suffix=".md", delete=False) as doc:
            doc.write("# Modules\n\n" + table)
        try:
            self.assertEqual(run_checker(OWNED, "--check-doc", doc.name).returncode, 0)
            files = dict(OWNED)
            files["state/ModulesRun.h"] = FIELDS.replace("/* ui/Missions.cpp */", "/* state/RunState.cpp */")
            self.assertEqual(run_checker(files, "--check-doc", doc.name).returncode, 1)
        finally:
            os.unlink(doc.name)


if __name__ == "__main__":
    unittest.main()
