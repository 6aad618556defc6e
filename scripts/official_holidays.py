#!/usr/bin/env python3
"""Turn the holiday data of the npm package chinese-days into official_holidays.txt.

usage: official_holidays.py [--years FIRST-LAST] SOURCE [OUTPUT]

  --years FIRST-LAST
          keep only these years (the package must cover them): a machine-wide
          file that adds them to the program's built-in data, or replaces
          them, without a new release (/etc/kelmora/official_holidays.txt on
          Linux, %ProgramData%\\Kelmora\\official_holidays.txt on Windows)
  SOURCE  chinese-days-X.Y.Z.tgz as made by `npm pack chinese-days`, or the
          package's dist/chinese-days.json inside an unpacked package (its
          package.json and LICENSE are then read from two folders up)
  OUTPUT  file to write (UTF-8, LF line ends); stdout when omitted

Each data line is "YYYY-MM-DD 休 NAME" (an official holiday day) or
"YYYY-MM-DD 班 NAME" (an adjusted working day making up for holiday NAME),
sorted by date. Standard library only; the output depends on the input alone.
Anything unexpected in the input stops the script with a message and exit
status 1, and no output file is written.
"""

import datetime
import io
import json
import os
import re
import sys
import tarfile

PACKAGE_NAME = "chinese-days"
REQUIRED_LICENSE = "MIT"
TOP_LEVEL_KEYS = {"holidays", "workdays", "inLieuDays"}

# (English name, Chinese name) as the package writes them -> the short name
# the State Council's notices use. The package shortens three of them.
NAMES = {
    ("New Year's Day", "元旦"): "元旦",
    ("Spring Festival", "春节"): "春节",
    ("Tomb-sweeping Day", "清明"): "清明节",
    ("Labour Day", "劳动节"): "劳动节",
    ("Dragon Boat Festival", "端午"): "端午节",
    ("Mid-autumn Festival", "中秋"): "中秋节",
    ("National Day", "国庆节"): "国庆节",
    # The 2015 notice's full name is too long for the hearing date tab's note;
    # the short form that the press used stands for it.
    ("Anti-Fascist 70th Day", "中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日"):
        "抗战胜利70周年纪念日",
}

# Every year's notice since 1999 has these; a year lacking one is missing or cut short.
EVERY_YEAR = ("元旦", "春节", "劳动节", "国庆节")

HOLIDAY, WORKDAY = "休", "班"

VALUE_RE = re.compile(r"([^,]+),([^,]+),([1-9][0-9]*)")
DATE_RE = re.compile(r"[0-9]{4}-[0-9]{2}-[0-9]{2}")
YEARS_RE = re.compile(r"([0-9]{4})-([0-9]{4})")


class DataError(Exception):
    """The input is not what this script knows how to convert."""


def _no_duplicate_keys(pairs):
    seen = {}
    for key, value in pairs:
        if key in seen:
            raise DataError(f"duplicate key {key!r} in JSON")
        seen[key] = value
    return seen


def _parse_json(raw, what):
    try:
        return json.loads(raw.decode("utf-8"), object_pairs_hook=_no_duplicate_keys)
    except (UnicodeDecodeError, ValueError) as e:
        raise DataError(f"{what}: not valid UTF-8 JSON: {e}") from e


def read_source(path):
    """Return (data, package_json, license_text) from a .tgz or a dist/chinese-days.json."""
    if path.endswith((".tgz", ".tar.gz")):
        try:
            with tarfile.open(path, "r:gz") as tar:
                def member(name):
                    try:
                        f = tar.extractfile("package/" + name)
                    except KeyError:
                        f = None
                    if f is None:
                        raise DataError(f"{path}: has no file package/{name}")
                    return f.read()
                data_raw = member("dist/chinese-days.json")
                pkg_raw = member("package.json")
                lic_raw = member("LICENSE")
        except (tarfile.TarError, OSError) as e:
            raise DataError(f"{path}: cannot read tarball: {e}") from e
    else:
        root = os.path.dirname(os.path.dirname(os.path.abspath(path)))
        files = [path, os.path.join(root, "package.json"), os.path.join(root, "LICENSE")]
        raws = []
        for name in files:
            try:
                with open(name, "rb") as f:
                    raws.append(f.read())
            except OSError as e:
                raise DataError(f"cannot read {name}: {e}") from e
        data_raw, pkg_raw, lic_raw = raws
    data = _parse_json(data_raw, "dist/chinese-days.json")
    package = _parse_json(pkg_raw, "package.json")
    try:
        license_text = lic_raw.decode("utf-8")
    except UnicodeDecodeError as e:
        raise DataError(f"LICENSE is not UTF-8: {e}") from e
    return data, package, license_text


def package_info(package, license_text):
    """Return (version, licence, copyright line); the package must be chinese-days under MIT."""
    if not isinstance(package, dict) or package.get("name") != PACKAGE_NAME:
        raise DataError(f"package.json is not that of {PACKAGE_NAME}")
    version = package.get("version")
    if not isinstance(version, str) or not re.fullmatch(r"[0-9]+\.[0-9]+\.[0-9]+\S*", version):
        raise DataError(f"package.json has no usable version: {version!r}")
    if package.get("license") != REQUIRED_LICENSE:
        raise DataError(f"licence is {package.get('license')!r}, expected {REQUIRED_LICENSE}")
    copyright_lines = [l.strip() for l in license_text.splitlines() if l.strip().startswith("Copyright")]
    if len(copyright_lines) != 1:
        raise DataError("LICENSE has no single Copyright line")
    return version, REQUIRED_LICENSE, copyright_lines[0]


def parse_date(text):
    if not isinstance(text, str) or not DATE_RE.fullmatch(text):
        raise DataError(f"date {text!r} is not YYYY-MM-DD")
    try:
        return datetime.date.fromisoformat(text)
    except ValueError as e:
        raise DataError(f"date {text!r} does not exist") from e


def parse_name(text, date):
    """'Spring Festival,春节,4' -> '春节' (the trailing number, statutory days, is dropped)."""
    m = VALUE_RE.fullmatch(text) if isinstance(text, str) else None
    if not m:
        raise DataError(f"{date}: value {text!r} is not 'English,中文,days'")
    key = (m.group(1), m.group(2))
    if key not in NAMES:
        raise DataError(f"{date}: unknown holiday {key!r}; add it to NAMES in this script")
    return NAMES[key]


def entries(data):
    """Return the sorted list of (date, mark, name) for the package's data."""
    if not isinstance(data, dict) or set(data) != TOP_LEVEL_KEYS:
        keys = sorted(data) if isinstance(data, dict) else type(data).__name__
        raise DataError(f"top level should have keys {sorted(TOP_LEVEL_KEYS)}, has {keys}")
    parsed = {}
    for kind in sorted(TOP_LEVEL_KEYS):
        table = data[kind]
        if not isinstance(table, dict):
            raise DataError(f"{kind!r} is not an object")
        parsed[kind] = {parse_date(d): parse_name(v, d) for d, v in table.items()}

    holidays, workdays = dict(parsed["holidays"]), parsed["workdays"]
    both = sorted(set(holidays) & set(workdays))
    if both:
        raise DataError(f"dates both holiday and working day: {[d.isoformat() for d in both]}")
    # inLieuDays are the weekdays made rest days by the swap (调休); they are
    # holidays of the festival they belong to.
    for date, name in sorted(parsed["inLieuDays"].items()):
        if date in workdays:
            raise DataError(f"{date}: both in-lieu rest day and working day")
        if holidays.setdefault(date, name) != name:
            raise DataError(f"{date}: in-lieu day {name} but holiday {holidays[date]}")
    for date in sorted(workdays):
        if date.weekday() < 5:
            raise DataError(f"{date}: adjusted working day falls on a weekday")
    if not holidays:
        raise DataError("no holidays in the data")

    result = [(d, HOLIDAY, n) for d, n in holidays.items()]
    result += [(d, WORKDAY, n) for d, n in workdays.items()]
    result.sort()
    return result


def years_covered(rows):
    """Return (first, last); every year between must have the holidays every notice has."""
    first, last = rows[0][0].year, rows[-1][0].year
    found = {(d.year, n) for d, mark, n in rows if mark == HOLIDAY}
    for year in range(first, last + 1):
        lacking = [n for n in EVERY_YEAR if (year, n) not in found]
        if lacking:
            raise DataError(f"year {year} missing or incomplete: no {'、'.join(lacking)}")
    return first, last


def parse_years(text):
    """'2027-2028' -> (2027, 2028); None when it is not FIRST-LAST with FIRST <= LAST."""
    m = YEARS_RE.fullmatch(text)
    if not m or int(m.group(1)) > int(m.group(2)):
        return None
    return int(m.group(1)), int(m.group(2))


def render(data, package, license_text, years=None):
    """The file's text; with years=(FIRST, LAST), only those years."""
    version, licence, copyright_line = package_info(package, license_text)
    rows = entries(data)
    first, last = years_covered(rows)
    command = f"{PACKAGE_NAME}-<version>.tgz resources/official_holidays.txt"
    if years is not None:
        if years[0] < first or years[1] > last:
            raise DataError(f"the package covers {first}-{last}, not {years[0]}-{years[1]}")
        first, last = years
        rows = [row for row in rows if first <= row[0].year <= last]
        command = f"--years {first}-{last} {PACKAGE_NAME}-<version>.tgz official_holidays.txt"
    out = io.StringIO()
    out.write("# 法定节假日（休）与调休上班日（班），按国务院每年的节假日安排通知。\n")
    out.write("# Official public holidays (休) and adjusted working days (班) in mainland China.\n")
    out.write(f"# source: npm package {PACKAGE_NAME} {version} "
              f"(https://github.com/vsme/chinese-days), {licence} licence, {copyright_line}\n")
    out.write(f"# years: {first}-{last}\n")
    out.write("# line: YYYY-MM-DD 休|班 NAME; on a 班 line NAME is the holiday the working day makes up for\n")
    out.write("# generated by scripts/official_holidays.py; do not edit. Regenerate with:\n")
    out.write(f"#   npm pack {PACKAGE_NAME} && python3 scripts/official_holidays.py {command}\n")
    for date, mark, name in rows:
        out.write(f"{date.isoformat()} {mark} {name}\n")
    return out.getvalue()


def main(argv):
    args = argv[1:]
    years = None
    if args[:1] == ["--years"]:
        years = parse_years(args[1]) if len(args) > 1 else None
        if years is None:
            sys.stderr.write(__doc__)
            return 2
        args = args[2:]
    if len(args) not in (1, 2):
        sys.stderr.write(__doc__)
        return 2
    try:
        text = render(*read_source(args[0]), years=years)
    except DataError as e:
        sys.stderr.write(f"official_holidays.py: error: {e}\n")
        return 1
    if len(args) == 2:
        with open(args[1], "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    else:
        sys.stdout.buffer.write(text.encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
