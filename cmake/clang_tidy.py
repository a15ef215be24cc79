#!/usr/bin/env python3
"""Runs clang-tidy, with the .clang-tidy of each source's tree, over the sources of a build's
compile_commands.json that lie in the named folders, in parallel; prints every finding and
fails when there is one.

    clang_tidy.py CLANG_TIDY BUILD_DIR SOURCE_ROOT FOLDER...

A source found clean is not checked again while nothing it is made of changes: the key of a
clean run (clang-tidy's version, the configuration, the compile command and the source as
the compiler preprocesses it, every header in it) is kept in BUILD_DIR/clang-tidy-clean.
"""

import concurrent.futures
import hashlib
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys

# The first line of a finding, or of an error that stops the check of a source.
FINDING = re.compile(r"^\S.*:\d+:\d+: (warning|error): ", re.MULTILINE)
# clang-tidy's count of the compiler's warnings it did not show.
GENERATED = re.compile(r"^\d+ (warnings?|errors?)( and \d+ errors?)? generated\.$")


def preprocessed(entry):
    """The source as the build's compiler reads it, or None when it cannot be preprocessed."""
    args = entry.get("arguments") or shlex.split(entry["command"])
    if "-o" in args:
        at = args.index("-o")
        del args[at : at + 2]
    args = [a for a in args if a != "-c"] + ["-E"]
    run = subprocess.run(args, cwd=entry["directory"], capture_output=True)
    return run.stdout if run.returncode == 0 else None


def main():
    tidy, build, root, *folders = sys.argv[1:]
    build, root = pathlib.Path(build), pathlib.Path(root).resolve()
    version = subprocess.run([tidy, "--version"], capture_output=True, check=True).stdout
    config = next(d / ".clang-tidy" for d in [root, *root.parents] if (d / ".clang-tidy").exists())
    config = config.read_bytes()
    clean = build / "clang-tidy-clean"
    clean.mkdir(exist_ok=True)
    entries = json.loads((build / "compile_commands.json").read_text())
    prefixes = tuple(str(root / f) + os.sep for f in folders)
    sources = sorted((e for e in entries
                      if e["file"].startswith(prefixes) and e["file"].endswith(".cpp")),
                     key=lambda e: e["file"])

    kept = set()

    def check(entry):
        """The findings in the source, each with the lines that show it; none when clean."""
        text = preprocessed(entry)
        key = None
        if text is not None:
            command = entry.get("command") or shlex.join(entry["arguments"])
            key = clean / hashlib.sha256(version + config + command.encode() + text).hexdigest()
            kept.add(key.name)
            if key.exists():
                return []
        run = subprocess.run([tidy, "-p", str(build), "--quiet", "--warnings-as-errors=*",
                              entry["file"]], capture_output=True, text=True)
        output = run.stdout + "".join(
            line for line in run.stderr.splitlines(True) if not GENERATED.match(line))
        starts = [m.start() for m in FINDING.finditer(output)]
        if run.returncode == 0 and not starts:
            if key:
                key.touch()
            return []
        if not starts:
            return [f"{entry['file']}: clang-tidy failed\n{output}"]
        return [output[a:b] for a, b in zip(starts, starts[1:] + [len(output)])]

    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        findings = [f for found in pool.map(check, sources) for f in found]
    # A finding in a header shows in every source that includes it: it is printed once.
    findings = list(dict.fromkeys(findings))
    for finding in findings:
        print(finding, end="" if finding.endswith("\n") else "\n")
    for stale in clean.iterdir():
        if stale.name not in kept:
            stale.unlink()
    print(f"clang-tidy: {len(sources)} sources, {len(findings)} findings")
    return 1 if findings or not sources else 0


if __name__ == "__main__":
    sys.exit(main())
