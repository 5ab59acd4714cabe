#!/usr/bin/env python3
"""The layer checker on small trees: an upward include fails, downward and same-layer ones pass."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers")


def make_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)


def run_checker(files, *flags):
    with tempfile.TemporaryDirectory() as root:
        make_tree(root, files)
        return subprocess.run([sys.executable, CHECKER, *flags, root], capture_output=True, text=True)


DOWNWARD = {
    "platform/Engine.h": "#pragma once\n#include <vector>\n",
    "state/Modules.h": '#include "platform/Engine.h"\n',
    "world/runner/Hero.cpp": '#include "state/Modules.h"\n#include "world/track/Track.h"\n',
    "world/track/Track.h": '#include "world/runner/Hero.h"\n',
    "ui/frontend/Page.cpp": '#include "world/runner/Hero.h"\n#include "state/Modules.h"\n',
    "sim/Bot.cpp": '#include "content/Scenes.h"\n#include "ui/frontend/Page.h"\n',
}


class CheckLayersTest(unittest.TestCase):
    def test_downward_and_same_layer_includes_pass(self):
        result = run_checker(DOWNWARD)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_planted_upward_include_fails_and_is_named(self):
        cases = [
            ("world/runner/Hero.cpp", '#include "ui/frontend/Page.h"\n', "world includes ui/frontend/Page.h"),
            ("state/Modules.h", '#include "session/Lifecycle.h"\n', "state includes session/Lifecycle.h"),
            ("platform/Engine.h", '#include "state/Modules.h"\n', "platform includes state/Modules.h"),
            ("ui/frontend/Page.cpp", '  #  include "sim/Bot.h"\n', "ui includes sim/Bot.h"),
        ]
        for path, line, message in cases:
            with self.subTest(path=path, line=line):
                files = dict(DOWNWARD)
                files[path] = files.get(path, "") + line
                result = run_checker(files)
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"src/{path}:", result.stderr)
                self.assertIn(message, result.stderr)

    def test_includes_of_libraries_and_system_headers_are_not_layers(self):
        files = dict(DOWNWARD)
        files["state/Modules.h"] += '#include "fmt/format.h"\n#include <SDL.h>\n'
        self.assertEqual(run_checker(files).returncode, 0)

    def test_the_graph_draws_only_the_arrows_that_exist(self):
        result = run_checker(DOWNWARD, "--graph")
        self.assertEqual(result.returncode, 0)
        self.assertIn("world      -> state (1)", result.stdout)
        self.assertIn("upward include lines: 0", result.stdout)


if __name__ == "__main__":
    unittest.main()
