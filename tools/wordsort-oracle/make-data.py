#!/usr/bin/env python3
"""Asks Windows (oracle.sh) how the Russian locale sorts Windows-1251 text and writes the answers
the build and the tests use:

  catalogue/data/wordsort-byte-keys.txt   the sort key of every byte alone: WordSort's weights
  tests/catalogue/data/wordsort-byte-pairs.txt every byte against every byte
  tests/catalogue/data/wordsort-cases.txt      hand-picked and generated texts in Windows' order
  tests/catalogue/data/wordsort-keys.txt       texts with the exact key Windows gives them
  tests/catalogue/data/wordsort-disc-sorted.txt  wordsort-disc.txt sorted as the catalogue is

Run from anywhere: tools/wordsort-oracle/make-data.py
"""
import functools
import pathlib
import random
import subprocess

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
ORACLE = HERE / "oracle.sh"
TEST_DATA = ROOT / "tests/catalogue/data"


def ask(mode, lines):
    answer = subprocess.run([str(ORACLE), mode], input="".join(l + "\n" for l in lines),
                            capture_output=True, text=True, check=True)
    if "GetUserDefaultLCID()=0x419 GetACP()=1251" not in answer.stderr:
        raise SystemExit("the oracle did not run under the Russian locale:\n" + answer.stderr)
    out = answer.stdout.splitlines()
    if len(out) != len(lines):
        raise SystemExit(f"the oracle answered {len(out)} of {len(lines)} questions")
    return out


def keys(texts):
    return [bytes.fromhex(k) for k in ask("keys", [t.hex() for t in texts])]


def compare_all(pairs):
    return ask("compare", [a.hex() + " " + b.hex() for a, b in pairs])


def cp1251(text):
    return text.encode("cp1251")


# Texts that show where Windows' order differs from a plain one: dashes and marks that only
# break ties, the no-break and soft hyphens, the symbols' order, the letters of their own
# (No, Tm, Ghe with upturn), control bytes and the unassigned 0x98, marks by position.
TELLING_GROUPS = [
    ["1@\u2013", "1@!"],
    ["Оркестр \u2014 Yesterday", "Оркестр - С днём рождения!"],
    ["Инструкция \u2014 Модель 2", "Инструкция (Модель 1)"],
    ["Серега\u2014", "Серёга"],
    ["Оркестр\u00a0\u2014 Вальс", "Оркестр \u2014 Вальс"],
    ["a b", "a\u00a0b", "a\tb"],
    ["Энцикло\u00adпедия", "Энциклопедия"],
    ["1@", "1@\u00ad", "1@\u00ad\u00ad"],
    ["Nя", "№"], ["No", "№"], ["Хит Novelty", "Хит №1"],
    ["Tя", "™"], ["Tz", "™"],
    ["Гя", "Ґ"], ["Ѓя", "Ґ"], ["гя", "ґ"],
    ["v2-", "'v2"], ["v2'", "-v2"], ["co-op", "coop-"], ["a-b-c", "abc-", "-abc"],
    ["\u2013", "\u2014", "-", "'"],
    ["µ", "0"], ["µ1", "1"],
    ["Серега", "Серёга", "Серега-", "Серёга-"],
]
SYMBOL_CHAIN = "~ ¦ ‘ ’ ‚ “ ” „ ‹ › ¤ € + < = > ± « » § © ¬ ® ° µ ¶ · … † ‡ • ‰ 0".split()

# Bytes the generated texts are rich in.
RICH = bytes([0x2D, 0x27, 0x96, 0x97, 0xA0, 0x20, 0x09, 0xAD, 0x01, 0x02, 0x1F, 0x98, 0x7F,
              0xB9, 0x99, 0xA5, 0xB4, 0xC3, 0xE3, 0x81, 0x83, 0x4E, 0x6E, 0x54, 0x74, 0xC5,
              0xE5, 0xA8, 0xB8, 0x31, 0x32, 0x40, 0x21, 0x28, 0x29, 0xB5, 0x7E, 0xAB, 0xBB,
              0x93, 0x94, 0x85, 0x2E, 0x61, 0x7A, 0xFF, 0x00])


def generated_texts(rng, count):
    texts = []
    for n in range(count):
        length = rng.randint(1, 8)
        if n % 4 == 0:
            texts.append(bytes(rng.randrange(256) for _ in range(length)))
        else:
            texts.append(bytes(rng.choice(RICH) for _ in range(length)))
    return texts


def near(rng, text):
    """A text a step away: one byte changed, inserted or removed, so ties are decided late."""
    t = bytearray(text)
    what = rng.randrange(3)
    if what == 0 and t:
        t[rng.randrange(len(t))] = rng.choice(RICH)
    elif what == 1 or not t:
        t.insert(rng.randrange(len(t) + 1), rng.choice(RICH))
    else:
        del t[rng.randrange(len(t))]
    return bytes(t) if t else text


def ordered_groups(groups):
    """Each group sorted by Windows' answers, written as a chain: text op text op text ..."""
    questions = []
    for g in groups:
        questions += [(a, b) for a in g for b in g]
    answers = dict(zip(questions, compare_all(questions)))

    def cmp(a, b):
        return {"<": -1, "=": 0, ">": 1}[answers[(a, b)]]

    chains = []
    for g in groups:
        s = sorted(g, key=functools.cmp_to_key(cmp))
        chain = s[0].hex()
        for a, b in zip(s, s[1:]):
            chain += " " + answers[(a, b)] + " " + b.hex()
        chains.append(chain)
    return chains


def check_keys_agree(chains):
    """WordSort compares keys byte by byte; that is only right while Windows' keys order texts
    as CompareStringA does. Stops when they disagree on any neighbours of the chains."""
    pairs = []
    for chain in chains:
        words = chain.split()
        pairs += [(words[i], words[i + 1], words[i + 2]) for i in range(0, len(words) - 2, 2)]
    texts = sorted({bytes.fromhex(w) for a, _, b in pairs for w in (a, b)})
    key_of = dict(zip(texts, keys(texts)))
    for a, op, b in pairs:
        ka, kb = key_of[bytes.fromhex(a)], key_of[bytes.fromhex(b)]
        if ("<" if ka < kb else "=" if ka == kb else ">") != op:
            raise SystemExit(f"keys and CompareStringA disagree: {a} {op} {b}")


def insert_by_bisection(lines):
    """The catalogue's sort: each line inserted by bisection; a line equal to one already
    there is dropped, so the earlier stays."""
    answers = dict(zip([(a, b) for a in lines for b in lines],
                       compare_all([(a, b) for a in lines for b in lines])))
    sorted_lines = []
    for line in lines:
        lo, hi = 0, len(sorted_lines)
        equal = False
        while lo < hi:
            mid = (lo + hi) // 2
            r = answers[(line, sorted_lines[mid])]
            if r == "=":
                equal = True
                break
            if r == "<":
                hi = mid
            else:
                lo = mid + 1
        if not equal:
            sorted_lines.insert(lo, line)
    return sorted_lines


def main():
    rng = random.Random(13)
    header = "# Answers of Windows' CompareStringA/LCMapStringA (NORM_IGNORECASE) under the Russian\n" \
             "# locale, code page 1251, from tools/wordsort-oracle/make-data.py. Do not edit.\n"

    byte_keys = keys([bytes([b]) for b in range(256)])
    (ROOT / "catalogue/data").mkdir(exist_ok=True)
    with open(ROOT / "catalogue/data/wordsort-byte-keys.txt", "w") as f:
        f.write(header + "# byte, then the sort key of the text of that byte alone, in hex\n")
        for b, k in enumerate(byte_keys):
            f.write(f"{b:02x} {k.hex()}\n")

    singles = [bytes([b]) for b in range(256)]
    answers = compare_all([(a, b) for a in singles for b in singles])
    with open(TEST_DATA / "wordsort-byte-pairs.txt", "w") as f:
        f.write(header + "# line a (from 0), column b: how the text of byte a compares with that"
                " of byte b\n")
        for a in range(256):
            f.write("".join(answers[a * 256:(a + 1) * 256]) + "\n")

    groups = [[cp1251(t) for t in g] for g in TELLING_GROUPS]
    groups.append([cp1251(t) for t in SYMBOL_CHAIN])
    groups.append([b"1@", b"1@\x02"])
    groups.append([bytes([b]) + b"a" for b in range(256)])
    texts = generated_texts(rng, 6000)
    groups += [[texts[i], texts[i + 1]] for i in range(0, 2000, 2)]
    groups += [[t, near(rng, t)] for t in texts[2000:4000]]
    groups += [[t, near(rng, t), near(rng, near(rng, t))] for t in texts[4000:6000:2]]
    chains = ordered_groups(groups)
    check_keys_agree(chains)
    with open(TEST_DATA / "wordsort-cases.txt", "w") as f:
        f.write(header + "# texts in hex, in Windows' order, each related to the next by < or =\n")
        for chain in chains:
            f.write(chain + "\n")

    keyed = sorted({t for g in groups[:len(TELLING_GROUPS) + 3] for t in g})
    keyed += generated_texts(rng, 1500)
    keyed.append(cp1251("Длинная строка ") * 20 + b"-'")
    with open(TEST_DATA / "wordsort-keys.txt", "w") as f:
        f.write(header + "# a text in hex, then its sort key in hex\n")
        for t, k in zip(keyed, keys(keyed)):
            f.write(f"{t.hex()} {k.hex()}\n")

    disc = [l for l in (TEST_DATA / "wordsort-disc.txt").read_text().splitlines()
            if l and not l.startswith("#")]
    with open(TEST_DATA / "wordsort-disc-sorted.txt", "w") as f:
        f.write(header + "# wordsort-disc.txt as the catalogue sorts it: each line inserted by"
                " bisection, a line equal to one before it dropped\n")
        for line in insert_by_bisection([cp1251(l) for l in disc]):
            f.write(line.decode("cp1251") + "\n")


if __name__ == "__main__":
    main()
