#!/usr/bin/env python3
"""Runs the libFuzzer targets of a fuzz build, each for a bounded time, starting from
the gathered seeds (seeds.py), and reports per target the executions, the time and
the result. What a run finds stays in BUILD/corpus/<target> for the next run; a
failing input is kept as BUILD/artifacts/<target>/crash-<hash> (or leak-, timeout-,
oom-), and the run fails.

    run.py [--build build-fuzz] [--seconds 20] [--jobs 2] [--corpus DIR] [target...]
"""
import argparse
import concurrent.futures
import pathlib
import re
import subprocess
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import seeds as seedlib  # noqa: E402

# The longest input worth trying: a database may hold lines longer than a read takes,
# data are cut at 5120 bytes, an executable's headers lie anywhere in it.
MAX_LEN = {"reader": 12000, "data": 5120, "matcher": 12000, "format": 6000, "text": 5120,
           "apptype": 16384}


def surface(target):
    return target[:-3] if target.endswith("-16") else target


def run_one(fuzzer, target, seconds, seed_dir, build):
    corpus = build / "corpus" / target
    artifacts = build / "artifacts" / target
    log = build / "logs" / (target + ".log")
    for d in (corpus, artifacts, log.parent):
        d.mkdir(parents=True, exist_ok=True)
    command = [str(fuzzer), "-max_total_time=%d" % seconds, "-timeout=10",
               "-max_len=%d" % MAX_LEN[surface(target)], "-close_fd_mask=2",
               "-print_final_stats=1", "-artifact_prefix=%s/" % artifacts,
               str(corpus), str(seed_dir / surface(target))]
    start = time.time()
    with open(log, "wb") as out:
        rc = subprocess.run(command, stdout=out, stderr=subprocess.STDOUT,
                            timeout=seconds + 600).returncode
    elapsed = time.time() - start
    text = log.read_text(errors="replace")
    runs = re.search(r"stat::number_of_executed_units:\s*(\d+)", text)
    return {"target": target, "rc": rc, "seconds": elapsed,
            "runs": int(runs.group(1)) if runs else 0,
            "corpus": len(list(corpus.iterdir())),
            "artifacts": sorted(p.name for p in artifacts.iterdir()), "log": log}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", type=pathlib.Path, default=HERE.parent / "build-fuzz")
    ap.add_argument("--seconds", type=int, default=20)
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--corpus", type=pathlib.Path, default=seedlib.default_corpus(),
                    help="folder of real sample files (default: the shared corpus, if found)")
    ap.add_argument("targets", nargs="*")
    opts = ap.parse_args()

    build = opts.build.resolve()
    fuzzers = {p.name[len("fuzz-"):]: p for p in sorted((build / "fuzz").glob("fuzz-*")) if p.is_file()}
    if not fuzzers:
        print("no fuzz targets under", build / "fuzz")
        return 1
    targets = opts.targets or list(fuzzers)
    unknown = [t for t in targets if t not in fuzzers]
    if unknown:
        print("unknown targets:", unknown)
        return 1

    seed_dir = build / "seeds"
    for name, inputs in seedlib.gather(opts.corpus).items():
        seedlib.write(seed_dir / name, inputs)

    failed = False
    with concurrent.futures.ThreadPoolExecutor(opts.jobs) as pool:
        results = pool.map(lambda t: run_one(fuzzers[t], t, opts.seconds, seed_dir, build), targets)
        for r in results:
            ok = r["rc"] == 0 and not r["artifacts"]
            failed |= not ok
            print("%-11s %7.0f s %12d runs %6d in corpus  %s" % (
                r["target"], r["seconds"], r["runs"], r["corpus"],
                "ok" if ok else "FAILED (status %d, %s; see %s)" % (r["rc"], r["artifacts"], r["log"])))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
