#!/usr/bin/env python3
"""Plants one programmer's slip at a time in a scratch copy of the tree and
says which test notices it.

    tools/mutate/mutate.py LIBRARY|FILE... [--sample N --seed S] [--jobs J]
                           [--report PATH] [--list] [--timeout SECONDS]

See tools/mutate/README.md.
"""

import argparse
import fcntl
import hashlib
import json
import os
import random
import re
import shutil
import subprocess
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
HERE = os.path.dirname(os.path.abspath(__file__))

# The rules code of each library: (files, CMake target whose linking test
# programs are run, the library's own test programs, run first).
LIBRARIES = {
    "state": (["state/*.cpp"], "kv_state", ["state_tests"]),
    "navigation": (["navigation/*.cpp"], "kv_navigation", ["navigation_tests", "navigation_screen_tests"]),
    "trade": (["trade/*.cpp"], "kv_trade", ["trade_tests", "trade_window_tests"]),
    "combat": (["combat/*.cpp"], "kv_combat", ["combat_tests"]),
    "missions": (["missions/*.cpp"], "kv_missions", ["mission_tests", "mission_screen_tests"]),
    "career": (["career/*.cpp"], "kv_career", ["career_tests", "career_screens_tests"]),
    "frontend": (["frontend/tutorial.cpp", "frontend/tutorial_steps.cpp", "frontend/cheats.cpp",
                  "frontend/game_options.cpp"], "kv_screens", ["frontend_tests"]),
    "keyboard_focus": (["ui/keyboard_focus.cpp"], "kv_ui", ["ui_tests", "frontend_tests"]),
}

# Generated files the tests read.
DATA_TARGETS = ["kv_art", "kv_icons", "kv_sounds", "scenario_file"]

# Programs that link everything but play whole games or sample screens: slow,
# and they test no rule the programs above do not. --all-programs runs them too.
SLOW_PROGRAMS = {"monkey_tests", "program_exit_tests", "program_start_tests", "screen_samples_reading_tests",
                 "screen_samples_keyboard_tests", "display_scale_tests", "art_tests", "audio_tests",
                 "audio_device_tests"}


# ---------------------------------------------------------------- generator

def mask_code(text):
    """The text with comments, string and character literals blanked (same
    length, newlines kept), so that slips are planted in code alone."""
    out = list(text)
    i, n = 0, len(text)

    def blank(a, b):
        for k in range(a, b):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            blank(i, j)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            blank(i, j)
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if m:
                end = text.find(")" + m.group(1) + '"', i)
                end = n if end < 0 else end + len(m.group(1)) + 2
                blank(i, end)
                i = end
            else:
                i += 1
        elif c == '"' or (c == "'" and not (i > 0 and (text[i - 1].isalnum() or text[i - 1] == "_"))):
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            blank(i, j + 1)
            i = j + 1
        else:
            i += 1
    return "".join(out)


NUMBER = re.compile(r"(?<![\w.'])(\d[\d']*)(?![\w.'])")
SWAPS = [
    # (pattern over masked code, replacement, operator name)
    (re.compile(r"(?<=\s)<(?=\s)"), "<=", "comparison"),
    (re.compile(r"(?<=\s)<=(?=\s)"), "<", "comparison"),
    (re.compile(r"(?<=\s)>(?=\s)"), ">=", "comparison"),
    (re.compile(r"(?<=\s)>=(?=\s)"), ">", "comparison"),
    (re.compile(r"(?<=\s)<(?=\s)"), ">=", "comparison"),
    (re.compile(r"(?<=\s)>(?=\s)"), "<=", "comparison"),
    (re.compile(r"(?<=\s)==(?=\s)"), "!=", "comparison"),
    (re.compile(r"(?<=\s)!=(?=\s)"), "==", "comparison"),
    (re.compile(r"(?<=\s)\+(?=\s)"), "-", "arithmetic"),
    (re.compile(r"(?<=\s)-(?=\s)"), "+", "arithmetic"),
    (re.compile(r"(?<=\s)\*(?=\s)"), "/", "arithmetic"),
    (re.compile(r"(?<=\s)/(?=\s)"), "*", "arithmetic"),
    (re.compile(r"(?<=\s)%(?=\s)"), "*", "arithmetic"),
    (re.compile(r"(?<=\s)\+=(?=\s)"), "-=", "arithmetic"),
    (re.compile(r"(?<=\s)-=(?=\s)"), "+=", "arithmetic"),
    (re.compile(r"(?<=\s)&&(?=\s)"), "||", "logic"),
    (re.compile(r"(?<=\s)\|\|(?=\s)"), "&&", "logic"),
    (re.compile(r"\btrue\b"), "false", "constant"),
    (re.compile(r"\bfalse\b"), "true", "constant"),
]
SKIP_LINE = re.compile(r"^\s*(#|static_assert|template\b|using\b|namespace\b|case\b.*:\s*$)")
DECLARATION = re.compile(r"^\s*(const|constexpr|static|auto|int|bool|std::|[A-Z]\w*(::\w+)*[&*]?\s+\w+\s*[=({;])")


def close_paren(code, start):
    """Index of the bracket closing code[start] ('('), or -1."""
    depth = 0
    for k in range(start, len(code)):
        if code[k] in "([{":
            depth += 1
        elif code[k] in ")]}":
            depth -= 1
            if depth == 0:
                return k if code[k] == ")" else -1
    return -1


def mutants_of(path, text):
    """Every slip of one file: dicts of start, end (offsets), new text, kind."""
    code = mask_code(text)
    found = []
    line_starts = [0] + [m.end() for m in re.finditer("\n", text)]
    lines = code.split("\n")

    def add(a, b, new, kind):
        found.append({"start": a, "end": b, "new": new, "kind": kind})

    depth = 0  # braces: 0 outside any, for statements only inside functions
    for no, line in enumerate(lines):
        base = line_starts[no]
        if SKIP_LINE.match(line) or not line.strip():
            depth += line.count("{") - line.count("}")
            continue
        for pattern, new, kind in SWAPS:
            for m in pattern.finditer(line):
                add(base + m.start(), base + m.end(), new, kind)
        for m in NUMBER.finditer(line):
            digits = m.group(1).replace("'", "")
            if line[:m.start()].rstrip().endswith(("[", "<")) and line[m.end():].lstrip().startswith(("]", ">")):
                continue  # an array's or template's size: the slip rarely builds
            value = int(digits, 8) if len(digits) > 1 and digits.startswith("0") else int(digits)
            add(base + m.start(), base + m.end(), str(value + 1), "constant")
            if value > 0:
                add(base + m.start(), base + m.end(), str(value - 1), "constant")
        # A condition negated (and so the branches of an if with an else swapped).
        for m in re.finditer(r"\b(if|while)\s*\(", line):
            open_at = base + m.end() - 1
            close_at = close_paren(code, open_at)
            if close_at > 0:
                inner = text[open_at + 1:close_at]
                if inner.startswith(("constexpr", "auto ", "const ")) or ";" in code[open_at + 1:close_at]:
                    continue
                add(open_at + 1, close_at, "!(" + inner + ")", "negation")
        # A ternary's branches swapped, when it sits on one line.
        m = re.search(r"\?\s*([^?:;]+?)\s+:\s*([^?:;,)]+?)\s*([;,)])", line)
        if m and "::" not in m.group(1) + m.group(2):
            a, b = m.group(1).strip(), m.group(2).strip()
            if a.count("(") == a.count(")") and b.count("(") == b.count(")"):
                add(base + m.start(1), base + m.end(2), b + " : " + a, "branches")
        stripped = line.strip()
        if depth > 0:
            # A return value replaced by its type's default.
            m = re.match(r"(\s*)return\s+(.+);\s*$", line)
            if m and m.group(2).strip() not in ("{}", "0", "false", "nullptr", "\"\"", "std::string()"):
                add(base + len(m.group(1)), base + len(line.rstrip()), "return {};", "default")
            # A statement dropped: a whole one-line call, assignment or step.
            elif (stripped.endswith(";") and not stripped.startswith(("return", "break", "continue", "}", "goto"))
                  and stripped.count("(") == stripped.count(")") and not DECLARATION.match(line)
                  and (no == 0 or lines[no - 1].rstrip().endswith(("{", ";", "}", ":")) or
                       lines[no - 1].strip().startswith(("if", "else", "for", "while")))):
                add(base + len(line) - len(line.lstrip()), base + len(line.rstrip()), ";", "dropped")
        # Two rows of a table exchanged: two neighbouring one-line rows.
        if (re.match(r"^\s*\{.*\},\s*(//.*)?$", line) and no + 1 < len(lines) and
                re.match(r"^\s*\{.*\},\s*(//.*)?$", lines[no + 1])):
            a, b = text[base:base + len(line)], text[line_starts[no + 1]:line_starts[no + 1] + len(lines[no + 1])]
            if a.strip() != b.strip():
                add(base, line_starts[no + 1] + len(lines[no + 1]), b + "\n" + a, "rows")
        depth += line.count("{") - line.count("}")

    # A slip that writes the code as it was (a string's last line and its semicolon "dropped" to a semicolon).
    found = [f for f in found if text[f["start"]:f["end"]] != f["new"]]
    for f in found:
        f["file"] = path
        f["line"] = text.count("\n", 0, f["start"]) + 1
        old = text[f["start"]:f["end"]]
        f["change"] = describe(old, f["new"])
        key = "%s|%d|%s|%s|%d" % (path, f["line"], old, f["new"], f["start"] - line_starts[f["line"] - 1])
        f["id"] = hashlib.sha1(key.encode()).hexdigest()[:12]
    return found


def describe(old, new):
    def short(s):
        s = " ".join(s.split())
        return s if len(s) <= 70 else s[:67] + "..."
    return "'%s' -> '%s'" % (short(old), short(new))


# ---------------------------------------------------------------- runner

def files_of(names):
    out = []
    for name in names:
        if name in LIBRARIES:
            import glob
            for pattern in LIBRARIES[name][0]:
                out += sorted(os.path.relpath(p, ROOT) for p in glob.glob(os.path.join(ROOT, pattern)))
        else:
            out.append(os.path.relpath(os.path.abspath(name), ROOT))
    return out


def library_of(path):
    for name, (patterns, target, first) in LIBRARIES.items():
        import fnmatch
        if any(fnmatch.fnmatch(path, p) for p in patterns):
            return name, target
    raise SystemExit("%s is in no library the tool knows" % path)


def run(cmd, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace",
                          **kw)


class Scratch:
    """A copy of the tree's sources with its own build folder, made once and
    brought up to date with the working tree's files at every start."""

    def __init__(self, where, jobs):
        os.makedirs(where, exist_ok=True)
        # One run at a time per scratch copy: a second one would sync the tree over
        # the first one's slip.
        self.lock = open(os.path.join(where, "lock"), "w")
        try:
            fcntl.flock(self.lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            raise SystemExit("another run is using the scratch copy %s (--scratch names another)" % where)
        self.tree = os.path.join(where, "tree")
        self.build = os.path.join(self.tree, "build")
        self.jobs = jobs
        self.programs_cache = {}
        self.ninja_text = None

    def sync(self):
        files = run(["git", "-C", ROOT, "ls-files", "-co", "--exclude-standard"]).stdout.split("\n")
        for rel in filter(None, files):
            src, dst = os.path.join(ROOT, rel), os.path.join(self.tree, rel)
            if not os.path.isfile(src):
                continue
            if os.path.exists(dst) and open(src, "rb").read() == open(dst, "rb").read():
                continue
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            shutil.copy2(src, dst)
            os.utime(dst)  # newer than what the scratch build last saw
        if not os.path.exists(os.path.join(self.build, "build.ninja")):
            r = run(["cmake", "-S", self.tree, "-B", self.build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Debug",
                     # No debug info: the scratch build is several GB smaller and links faster.
                     # The library's bounds checks on: an index slip past an array's end stops the
                     # test as the sanitizer build does, rather than writing on a neighbour unseen.
                     "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -D_GLIBCXX_ASSERTIONS", "-DKV_BUILD_BENCHMARKS=OFF"])
            if r.returncode:
                raise SystemExit(r.stdout)

    def ninja(self):
        """The build's rules, read once (after sync has configured the build)."""
        if self.ninja_text is None:
            self.ninja_text = open(os.path.join(self.build, "build.ninja")).read()
        return self.ninja_text

    def programs_linking(self, target, all_programs):
        """The test programs whose link step takes the library's archive."""
        if target in self.programs_cache:
            return self.programs_cache[target]
        listed = os.path.join(self.build, "test-programs")
        names = sorted(os.listdir(listed)) if os.path.isdir(listed) else []
        ninja = self.ninja()
        archive = "lib%s.a" % target
        out = []
        for name in names:
            if name in SLOW_PROGRAMS and not all_programs:
                continue
            m = re.search(r"^build (\S*/%s)[ :].*?: CXX_EXECUTABLE_LINKER\S* (.*)$" % re.escape(name), ninja, re.M)
            if m and archive in m.group(2):
                out.append((name, m.group(1)))
        self.programs_cache[target] = out
        return out

    def build_programs(self, programs, extra_targets=()):
        r = run(["ninja", "-C", self.build, "-j", str(self.jobs)] + [p for _, p in programs] + list(extra_targets))
        return r.returncode == 0, r.stdout

    def data_targets(self):
        """The generated files the tests read (art, sounds, the scenario file): the
        test programs do not depend on them, so a fresh scratch build lacks them."""
        return [t for t in DATA_TARGETS if re.search(r"^build %s:" % re.escape(t), self.ninja(), re.M)]


def list_cases(binary, cwd):
    r = run([binary, "--gtest_list_tests"], cwd=cwd)
    cases, suite = [], None
    for line in r.stdout.split("\n"):
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.split("#")[0].strip()
        else:
            cases.append(suite + line.split("#")[0].strip())
    return cases


def run_tests(scratch, programs, jobs, timeout, env, only=None):
    """Runs the programs split in shards over the jobs; the first failing
    test's name, "timeout" or None when every test passed. The first failure
    ends the shards still running. With only (program name -> test names),
    runs just those tests, one process a program."""
    shards = []
    for name, path in programs:
        if only is not None:
            if name in only:
                shards.append((name, os.path.join(scratch.build, path), 0, 1, ":".join(only[name])))
            continue
        for i in range(jobs):
            shards.append((name, os.path.join(scratch.build, path), i, jobs, None))
    failed = []
    running = {}
    lock = threading.Lock()

    def one(shard):
        name, binary, index, total, tests = shard
        with lock:
            if failed:
                return
            e = dict(env, GTEST_TOTAL_SHARDS=str(total), GTEST_SHARD_INDEX=str(index))
            p = subprocess.Popen([binary, "--gtest_fail_fast", "--gtest_brief=1"] +
                                 (["--gtest_filter=" + tests] if tests else []), cwd=os.path.dirname(binary),
                                 env=e, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace",
                                 start_new_session=True)
            running[p.pid] = p
        try:
            out, _ = p.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            kill(p)
            p.communicate()
            out = None
        with lock:
            running.pop(p.pid, None)
            if p.returncode == -9 and failed:
                return  # ended by another shard's failure
            if out is None:
                failed.append("%s (timed out)" % name)
            elif p.returncode != 0:
                m = re.search(r"\[  FAILED  \] (\S+)", out)
                failed.append("%s %s" % (name, m.group(1) if m else "(exit %d)" % p.returncode))
            else:
                return
            for other in running.values():
                kill(other)

    with ThreadPoolExecutor(max_workers=jobs) as pool:
        list(pool.map(one, shards))
    return failed[0] if failed else None


def likely_catchers(done, path, limit=12):
    """The tests that caught the most slips of the file so far, by program:
    run first, they end most slips in a second rather than a whole program's
    run."""
    counts = {}
    for d in done.values():
        words = d["result"].split(" ")
        if d["file"] == path and words[:2] == ["caught", "by"] and len(words) == 4 and "." in words[3]:
            counts[(words[2], words[3])] = counts.get((words[2], words[3]), 0) + 1
    out = {}
    for program, test in sorted(counts, key=lambda k: (-counts[k], k))[:limit]:
        out.setdefault(program, []).append(test)
    return out


def kill(p):
    try:
        os.killpg(p.pid, 9)
    except ProcessLookupError:
        pass


def load_equivalents():
    """Ids the developer has shown to change nothing observable, with why."""
    out = {}
    path = os.path.join(HERE, "equivalent.txt")
    if os.path.exists(path):
        for line in open(path):
            line = line.strip()
            if line and not line.startswith("#"):
                ident, _, why = line.partition(" ")
                out[ident] = why.strip()
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("what", nargs="+", help="library names (%s) or .cpp files" % ", ".join(LIBRARIES))
    ap.add_argument("--sample", type=int, help="this many mutants of each library, drawn with --seed")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=8)
    ap.add_argument("--timeout", type=int, default=300, help="seconds for one test program shard")
    ap.add_argument("--scratch", default="/tmp/kv-mutate-%s" % os.path.basename(ROOT))
    ap.add_argument("--report", default=None, help="the report's path (default tools/mutate/reports/last.txt)")
    ap.add_argument("--list", action="store_true", help="list the mutants and stop")
    ap.add_argument("--all-programs", action="store_true", help="run the slow whole-program tests too")
    ap.add_argument("--programs-of", action="store_true", help="list the test programs run and stop")
    ap.add_argument("--survivors", action="store_true",
                    help="show the survivors of the report's last run in their lines, and stop")
    ap.add_argument("--retry-survivors", action="store_true",
                    help="run the survivors of the report's last run again (after new tests)")
    ap.add_argument("--fresh", action="store_true", help="forget the results of an earlier run of this report")
    ap.add_argument("--report-only", action="store_true",
                    help="write the report of the slips run so far (a run stopped part way), and stop")
    ap.add_argument("--ids", nargs="+", default=None, metavar="ID",
                    help="only the mutants of these ids (as --list shows them) among those named")
    args = ap.parse_args()

    files = files_of(args.what)
    by_library = {}
    sources = {}  # each file's text as its slips were made from it: slips are planted in and undone to this
    for path in files:
        sources[path] = open(os.path.join(ROOT, path)).read()
        by_library.setdefault(library_of(path)[0], []).extend(mutants_of(path, sources[path]))
    chosen = []
    for name, ms in by_library.items():
        if args.sample and args.sample < len(ms):
            ms = random.Random("%s-%d" % (name, args.seed)).sample(ms, args.sample)
        chosen += ms
    if args.ids:
        wanted = set(args.ids)
        chosen = [m for m in chosen if m["id"] in wanted]
    chosen.sort(key=lambda m: (m["file"], m["start"]))
    chosen_ids = {m["id"] for m in chosen}
    generated = {n: len(ms) for n, ms in by_library.items()}
    if args.list:
        for m in chosen:
            print("%s %s:%d %s %s" % (m["id"], m["file"], m["line"], m["kind"], m["change"]))
        print("%d mutants" % len(chosen), file=sys.stderr)
        return

    report = args.report or os.path.join(HERE, "reports", "last.txt")
    os.makedirs(os.path.dirname(os.path.abspath(report)), exist_ok=True)
    state_path = report + ".json"
    done = {}
    if os.path.exists(state_path) and not args.fresh:
        done = json.load(open(state_path))
    equivalents = load_equivalents()
    if args.retry_survivors:
        # Forget only the survivors about to run again: with --ids, the others keep their results.
        done = {k: v for k, v in done.items()
                if v["result"] != "SURVIVED" or k in equivalents or k not in chosen_ids}
    if args.survivors:
        for d in done.values():
            if d["result"] == "SURVIVED" and d["id"] not in equivalents and d["id"] in chosen_ids:
                text = open(os.path.join(ROOT, d["file"])).read()
                a, b = text.rfind("\n", 0, d["start"]) + 1, text.find("\n", d["end"])
                print("%s %s:%d\n    %s[[%s => %s]]%s" % (d["id"], d["file"], d["line"], text[a:d["start"]],
                                                        text[d["start"]:d["end"]], d["new"], text[d["end"]:b]))
        return

    if args.report_only:
        write_report(report, chosen, done, equivalents, generated, args)
        return

    scratch = Scratch(args.scratch, args.jobs)
    scratch.sync()
    changed = sorted(f for f in {m["file"] for m in chosen} if open(os.path.join(scratch.tree, f)).read() != sources[f])
    if changed:
        raise SystemExit("changed in the working tree while the run started, run again: " + " ".join(changed))
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", SDL_AUDIODRIVER="dummy",
               KV_ASSET_DIR=os.path.join(scratch.build, "assets"))
    programs_all = set()
    for name in by_library:
        programs_all.update(scratch.programs_linking(LIBRARIES[name][1], args.all_programs))
    if args.programs_of:
        print("\n".join(sorted(p for p, _ in programs_all)))
        return
    ok, out = scratch.build_programs(sorted(programs_all), scratch.data_targets())
    if not ok:
        raise SystemExit("the scratch copy does not build as it stands:\n" + out[-3000:])
    if any(m["id"] not in done for m in chosen):
        # A test failing before any slip would be counted as catching every one.
        failing = run_tests(scratch, sorted(programs_all), args.jobs, args.timeout, env)
        if failing:
            raise SystemExit("a test fails on the scratch copy as it stands, before any slip: " + failing)

    current = None  # the file now holding a slip in the scratch copy
    try:
        for k, m in enumerate(chosen):
            if m["id"] in done:
                continue
            path = os.path.join(scratch.tree, m["file"])
            text = sources[m["file"]]
            if current and current != m["file"]:
                restore(scratch, current, sources[current])
            current = m["file"]
            with open(path, "w") as f:
                f.write(text[:m["start"]] + m["new"] + text[m["end"]:])
            lib, target = library_of(m["file"])
            programs = scratch.programs_linking(target, args.all_programs)
            first = [p for p in programs if p[0] in LIBRARIES[lib][2]]
            stages = [first, [p for p in programs if p not in first]]
            began = time.time()
            result = "SURVIVED"
            for stage in stages:
                if not stage:
                    continue
                ok, out = scratch.build_programs(stage)
                if not ok:
                    result = "does not build"
                    break
                caught = None
                likely = likely_catchers(done, m["file"])
                if any(name in likely for name, _ in stage):
                    caught = run_tests(scratch, stage, args.jobs, args.timeout, env, only=likely)
                if not caught:
                    caught = run_tests(scratch, stage, args.jobs, args.timeout, env)
                if caught:
                    result = "caught by " + caught
                    break
            done[m["id"]] = dict(m, result=result, seconds=round(time.time() - began, 1))
            json.dump(done, open(state_path, "w"))
            print("[%d/%d] %s:%d %s %s: %s" % (k + 1, len(chosen), m["file"], m["line"], m["kind"], m["change"],
                                               result), flush=True)
    finally:
        if current:
            restore(scratch, current, sources[current])
    write_report(report, chosen, done, equivalents, generated, args)


def restore(scratch, rel, text):
    with open(os.path.join(scratch.tree, rel), "w") as f:
        f.write(text)


def write_report(report, chosen, done, equivalents, generated, args):
    rows = {}
    lines = []
    for m in chosen:
        d = done.get(m["id"])
        if not d:
            continue
        lib = library_of(m["file"])[0]
        r = rows.setdefault(lib, {"run": 0, "invalid": 0, "equivalent": 0, "caught": 0, "survived": 0})
        r["run"] += 1
        result = d["result"]
        if result == "does not build":
            r["invalid"] += 1
        elif result == "SURVIVED" and m["id"] in equivalents:
            r["equivalent"] += 1
            result = "equivalent: " + equivalents[m["id"]]
        elif result == "SURVIVED":
            r["survived"] += 1
        else:
            r["caught"] += 1
            if m["id"] in equivalents:
                result += " (listed as equivalent: a test tells it apart now, drop its line)"
        lines.append("%s %s:%d %s %s: %s" % (m["id"], m["file"], m["line"], m["kind"], m["change"], result))
    with open(report, "w") as f:
        f.write("# %s%s\n" % (" ".join(args.what), " --sample %d --seed %d" % (args.sample, args.seed)
                               if args.sample else ""))
        f.write("# library       generated   run  no-build  equivalent  caught  survived  score\n")
        for lib, r in rows.items():
            live = r["caught"] + r["survived"]
            f.write("# %-14s %9d %5d %9d %11d %7d %9d  %5.1f%%\n" % (
                lib, generated.get(lib, 0), r["run"], r["invalid"], r["equivalent"], r["caught"], r["survived"],
                100.0 * r["caught"] / live if live else 100.0))
        f.write("\n".join(lines) + "\n")
    print(open(report).read().split("\n\n")[0] if False else "report: " + report)
    with open(report) as f:
        for line in f:
            if line.startswith("#"):
                print(line.rstrip())


if __name__ == "__main__":
    main()
