#!/usr/bin/env python3
"""Fails on an include that points up the layers, or that brings a platform library in from the edge."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
HEIGHTS = {"engine": 0, "foundation": 1, "battle": 2, "modes": 2, "menus": 2, "online": 2, "app": 3,
           "tools": 4, "tests": 5}
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])(.+?)[>"]')
PLATFORM_LIBRARY = re.compile(r"SDL|box2d/|sqlite3|curl/")


def may_use_platform_libraries(path):
    if path.parts[0] == "engine":
        return path.suffix == ".cpp"
    # The engine's own tests drive the platform directly, as its sources do.
    return path.is_relative_to("tools/local_server") or path.is_relative_to("tests/engine")


def fault_of(path, quote, included):
    """What is wrong with this include in the file at this path from the root, or None."""
    if PLATFORM_LIBRARY.match(included) and not may_use_platform_libraries(path):
        return "belongs in the engine's sources only"
    folder = included.split("/")[0]
    if quote == '"' and (folder not in HEIGHTS or ".." in included):
        return "is not written from the top of the repository"
    if HEIGHTS.get(folder, 0) > HEIGHTS[path.parts[0]]:
        return "points up the layers"
    return None


def faults_in(path):
    for number, line in enumerate((ROOT / path).read_text(encoding="utf-8").splitlines(), start=1):
        include = INCLUDE.match(line)
        if include and (fault := fault_of(path, *include.groups())):
            yield f"{path}:{number}: {include[2]} {fault}"


def main():
    paths = sorted(file.relative_to(ROOT) for folder in HEIGHTS for file in (ROOT / folder).rglob("*")
                   if file.suffix in (".h", ".cpp", ".inc"))
    faults = [fault for path in paths for fault in faults_in(path)]
    print("\n".join(faults) or f"The includes of {len(paths)} files point down.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
