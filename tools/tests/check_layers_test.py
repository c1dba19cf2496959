#!/usr/bin/env python3
"""The layering check on a small tree of three libraries, low <- high <- top
(high links low PRIVATE, top links high PUBLIC): clean it passes; an include
upwards, one of a library reached only through a PRIVATE link and one of no
header at all each fail it with the file, the line and the reason. The include
roots of the build make the compiler refuse the upward include as well. A
program that links a module's own library, beside the module's plug-in in
that folder, passes. A calculation library that reaches a library of the
window layer through its links fails it, whatever its name: the check knows
the calculation libraries and those of the window layer by the marks the
project's helpers set; a platform library marked as one of the window layer
over a plain one it hands on (the windows over the services that draw
nothing) keeps calculations to the plain one.

    check_layers_test.py CHECK_LAYERS_PY CMAKE_HELPERS_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECK, HELPERS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])

FILES = {
    'CMakeLists.txt': '''cmake_minimum_required(VERSION 3.25)
project(layers_probe CXX)
set(KOSTRA_BUILD_TESTS OFF)
list(APPEND CMAKE_MODULE_PATH "%s")
include(Kostra)
add_subdirectory(common/low)
add_subdirectory(common/high)
add_subdirectory(common/top)
''' % HELPERS,
    'common/low/CMakeLists.txt': 'kostra_common_library(low SOURCES Low.cpp)\n',
    'common/low/Low.h': '#pragma once\nint Low();\n',
    'common/low/Low.cpp': '#include "low/Low.h"\n\nint Low() { return 1; }\n',
    'common/high/CMakeLists.txt': 'kostra_common_library(high SOURCES High.cpp LINKS PRIVATE low)\n',
    'common/high/High.h': '#pragma once\nint High();\n',
    'common/high/High.cpp': '#include "high/High.h"\n\n#include "low/Low.h"\n\nint High() { return Low() + 1; }\n',
    'common/top/CMakeLists.txt': 'kostra_common_library(top SOURCES Top.cpp LINKS PUBLIC high)\n',
    'common/top/Top.cpp': '#include "high/High.h"\n\nint Top() { return High() + 1; }\n',
}


class LayeringCheck(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp(prefix='kostra-layers-')
        self.write(FILES)

    def tearDown(self):
        shutil.rmtree(self.tree, ignore_errors=True)

    def write(self, files):
        for name, text in files.items():
            path = os.path.join(self.tree, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w') as f:
                f.write(text)

    def add_line(self, name, line):
        path = os.path.join(self.tree, name)
        with open(path) as f:
            text = f.read()
        with open(path, 'w') as f:
            f.write(line + '\n' + text)

    def run_check(self):
        work = os.path.join(self.tree, 'build', 'layers')
        run = subprocess.run([sys.executable, CHECK, self.tree, work], capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr, work

    def test_a_clean_tree_passes_and_is_drawn(self):
        code, out, work = self.run_check()
        self.assertEqual(code, 0, out)
        self.assertIn('3 libraries, 0 violations', out)
        with open(os.path.join(work, 'layers.svg')) as f:
            svg = f.read()
        self.assertIn('common/low', svg)
        self.assertNotIn('stroke="red"', svg)

    def test_an_include_upwards_fails(self):
        self.add_line('common/low/Low.cpp', '#include "high/High.h"')
        code, out, work = self.run_check()
        self.assertEqual(code, 1, out)
        self.assertIn('common/low/Low.cpp:1: "high/High.h" is a header of high, which low does not link', out)
        self.assertIn('common/low includes common/high, a folder on the same level or above it', out)
        with open(os.path.join(work, 'layers.svg')) as f:
            self.assertIn('stroke="red"', f.read())

    def test_a_header_behind_a_private_link_fails(self):
        self.add_line('common/top/Top.cpp', '#include "low/Low.h"')
        code, out, _ = self.run_check()
        self.assertEqual(code, 1, out)
        self.assertIn('common/top/Top.cpp:1: "low/Low.h" is a header of low, which top does not link', out)

    def test_an_include_of_no_project_header_fails(self):
        self.add_line('common/high/High.h', '#include "nowhere/Nothing.h"')
        code, out, _ = self.run_check()
        self.assertEqual(code, 1, out)
        self.assertIn('common/high/High.h:1: "nowhere/Nothing.h" is no header of this project', out)

    def test_a_program_may_use_a_modules_own_library(self):
        module = {
            'modules/mod/CMakeLists.txt': 'kostra_module_library(mod SOURCES Mod.cpp LINKS PUBLIC high)\n'
                                          'kostra_module(DlgMod SOURCES DlgMod.cpp LINKS PRIVATE mod)\n',
            'modules/mod/Mod.h': '#pragma once\nint Mod();\n',
            'modules/mod/Mod.cpp': '#include "mod/Mod.h"\n\n#include "high/High.h"\n\nint Mod() { return High(); }\n',
            'modules/mod/DlgMod.cpp': '#include "mod/Mod.h"\n\nint Entry() { return Mod(); }\n',
            'bench/CMakeLists.txt': 'add_executable(bench_mod Bench.cpp)\ntarget_link_libraries(bench_mod PRIVATE mod)\n',
            'bench/Bench.cpp': '#include "mod/Mod.h"\n\nint main() { return Mod(); }\n',
        }
        self.write(module)
        with open(os.path.join(self.tree, 'CMakeLists.txt'), 'a') as f:
            f.write('add_subdirectory(modules/mod)\nadd_subdirectory(bench)\n')
        code, out, _ = self.run_check()
        self.assertEqual(code, 0, out)
        self.assertIn('5 libraries, 0 violations', out)

    def test_a_calculation_library_that_reaches_the_window_layer_fails(self):
        # panels is a library no list names: its helper marks it as one of the window layer.
        calc = {
            'common/panels/CMakeLists.txt': 'kostra_common_library(panels WINDOW SOURCES Ui.cpp LINKS PUBLIC low)\n',
            'common/panels/Ui.cpp': '#include "low/Low.h"\n\nint Ui() { return Low(); }\n',
            'modules/pexacalc/CMakeLists.txt': 'kostra_calculation_library(pexacalc SOURCES Calc.cpp LINKS PRIVATE high)\n',
            'modules/pexacalc/Calc.cpp': '#include "high/High.h"\n\nint Calc() { return High(); }\n',
        }
        self.write(calc)
        with open(os.path.join(self.tree, 'CMakeLists.txt'), 'a') as f:
            f.write('add_subdirectory(common/panels)\nadd_subdirectory(modules/pexacalc)\n')
        code, out, _ = self.run_check()
        self.assertEqual(code, 0, out)
        # high links the window layer, which the calculation then reaches privately.
        with open(os.path.join(self.tree, 'common/high/CMakeLists.txt'), 'w') as f:
            f.write('kostra_common_library(high SOURCES High.cpp LINKS PRIVATE low panels)\n')
        code, out, _ = self.run_check()
        self.assertEqual(code, 1, out)
        self.assertIn('the calculation library pexacalc links the window layer: pexacalc -> high -> panels', out)
        # Without the mark the same library is none of the window layer, whatever it holds.
        self.write({'common/panels/CMakeLists.txt': 'kostra_common_library(panels SOURCES Ui.cpp LINKS PUBLIC low)\n'})
        shutil.rmtree(os.path.join(self.tree, 'build'), ignore_errors=True)
        code, out, _ = self.run_check()
        self.assertEqual(code, 0, out)
        self.assertNotIn('window layer', out)

    def test_a_new_calculation_library_linking_a_window_library_is_reported(self):
        # newcalc is a library no list names: only the helper that makes it
        # marks it as a calculation. A module's own library may link the windows.
        self.write({
            'common/grid/CMakeLists.txt': 'kostra_common_library(grid WINDOW SOURCES Grid.cpp LINKS PUBLIC low)\n',
            'common/grid/Grid.cpp': '#include "low/Low.h"\n\nint Grid() { return Low(); }\n',
            'modules/newcalc/Calc.cpp': 'int calc() { return 0; }\n',
        })
        with open(os.path.join(self.tree, 'CMakeLists.txt'), 'a') as f:
            f.write('add_subdirectory(common/grid)\nadd_subdirectory(modules/newcalc)\n')
        top = FILES['common/top/CMakeLists.txt']
        cases = [
            # (newcalc's declaration, top's declaration, the report or None for a pass)
            ('kostra_calculation_library(newcalc SOURCES Calc.cpp LINKS PRIVATE grid)', top,
             'the calculation library newcalc links the window layer: newcalc -> grid'),
            ('kostra_calc_library(newcalc EXPORTS calc SOURCES Calc.cpp LINKS PRIVATE high grid)', top,
             'the calculation library newcalc links the window layer: newcalc -> grid'),
            ('kostra_calculation_library(newcalc SOURCES Calc.cpp LINKS PRIVATE top)',
             'kostra_common_library(top SOURCES Top.cpp LINKS PUBLIC high PRIVATE grid)\n',
             'the calculation library newcalc links the window layer: newcalc -> top -> grid'),
            ('kostra_module_library(newcalc SOURCES Calc.cpp LINKS PRIVATE grid)', top, None),
            ('kostra_calculation_library(newcalc SOURCES Calc.cpp LINKS PRIVATE top)', top, None),
        ]
        for declaration, top_declaration, reported in cases:
            with self.subTest(declaration=declaration, top=top_declaration):
                self.write({'modules/newcalc/CMakeLists.txt': declaration + '\n',
                            'common/top/CMakeLists.txt': top_declaration})
                shutil.rmtree(os.path.join(self.tree, 'build'), ignore_errors=True)
                code, out, _ = self.run_check()
                if reported:
                    self.assertEqual(code, 1, out)
                    self.assertIn(reported, out)
                else:
                    self.assertEqual(code, 0, out)
                    self.assertNotIn('window layer', out)

    def test_a_window_platform_library_over_services_that_draw_nothing(self):
        # As the window API stand-in over its services that draw nothing: a
        # platform library marked WINDOW that hands a plain one on PUBLIC. A
        # calculation may link the plain one, not the window one, not even
        # through a library below it.
        self.write({
            'platform/basics/CMakeLists.txt': 'kostra_platform_library(basics SOURCES Basics.cpp)\n',
            'platform/basics/Basics.h': '#pragma once\nint Basics();\n',
            'platform/basics/Basics.cpp': '#include "basics/Basics.h"\n\nint Basics() { return 1; }\n',
            'platform/screenapi/CMakeLists.txt':
                'kostra_platform_library(screenapi WINDOW SOURCES Screen.cpp LINKS PUBLIC basics)\n',
            'platform/screenapi/Screen.cpp': '#include "basics/Basics.h"\n\nint Screen() { return Basics(); }\n',
            'modules/sumcalc/Calc.cpp': '#include "basics/Basics.h"\n\nint Calc() { return Basics(); }\n',
        })
        with open(os.path.join(self.tree, 'CMakeLists.txt'), 'a') as f:
            f.write('add_subdirectory(platform/basics)\nadd_subdirectory(platform/screenapi)\n'
                    'add_subdirectory(modules/sumcalc)\n')
        low = FILES['common/low/CMakeLists.txt']
        cases = [
            # (sumcalc's declaration, low's declaration, the report or None for a pass)
            ('kostra_calculation_library(sumcalc SOURCES Calc.cpp LINKS PRIVATE basics)', low, None),
            ('kostra_calculation_library(sumcalc SOURCES Calc.cpp LINKS PRIVATE screenapi)', low,
             'the calculation library sumcalc links the window layer: sumcalc -> screenapi'),
            ('kostra_calculation_library(sumcalc SOURCES Calc.cpp LINKS PRIVATE basics low)',
             'kostra_common_library(low SOURCES Low.cpp LINKS PRIVATE screenapi)\n',
             'the calculation library sumcalc links the window layer: sumcalc -> low -> screenapi'),
        ]
        for declaration, low_declaration, reported in cases:
            with self.subTest(declaration=declaration, low=low_declaration):
                self.write({'modules/sumcalc/CMakeLists.txt': declaration + '\n',
                            'common/low/CMakeLists.txt': low_declaration})
                shutil.rmtree(os.path.join(self.tree, 'build'), ignore_errors=True)
                code, out, _ = self.run_check()
                if reported:
                    self.assertEqual(code, 1, out)
                    self.assertIn(reported, out)
                else:
                    self.assertEqual(code, 0, out)
                    self.assertNotIn('window layer', out)

    def test_the_drawing_is_the_reduced_link_graph_without_tests(self):
        # top links low besides high, which links it already; a test program links top.
        with open(os.path.join(self.tree, 'common/top/CMakeLists.txt'), 'w') as f:
            f.write('kostra_common_library(top SOURCES Top.cpp LINKS PUBLIC high PRIVATE low)\n')
        extra = {
            'testing/CMakeLists.txt': 'add_library(kostra_testmain STATIC Main.cpp)\n',
            'testing/Main.cpp': 'int TestMain() { return 0; }\n',
            'common/top/tests/CMakeLists.txt': 'add_executable(top_tests TopTest.cpp)\n'
                                               'target_link_libraries(top_tests PRIVATE kostra_testmain top)\n',
            'common/top/tests/TopTest.cpp': '#include "top/Top.h"\n\nint main() { return Top(); }\n',
            'common/top/Top.h': '#pragma once\nint Top();\n',
        }
        self.write(extra)
        with open(os.path.join(self.tree, 'CMakeLists.txt'), 'a') as f:
            f.write('add_subdirectory(testing)\nadd_subdirectory(common/top/tests)\n')
        code, out, work = self.run_check()
        self.assertEqual(code, 0, out)
        with open(os.path.join(work, 'layers.dot')) as f:
            dot = f.read()
        self.assertIn('"common/top" -> "common/high";', dot)
        self.assertIn('"common/high" -> "common/low";', dot)
        self.assertNotIn('"common/top" -> "common/low"', dot)  # high gives it already
        self.assertNotIn('top_tests', dot)
        self.assertNotIn('testing', dot)

    def test_the_compiler_refuses_an_include_upwards_too(self):
        self.add_line('common/low/Low.cpp', '#include "high/High.h"')
        build = os.path.join(self.tree, 'build', 'compile')
        subprocess.run(['cmake', '-S', self.tree, '-B', build], check=True, capture_output=True)
        run = subprocess.run(['cmake', '--build', build, '--target', 'low'], capture_output=True, text=True)
        self.assertNotEqual(run.returncode, 0)
        self.assertIn('high/High.h', run.stdout + run.stderr)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)
