#!/usr/bin/env python3
"""The floors of the README's layout table held to the code: a folder of the
launcher includes only folders below it in the table, and no two of its
files (a header with its source) include each other, directly or round
about."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
readme = (root / "README.md").read_text(encoding="utf-8")
layout = readme.split("## Layout", 1)[1]
floors = [f for f in re.findall(r"^\| ([a-z_]+)/ \|", layout, re.M) if (root / f).is_dir()]
code_floors = [f for f in floors if any((root / f).rglob("*.cpp")) or any((root / f).rglob("*.h"))]
# Everything outside the launcher's own folders (tools, tests) may include anything.
launcher = [f for f in code_floors if f not in ("tools", "tests", "cmake")]
rank = {floor: index for index, floor in enumerate(launcher)}

failures = []
graph = {}
include = re.compile(r'^#include "([a-z_]+)/([^"]+)"', re.M)
for floor in launcher:
    for path in sorted((root / floor).rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        relative = path.relative_to(root).as_posix()
        module = relative.rsplit(".", 1)[0]
        for target_floor, rest in include.findall(path.read_text(encoding="utf-8", errors="replace")):
            target = f"{target_floor}/{rest}".rsplit(".", 1)[0]
            if target != module:
                graph.setdefault(module, set()).add(target)
            if target_floor == floor or target_floor not in rank:
                continue
            if rank[target_floor] < rank[floor]:
                failures.append(f"{relative} includes {target_floor}/{rest}, a floor above its own")

# Loops among modules: Tarjan's strongly connected components.
index, low, stack, on_stack, counter = {}, {}, [], set(), [0]


def visit(node):
    index[node] = low[node] = counter[0]
    counter[0] += 1
    stack.append(node)
    on_stack.add(node)
    for succ in graph.get(node, ()):
        if succ not in index:
            visit(succ)
            low[node] = min(low[node], low[succ])
        elif succ in on_stack:
            low[node] = min(low[node], index[succ])
    if low[node] == index[node]:
        component = []
        while True:
            member = stack.pop()
            on_stack.discard(member)
            component.append(member)
            if member == node:
                break
        if len(component) > 1:
            failures.append("files that include each other: " + ", ".join(sorted(component)))


sys.setrecursionlimit(10000)
for node in list(graph):
    if node not in index:
        visit(node)

if len(launcher) < 5:
    failures.append(f"the layout table names too few of the launcher's folders: {launcher}")
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
