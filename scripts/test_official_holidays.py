"""Self-check for official_holidays.py: python3 -m unittest discover -s scripts"""

import json
import os
import subprocess
import sys
import tarfile
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import official_holidays as oh  # noqa: E402

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "official_holidays.py")
PACKAGE = {"name": "chinese-days", "version": "9.8.7", "license": "MIT"}
LICENSE = "MIT License\n\nCopyright (c) 2024 Someone\n"

NY, SF, TS, LD, ND = ("New Year's Day,元旦,1", "Spring Festival,春节,4",
                      "Tomb-sweeping Day,清明,1", "Labour Day,劳动节,2", "National Day,国庆节,3")


def year(y):
    """The smallest data one year must have (dates need not be the real ones)."""
    return {f"{y}-01-01": NY, f"{y}-02-10": SF, f"{y}-05-01": LD, f"{y}-10-01": ND}


def data(holidays, workdays=None, in_lieu=None):
    return {"holidays": holidays, "workdays": workdays or {}, "inLieuDays": in_lieu or {}}


# Real 2024 days, keys deliberately out of date order; 10-07 appears only as an in-lieu day.
GOOD = data(
    holidays={"2024-10-01": ND, "2024-02-14": SF, "2024-01-01": NY, "2024-04-04": TS,
              "2024-05-01": LD, "2024-02-10": SF},
    workdays={"2024-10-12": ND, "2024-02-04": "Spring Festival,春节,4"},
    in_lieu={"2024-10-07": ND, "2024-02-14": SF},
)


def write_package(folder, data_obj):
    """Lay out an unpacked package and its npm-pack tarball; return (json path, tgz path)."""
    root = os.path.join(folder, "package")
    os.makedirs(os.path.join(root, "dist"))
    files = {"dist/chinese-days.json": json.dumps(data_obj, ensure_ascii=False),
             "package.json": json.dumps(PACKAGE), "LICENSE": LICENSE}
    for name, text in files.items():
        with open(os.path.join(root, name), "w", encoding="utf-8") as f:
            f.write(text)
    tgz = os.path.join(folder, "chinese-days-9.8.7.tgz")
    with tarfile.open(tgz, "w:gz") as tar:
        tar.add(root, arcname="package")
    return os.path.join(root, "dist", "chinese-days.json"), tgz


class ConvertTest(unittest.TestCase):
    def test_lines_sorted_marked_and_named_as_in_notices(self):
        text = oh.render(GOOD, PACKAGE, LICENSE)
        body = [l for l in text.splitlines() if not l.startswith("#")]
        self.assertEqual(body, [
            "2024-01-01 休 元旦",
            "2024-02-04 班 春节",
            "2024-02-10 休 春节",
            "2024-02-14 休 春节",
            "2024-04-04 休 清明节",
            "2024-05-01 休 劳动节",
            "2024-10-01 休 国庆节",
            "2024-10-07 休 国庆节",
            "2024-10-12 班 国庆节",
        ])
        self.assertIn("# years: 2024-2024", text.splitlines())

    def test_tarball_and_unpacked_json_give_identical_bytes(self):
        with tempfile.TemporaryDirectory() as tmp:
            json_path, tgz = write_package(tmp, data({**year(2023), **year(2024)}))
            outs = []
            for source in (json_path, tgz):
                out = os.path.join(tmp, "out.txt")
                self.assertEqual(oh.main(["x", source, out]), 0)
                with open(out, "rb") as f:
                    outs.append(f.read())
        self.assertEqual(outs[0], outs[1])
        header = outs[0].decode("utf-8").splitlines()
        self.assertIn("# years: 2023-2024", header)
        self.assertTrue(any("chinese-days 9.8.7" in l and "MIT" in l for l in header))
        self.assertNotIn(b"\r", outs[0])


class YearsOptionTest(unittest.TestCase):
    """--years writes a machine-wide file of only those years."""

    THREE_YEARS = data({**year(2023), **year(2024), **year(2025)},
                       workdays={"2024-02-04": SF, "2025-01-26": SF})

    def run_script(self, *args):
        with tempfile.TemporaryDirectory() as tmp:
            _, tgz = write_package(tmp, self.THREE_YEARS)
            out = os.path.join(tmp, "out.txt")
            run = subprocess.run([sys.executable, SCRIPT, *args, tgz, out],
                                 capture_output=True, text=True, encoding="utf-8")
            text = None
            if os.path.exists(out):
                with open(out, encoding="utf-8", newline="") as f:
                    text = f.read()
        return run, text

    def test_keeps_only_the_years_with_the_same_header(self):
        run, text = self.run_script("--years", "2024-2025")
        self.assertEqual(run.returncode, 0, run.stderr)
        whole = oh.render(self.THREE_YEARS, PACKAGE, LICENSE)
        header = [l for l in text.splitlines() if l.startswith("#")]
        whole_header = [l for l in whole.splitlines() if l.startswith("#")]
        self.assertEqual(len(header), len(whole_header))
        for got, full in zip(header, whole_header):
            if full.startswith("# years:"):
                self.assertEqual(got, "# years: 2024-2025")
            elif full.startswith("#   npm pack"):
                self.assertIn("official_holidays.py --years 2024-2025 ", got)
            else:
                self.assertEqual(got, full)
        body = [l for l in text.splitlines() if not l.startswith("#")]
        whole_body = [l for l in whole.splitlines() if not l.startswith("#")]
        self.assertEqual(body, [l for l in whole_body if l[:4] in ("2024", "2025")])
        self.assertIn("2024-02-04 班 春节", body)

    def test_one_year(self):
        run, text = self.run_script("--years", "2023-2023")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("# years: 2023-2023\n", text)
        self.assertEqual({l[:4] for l in text.splitlines() if not l.startswith("#")}, {"2023"})

    def test_years_the_package_lacks_are_refused(self):
        for years in ("2022-2023", "2025-2026"):
            with self.subTest(years):
                run, text = self.run_script("--years", years)
                self.assertEqual(run.returncode, 1)
                self.assertIn("2023-2025", run.stderr)
                self.assertIsNone(text)

    def test_a_malformed_range_is_a_usage_error(self):
        for years in ("2025", "2025-2024", "25-26", "2024-2025x"):
            with self.subTest(years):
                run, text = self.run_script("--years", years)
                self.assertEqual(run.returncode, 2)
                self.assertIsNone(text)


class FaultTest(unittest.TestCase):
    CASES = [
        ("name without day count", data({**year(2024), "2024-04-04": "Tomb-sweeping Day,清明"})),
        ("unknown holiday", data({**year(2024), "2024-08-10": "Qixi,七夕,1"})),
        ("Chinese name changed", data({**year(2024), "2024-04-04": "Tomb-sweeping Day,寒食,1"})),
        ("date both kinds", data(year(2024), workdays={"2024-02-10": SF})),
        ("in-lieu day named differently", data(year(2024), in_lieu={"2024-02-10": ND})),
        ("working day on a weekday", data(year(2024), workdays={"2024-02-05": SF})),
        ("impossible date", data({**year(2024), "2024-02-30": SF})),
        ("year missing between", data({**year(2023), **year(2025)})),
        ("year cut short", data({k: v for k, v in year(2024).items() if v != ND})),
        ("unknown top-level key", {**data(year(2024)), "extraDays": {}}),
    ]

    def test_each_fault_is_refused(self):
        for label, bad in self.CASES:
            with self.subTest(label):
                with self.assertRaises(oh.DataError):
                    oh.render(bad, PACKAGE, LICENSE)

    def test_duplicate_date_key_is_refused(self):
        raw = ('{"holidays": {"2024-01-01": "%s", "2024-01-01": "%s"}, '
               '"workdays": {}, "inLieuDays": {}}' % (NY, SF)).encode("utf-8")
        with self.assertRaises(oh.DataError):
            oh._parse_json(raw, "fixture")

    def test_command_fails_loudly_and_writes_nothing(self):
        with tempfile.TemporaryDirectory() as tmp:
            _, tgz = write_package(tmp, data(year(2024), workdays={"2024-02-10": SF}))
            out = os.path.join(tmp, "out.txt")
            run = subprocess.run([sys.executable, SCRIPT, tgz, out],
                                 capture_output=True, text=True, encoding="utf-8")
            self.assertEqual(run.returncode, 1)
            self.assertIn("2024-02-10", run.stderr)
            self.assertFalse(os.path.exists(out))


if __name__ == "__main__":
    unittest.main()
