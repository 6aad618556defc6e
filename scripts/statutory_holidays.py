#!/usr/bin/env python3
"""Write the statutory holidays of the years after the official data, to 2100.

usage: statutory_holidays.py SOURCE [OUTPUT]

  SOURCE  chinese-days-X.Y.Z.tgz as made by `npm pack chinese-days` (the
          package official_holidays.py reads)
  OUTPUT  file to write (UTF-8, LF line ends); stdout when omitted

The 全国年节及纪念日放假办法 as revised in 2024 (in force since 1 January
2025) gives every citizen these days off: 元旦 1 January; 春节 除夕 and
正月初一 to 初三; 清明节 the day of the solar term 清明; 劳动节 1 and 2 May;
端午节 五月初五; 中秋节 八月十五; 国庆节 1 to 3 October. Until the State
Council's notice of a year is in the data, the program infers that year's
rest days from these. The lunar dates come from the package's lunar table
(src/solar_lunar/constants.ts, LUNAR_INFO, from 1900), 清明 from its
solar-term formula (src/solar_terms/constants.ts), computed exactly as the
package computes them.

The lines are those of official_holidays.txt ("2027-02-05 休 春节"), one per
statutory day, sorted; where two holidays fall on one day (中秋节 on 1 to 3
October) both are written. Days in lieu of a holiday on a weekend are not
written: the program works them out (the 放假办法, Article 6).

Before writing, the script checks its own arithmetic against the notices:
every statutory day it computes for 2025 and after, in a year the package's
notices cover, lies among that notice's rest days (its holidays, and the
weekends it does not make working days), and so do 正月初一 to 初三,
清明, 端午 and 中秋 from 2008 (when the last three became holidays). Any
mismatch stops it with a message and exit status 1.
"""

import datetime
import io
import math
import re
import sys
import tarfile

import official_holidays as oh

LAST_YEAR = 2100
REVISED_RULES_FROM = 2025  # 除夕 a holiday since the 2024 revision
LUNAR_HOLIDAYS_FROM = 2008  # 清明, 端午, 中秋 holidays since the 2007 revision
LUNAR_BASE = datetime.date(1900, 1, 31)  # 正月初一 of lunar 1900

HEX_RE = re.compile(r"0x[0-9a-fA-F]+")


def _between(text, start, end, what):
    a = text.find(start)
    b = text.find(end, a + len(start)) if a >= 0 else -1
    if a < 0 or b < 0:
        raise oh.DataError(f"{what}: cannot find {start!r}")
    return text[a + len(start):b]


def read_tables(path):
    """Return (data, package, license, lunar_info, qingming_c21, qingming_deltas)."""
    try:
        with tarfile.open(path, "r:gz") as tar:
            def member(name):
                try:
                    f = tar.extractfile("package/" + name)
                except KeyError:
                    f = None
                if f is None:
                    raise oh.DataError(f"{path}: has no file package/{name}")
                return f.read().decode("utf-8")
            lunar = member("src/solar_lunar/constants.ts")
            terms = member("src/solar_terms/constants.ts")
    except (tarfile.TarError, OSError, UnicodeDecodeError) as e:
        raise oh.DataError(f"{path}: cannot read tarball: {e}") from e
    data, package, license_text = oh.read_source(path)

    info = [int(h, 16) for h in HEX_RE.findall(
        _between(lunar, "export const LUNAR_INFO: number[] = [", "];", "LUNAR_INFO"))]
    if len(info) != LAST_YEAR - 1900 + 1:
        raise oh.DataError(f"LUNAR_INFO has {len(info)} years, expected 1900-{LAST_YEAR}")
    c_nums = _between(terms, "export const SOLAR_TERMS_C_NUMS = {", "};", "SOLAR_TERMS_C_NUMS")
    m = re.search(r"\bpure_brightness: \[([0-9.]+), ([0-9.]+)\]", c_nums)
    if not m:
        raise oh.DataError("SOLAR_TERMS_C_NUMS has no pure_brightness")
    qingming_c21 = float(m.group(2))
    deltas_text = _between(terms, "export const SOLAR_TERMS_DELTA = {", "};", "SOLAR_TERMS_DELTA")
    deltas = {int(y): int(d) for y, d in
              re.findall(r"'([0-9]{4})_pure_brightness': (-?[0-9]+)", deltas_text)}
    return data, package, license_text, info, qingming_c21, deltas


class Lunar:
    """The package's lunar calendar arithmetic (solar_lunar/index.ts)."""

    def __init__(self, info):
        self.info = info

    def _entry(self, year):
        return self.info[year - 1900]

    def leap_month(self, year):
        return self._entry(year) & 0xF

    def leap_days(self, year):
        if not self.leap_month(year):
            return 0
        return 30 if self._entry(year) & 0x10000 else 29

    def month_days(self, year, month):
        return 30 if self._entry(year) & (0x10000 >> month) else 29

    def year_days(self, year):
        return 348 + sum(1 for bit in range(15, 3, -1) if self._entry(year) & (1 << bit)) \
            + self.leap_days(year)

    def solar(self, year, month, day):
        """The Gregorian date of lunar year/month/day (a month that is not the leap one)."""
        offset = sum(self.year_days(y) for y in range(1900, year))
        leap = self.leap_month(year)
        for m in range(1, month):
            offset += self.month_days(year, m)
            if m == leap:
                offset += self.leap_days(year)
        return LUNAR_BASE + datetime.timedelta(days=offset + day - 1)


def qingming(year, c21, deltas):
    """The day of the solar term 清明 in April (solar_terms/index.ts, 21st century)."""
    if not 2000 <= year <= LAST_YEAR:
        raise oh.DataError(f"清明 of {year} is outside the formula's century")
    y = year % 100
    day = math.floor(y * 0.2422 + c21) - math.floor(y / 4) + deltas.get(year, 0)
    return datetime.date(year, 4, day)


def statutory_days(year, lunar, c21, deltas):
    """The statutory days off of a year under the rules in force since 2025, sorted."""
    new_year = lunar.solar(year, 1, 1)
    days = [(datetime.date(year, 1, 1), "元旦")]
    days += [(new_year + datetime.timedelta(days=k), "春节") for k in range(-1, 3)]
    days.append((qingming(year, c21, deltas), "清明节"))
    days += [(datetime.date(year, 5, d), "劳动节") for d in (1, 2)]
    days.append((lunar.solar(year, 5, 5), "端午节"))
    days.append((lunar.solar(year, 8, 15), "中秋节"))
    days += [(datetime.date(year, 10, d), "国庆节") for d in (1, 2, 3)]
    for date, name in days:
        if date.year != year:
            raise oh.DataError(f"{name} of {year} falls on {date}, outside the year")
    return sorted(days)


def check_against_notices(rows, lunar, c21, deltas):
    """Every computed day of the years the notices cover lies among their rest days."""
    holidays = {d for d, mark, _ in rows if mark == oh.HOLIDAY}
    working = {d for d, mark, _ in rows if mark == oh.WORKDAY}

    def rests(date):
        # A rest day of the notice: its holiday, or a weekend it does not make a working day.
        return date in holidays or (date.weekday() >= 5 and date not in working)

    years = sorted({d.year for d, _, _ in rows})
    checked = 0
    for year in years:
        if year < LUNAR_HOLIDAYS_FROM:
            continue
        for date, name in statutory_days(year, lunar, c21, deltas):
            if year < REVISED_RULES_FROM and (name == "春节" and date < lunar.solar(year, 1, 1)):
                continue  # 除夕 was a working day's eve before 2025
            if year < REVISED_RULES_FROM and name == "劳动节" and date.day == 2:
                continue  # 劳动节 was one day from 2008 to 2024
            if not rests(date):
                raise oh.DataError(f"{name} of {year} computed as {date}, "
                                   f"which the notice does not give as a rest day")
            checked += 1
    if not any(y >= REVISED_RULES_FROM for y in years):
        raise oh.DataError("the notices cover no year under the rules in force since 2025")
    return checked


def render(path):
    data, package, license_text, info, c21, deltas = read_tables(path)
    version, licence, copyright_line = oh.package_info(package, license_text)
    rows = oh.entries(data)
    _, last_notice = oh.years_covered(rows)
    lunar = Lunar(info)
    check_against_notices(rows, lunar, c21, deltas)
    first = last_notice + 1
    if first > LAST_YEAR:
        raise oh.DataError(f"the notices already cover every year to {LAST_YEAR}")
    out = io.StringIO()
    out.write("# 法定节假日（全国年节及纪念日放假办法，2024年修订，2025年1月1日起施行），"
              "用于尚无国务院放假通知的年份。\n")
    out.write("# Statutory holidays for the years without a State Council notice in the data; "
              "days in lieu are worked out by the program.\n")
    out.write(f"# source: npm package {oh.PACKAGE_NAME} {version} "
              f"(https://github.com/vsme/chinese-days), {licence} licence, {copyright_line}: "
              "its lunar table and solar-term formula\n")
    out.write(f"# years: {first}-{LAST_YEAR}\n")
    out.write("# line: YYYY-MM-DD 休 NAME\n")
    out.write("# generated by scripts/statutory_holidays.py; do not edit. Regenerate with:\n")
    out.write(f"#   npm pack {oh.PACKAGE_NAME} && python3 scripts/statutory_holidays.py "
              f"{oh.PACKAGE_NAME}-<version>.tgz resources/statutory_holidays.txt\n")
    for year in range(first, LAST_YEAR + 1):
        for date, name in statutory_days(year, lunar, c21, deltas):
            out.write(f"{date.isoformat()} {oh.HOLIDAY} {name}\n")
    return out.getvalue()


def main(argv):
    args = argv[1:]
    if len(args) not in (1, 2):
        sys.stderr.write(__doc__)
        return 2
    try:
        text = render(args[0])
    except oh.DataError as e:
        sys.stderr.write(f"statutory_holidays.py: error: {e}\n")
        return 1
    if len(args) == 2:
        with open(args[1], "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    else:
        sys.stdout.buffer.write(text.encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
