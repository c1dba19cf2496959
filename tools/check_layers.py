#!/usr/bin/env python3
"""Layering check: every #include of a project header names a header of the
same library or of a library it links, directly or through PUBLIC links.

The link graph comes from CMake itself (cmake --graphviz: a solid edge is a
PUBLIC link, a dotted one PRIVATE, a dashed one INTERFACE), the sources of each
target from CMake's file API. Headers belong to the library whose folder holds
them; a header under a tests/ folder belongs to the test programs that include
it, of that folder or linking a library of it. The source tree is configured into a scratch folder of its own, so the
check never touches a build tree in use.

Besides the verdict it draws the structure of the tree: one box per folder of
a library, module or program, the libraries in rows by their place in the
link graph, and one arrow per link between folders that no longer path of
links already gives (the transitive reduction of the link graph), without
the test programs and the folders of tests, fuzzing and the test fixtures
("layers.svg" and "layers.dot" in the work folder). An include that runs
upwards is drawn as a red arrow; the check fails on it. It fails as well
where a calculation library links, directly or through other libraries, a
library of the window layer. The calculation libraries are the targets the
helpers of cmake/Kostra.cmake mark with the property KOSTRA_CALCULATION
(kostra_calculation_library, kostra_calc_library), the libraries of the
window layer those they mark with KOSTRA_WINDOW (a platform or common
library made with WINDOW), as the configured tree lists them in
kostra_calculation_libraries.txt and kostra_window_libraries.txt.

    check_layers.py SOURCE_DIR WORK_DIR [-- extra cmake arguments]

Exit status: 0 clean, 1 violations found, 2 the tree could not be configured.
"""
import json
import os
import re
import subprocess
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
HEADER_SUFFIXES = ('.h', '.hpp')
SOURCE_SUFFIXES = ('.c', '.cc', '.cpp') + HEADER_SUFFIXES
LIBRARY_TYPES = {'STATIC_LIBRARY', 'SHARED_LIBRARY', 'MODULE_LIBRARY', 'OBJECT_LIBRARY', 'INTERFACE_LIBRARY'}
EDGE = re.compile(r'^\s*"(node\d+)"\s*->\s*"(node\d+)"\s*(?:\[\s*style\s*=\s*(\w+)\s*\])?')
NODE = re.compile(r'^\s*"(node\d+)"\s*\[\s*label\s*=\s*"([^"]*)"')


def configure(source, work, extra):
    """Configures the tree into work/tree with the file API and graphviz asked for."""
    tree = os.path.join(work, 'tree')
    query = os.path.join(tree, '.cmake', 'api', 'v1', 'query')
    os.makedirs(query, exist_ok=True)
    open(os.path.join(query, 'codemodel-v2'), 'w').close()
    with open(os.path.join(tree, 'CMakeGraphVizOptions.cmake'), 'w') as f:
        f.write('set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)\nset(GRAPHVIZ_GENERATE_DEPENDERS FALSE)\n')
    dot = os.path.join(work, 'targets.dot')
    cmd = ['cmake', '-S', source, '-B', tree, '--graphviz=' + dot] + extra
    run = subprocess.run(cmd, capture_output=True, text=True)
    if run.returncode != 0:
        sys.stderr.write(run.stdout + run.stderr)
        sys.stderr.write('layering: the tree could not be configured\n')
        sys.exit(2)
    return tree, dot


def read_links(dot):
    """target -> [(dependency, visibility)] from the graphviz output."""
    labels, links = {}, defaultdict(list)
    edges = []
    with open(dot) as f:
        for line in f:
            m = NODE.match(line)
            if m:
                labels[m.group(1)] = m.group(2)
                continue
            m = EDGE.match(line)
            if m:
                edges.append(m.groups())
    visibility = {None: 'PUBLIC', 'dotted': 'PRIVATE', 'dashed': 'INTERFACE'}
    for a, b, style in edges:
        if a == b or a not in labels or b not in labels:
            continue
        links[labels[a]].append((labels[b], visibility.get(style, 'PUBLIC')))
    return links


def read_targets(tree, source):
    """name -> {type, folder, sources} for every target defined in the project."""
    reply = os.path.join(tree, '.cmake', 'api', 'v1', 'reply')
    index = sorted(f for f in os.listdir(reply) if f.startswith('index-'))[-1]
    with open(os.path.join(reply, index)) as f:
        codemodel = next(o for o in json.load(f)['objects'] if o['kind'] == 'codemodel')
    with open(os.path.join(reply, codemodel['jsonFile'])) as f:
        model = json.load(f)
    targets = {}
    for entry in model['configurations'][0]['targets']:
        with open(os.path.join(reply, entry['jsonFile'])) as f:
            t = json.load(f)
        if t['type'] == 'UTILITY':
            continue
        folder = os.path.normpath(os.path.join(source, t['paths']['source']))
        sources = []
        for s in t.get('sources', []):
            if s.get('isGenerated'):
                continue
            path = os.path.normpath(os.path.join(source, s['path']))
            if path.startswith(source + os.sep) and path.endswith(SOURCE_SUFFIXES):
                sources.append(path)
        targets[t['name']] = {'type': t['type'], 'folder': folder, 'sources': sources}
    return targets


def read_marked(tree, name):
    """The targets the build lists in the file (none when the tree has no
    such list, as one without the project's helpers)."""
    path = os.path.join(tree, name)
    if not os.path.isfile(path):
        return set()
    with open(path) as f:
        return {line.strip() for line in f if line.strip()}


def read_calculations(tree):
    """The targets the build marks as calculation libraries."""
    return read_marked(tree, 'kostra_calculation_libraries.txt')


def read_window_layer(tree):
    """The targets the build marks as libraries of the window layer."""
    return read_marked(tree, 'kostra_window_libraries.txt')


# The calculation libraries stand apart from the windows: none of them may
# reach a library of the window layer through any of its links, PUBLIC or
# PRIVATE, the window API stand-in "win" among them (code without windows
# links its services that draw nothing, "winsys").
def window_links(tree, links, calculations, window_layer):
    """A text per calculation library that reaches the window layer, naming the chain of links."""
    problems = []
    for name in sorted(calculations & set(tree.libraries)):
        via, todo = {name: None}, [name]
        while todo:
            lib = todo.pop()
            for dep, _ in links.get(lib, []):
                if dep not in via:
                    via[dep] = lib
                    todo.append(dep)
        for bad in sorted(window_layer & set(via)):
            chain = [bad]
            while via[chain[-1]] is not None:
                chain.append(via[chain[-1]])
            problems.append('the calculation library %s links the window layer: %s' %
                            (name, ' -> '.join(reversed(chain))))
    return problems


def allowed_libraries(name, links):
    """The target itself, what it links, and what those pass on through PUBLIC links."""
    allowed = {name}

    def passed_on(lib):
        for dep, vis in links.get(lib, []):
            if vis in ('PUBLIC', 'INTERFACE') and dep not in allowed:
                allowed.add(dep)
                passed_on(dep)

    for dep, _ in links.get(name, []):
        if dep not in allowed:
            allowed.add(dep)
            passed_on(dep)
    return allowed


def in_tests_folder(path, folder):
    rel = os.path.relpath(path, folder).split(os.sep)
    return 'tests' in rel[:-1]


class Tree:
    def __init__(self, source, targets):
        self.source = source
        self.targets = targets
        self.libraries = {n: t for n, t in targets.items() if t['type'] in LIBRARY_TYPES}
        self.folders = sorted({t['folder'] for t in targets.values()}, key=len, reverse=True)

    def owner_library(self, path):
        """The library whose folder is the nearest one above the header, or None."""
        for folder in self.folders:
            if path.startswith(folder + os.sep):
                if in_tests_folder(path, folder):
                    return None
                # A module folder holds its own code's library (named after the
                # folder) beside the plug-in library that links it.
                owners = sorted((n for n, t in self.libraries.items() if t['folder'] == folder),
                                key=lambda n: n != os.path.basename(folder))
                return owners[0] if owners else None
        return None

    def resolve(self, including, name):
        """The project file an include names, or None when there is none."""
        candidates = [os.path.join(os.path.dirname(including), name)]
        first, _, rest = name.partition('/')
        for lib, t in self.libraries.items():
            if rest and lib == first and os.path.basename(t['folder']) == lib:
                candidates.append(os.path.join(t['folder'], rest))
            elif os.path.basename(t['folder']) != lib:
                candidates.append(os.path.join(t['folder'], name))  # a root without a library prefix
        for c in candidates:
            c = os.path.normpath(c)
            if os.path.isfile(c) and c.startswith(self.source + os.sep):
                return c
        return None

    def library_headers(self, lib):
        folder = self.libraries[lib]['folder']
        found = []
        for dirpath, dirnames, filenames in os.walk(folder):
            dirnames[:] = [d for d in dirnames if d != 'tests' and not d.startswith('.')]
            for f in filenames:
                path = os.path.join(dirpath, f)
                if f.endswith(HEADER_SUFFIXES) and self.owner_library(path) == lib:
                    found.append(path)
        return found


def includes_of(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1)


def check(tree, links):
    """Violations as texts, the include arrows between folders for the drawing,
    and per arrow the libraries whose headers it stands for."""
    problems = set()
    arrows = defaultdict(set)  # including folder -> included folders
    included = defaultdict(set)  # (including folder, included folder) -> libraries
    rel = lambda p: os.path.relpath(p, tree.source)
    for name, target in sorted(tree.targets.items()):
        allowed = allowed_libraries(name, links)
        todo = list(target['sources'])
        if name in tree.libraries:
            todo += tree.library_headers(name)
        seen = set()
        while todo:
            path = todo.pop()
            if path in seen:
                continue
            seen.add(path)
            mine = tree.owner_library(path)
            if mine is not None and mine != name:
                continue  # another library's header is checked with that library
            for number, inc in includes_of(path):
                found = tree.resolve(path, inc)
                where = '%s:%d' % (rel(path), number)
                if found is None:
                    problems.add('%s: "%s" is no header of this project' % (where, inc))
                    continue
                owner = tree.owner_library(found)
                if owner is None:
                    # A test header of the target's folder, or of the folder of
                    # a library it links (the fixtures a calculation's tests
                    # share with its module's).
                    folders = [target['folder']] + [tree.targets[l]['folder'] for l in allowed if l in tree.targets]
                    if os.path.dirname(found) != os.path.dirname(path) and not any(
                            found.startswith(f + os.sep) for f in folders):
                        problems.add('%s: "%s" belongs to no library this target links' % (where, inc))
                    todo.append(found)  # a header of the target's own tests
                    continue
                if owner == name:
                    todo.append(found)
                elif owner not in allowed:
                    problems.add('%s: "%s" is a header of %s, which %s does not link' % (where, inc, owner, name))
                if not in_tests_folder(path, target['folder']) and not is_test_program(name, links):
                    arrows[target['folder']].add(tree.libraries[owner]['folder'])
                    included[(target['folder'], tree.libraries[owner]['folder'])].add(owner)
    return sorted(problems), arrows, included


def is_test_program(name, links):
    return name == 'kostra_testmain' or any(dep == 'kostra_testmain' for dep, _ in links.get(name, []))


def drawn_targets(tree, links):
    """The targets the drawing shows: no test program, nothing of the test
    fixtures, fuzzing or tools."""
    hidden = [os.path.join(tree.source, d) for d in ('testing', 'fuzz', 'tools')]
    return {n for n, t in tree.targets.items()
            if not is_test_program(n, links) and not any(t['folder'] == h or t['folder'].startswith(h + os.sep)
                                                         for h in hidden)}


def reduced_links(tree, links):
    """Folder -> the folders it links, over the drawn targets, with every link
    left out that a longer path of links already gives."""
    drawn = drawn_targets(tree, links)
    folder = {n: tree.targets[n]['folder'] for n in drawn}
    edges = defaultdict(set)
    for n in drawn:
        for dep, _ in links.get(n, []):
            if dep in drawn and folder[dep] != folder[n]:
                edges[folder[n]].add(folder[dep])
    closure = {}

    def reachable(start):
        if start not in closure:
            seen, todo = set(), list(edges.get(start, ()))
            while todo:
                f = todo.pop()
                if f not in seen:
                    seen.add(f)
                    todo.extend(edges.get(f, ()))
            closure[start] = seen
        return closure[start]

    reduced = {}
    for a, successors in edges.items():
        reduced[a] = {b for b in successors if not any(b in reachable(c) for c in successors if c != b)}
    return reduced


def levels(tree, links):
    """Place of each drawn folder in the link graph (0 for a library that links
    no project library), and of each target."""
    memo = {}

    def level(name, path=()):
        if name in memo:
            return memo[name]
        if name in path:
            raise SystemExit('layering: the libraries %s link each other in a cycle' % ' -> '.join(path + (name,)))
        deps = [d for d, _ in links.get(name, []) if d in tree.targets and d != name]
        memo[name] = 1 + max((level(d, path + (name,)) for d in deps), default=-1)
        return memo[name]

    result = {}
    for name, t in tree.targets.items():
        if not is_test_program(name, links):
            result[t['folder']] = max(result.get(t['folder'], 0), level(name))
    return result, level


def draw(tree, links, arrows, included, work):
    """Writes layers.dot and layers.svg; returns the arrows that run upwards."""
    level, target_level = levels(tree, links)
    rel = lambda p: os.path.relpath(p, tree.source)
    shown = drawn_targets(tree, links)
    names = defaultdict(list)
    for n, t in tree.targets.items():
        if t['folder'] in level and n in shown:
            names[t['folder']].append(n)

    # An arrow runs upwards when a library it stands for lies on the including
    # folder's level or above. A module's folder also holds its plug-in above
    # the module's own library, so the level of the folder an arrow points to
    # would put a program that links only that library wrongly in the red.
    def upwards(a, b):
        return any(target_level(lib) >= level.get(a, 0) for lib in included[(a, b)])

    wrong = [(a, b) for a in arrows for b in arrows[a] if a != b and upwards(a, b)]
    boxes = {f for f in level if names[f] or any(f in w for w in wrong)}
    drawn = [(a, b) for a, bs in reduced_links(tree, links).items() for b in bs] + wrong
    drawn = sorted(set((a, b) for a, b in drawn if a in boxes and b in boxes))

    with open(os.path.join(work, 'layers.dot'), 'w') as f:
        f.write('digraph layers {\n  rankdir=BT;\n  node [shape=box];\n')
        for folder in sorted(boxes):
            f.write('  "%s" [label="%s\\n%s"];\n' % (rel(folder), rel(folder), ' '.join(sorted(names[folder]))))
        for a, b in drawn:
            colour = ' [color=red]' if (a, b) in wrong else ''
            f.write('  "%s" -> "%s"%s;\n' % (rel(a), rel(b), colour))
        f.write('}\n')

    rows = defaultdict(list)
    for folder, lv in level.items():
        if folder in boxes:
            rows[lv].append(folder)
    top = max(rows) if rows else 0
    box_h, gap_x, gap_y, margin = 34, 18, 70, 20
    width_of = lambda folder: 7 * max(len(rel(folder)), len(' '.join(names[folder]))) + 16
    place = {}
    widest = 0
    for lv in range(top, -1, -1):
        x = margin
        y = margin + (top - lv) * (box_h + gap_y)
        for folder in sorted(rows.get(lv, [])):
            w = width_of(folder)
            place[folder] = (x, y, w)
            x += w + gap_x
        widest = max(widest, x)
    height = margin * 2 + (top + 1) * (box_h + gap_y) - gap_y
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" font-family="DejaVu Sans, sans-serif" '
           'font-size="11">' % (widest + margin, height),
           '<defs><marker id="head" markerWidth="8" markerHeight="8" refX="7" refY="4" orient="auto">'
           '<path d="M0,0 L8,4 L0,8 z" fill="#555"/></marker>'
           '<marker id="bad" markerWidth="8" markerHeight="8" refX="7" refY="4" orient="auto">'
           '<path d="M0,0 L8,4 L0,8 z" fill="red"/></marker></defs>']
    for a, b in drawn:
        if a not in place or b not in place:
            continue
        ax, ay, aw = place[a]
        bx, by, bw = place[b]
        x1, x2 = ax + aw / 2, bx + bw / 2
        y1, y2 = (ay + box_h, by) if by > ay else (ay, by + box_h)
        bad = (a, b) in wrong
        out.append('<line x1="%.0f" y1="%d" x2="%.0f" y2="%d" stroke="%s" stroke-opacity="%s" '
                   'marker-end="url(#%s)"/>' % (x1, y1, x2, y2, 'red' if bad else '#555',
                                                '1' if bad else '0.45', 'bad' if bad else 'head'))
    for folder, (x, y, w) in place.items():
        out.append('<rect x="%d" y="%d" width="%d" height="%d" rx="4" fill="#eef3fb" stroke="#335"/>'
                   % (x, y, w, box_h))
        out.append('<text x="%d" y="%d" text-anchor="middle">%s</text>' % (x + w / 2, y + 14, rel(folder)))
        out.append('<text x="%d" y="%d" text-anchor="middle" fill="#666">%s</text>'
                   % (x + w / 2, y + 27, ' '.join(sorted(names[folder]))))
    out.append('</svg>\n')
    with open(os.path.join(work, 'layers.svg'), 'w') as f:
        f.write('\n'.join(out))
    return [(rel(a), rel(b)) for a, b in wrong]


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    source = os.path.realpath(argv[1])
    work = os.path.realpath(argv[2])
    extra = argv[4:] if len(argv) > 3 and argv[3] == '--' else []
    os.makedirs(work, exist_ok=True)
    tree_dir, dot = configure(source, work, extra)
    links = read_links(dot)
    tree = Tree(source, read_targets(tree_dir, source))
    problems, arrows, included = check(tree, links)
    upwards = draw(tree, links, arrows, included, work)
    problems += ['%s includes %s, a folder on the same level or above it' % w for w in upwards]
    problems += window_links(tree, links, read_calculations(tree_dir), read_window_layer(tree_dir))
    for p in problems:
        print('layering: ' + p)
    print('layering: %d libraries, %d violations; drawing in %s' %
          (len(tree.libraries), len(problems), os.path.join(work, 'layers.svg')))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
