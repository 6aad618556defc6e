"""Self-check for statutory_holidays.py: python3 -m unittest discover -s scripts"""

import datetime
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import official_holidays as oh  # noqa: E402
import statutory_holidays as sh  # noqa: E402

RESOURCE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                        "resources", "statutory_holidays.txt")
D = datetime.date


class StubLunar:
    """The lunar dates of 2025 (乙巳年): 正月初一 29 January, 端午 31 May, 中秋 6 October."""

    DAYS = {(2025, 1, 1): D(2025, 1, 29), (2025, 5, 5): D(2025, 5, 31),
            (2025, 8, 15): D(2025, 10, 6)}

    def solar(self, year, month, day):
        return self.DAYS[(year, month, day)]


# 2025's notice: its holidays and adjusted working days.
NOTICE_2025 = (
    [(D(2025, 1, 1), oh.HOLIDAY, "元旦")]
    + [(D(2025, 1, 28) + datetime.timedelta(days=k), oh.HOLIDAY, "春节") for k in range(8)]
    + [(D(2025, 1, 26), oh.WORKDAY, "春节"), (D(2025, 2, 8), oh.WORKDAY, "春节")]
    + [(D(2025, 4, d), oh.HOLIDAY, "清明节") for d in (4, 5, 6)]
    + [(D(2025, 5, d), oh.HOLIDAY, "劳动节") for d in range(1, 6)]
    + [(D(2025, 4, 27), oh.WORKDAY, "劳动节")]
    + [(D(2025, 5, 31), oh.HOLIDAY, "端午节"), (D(2025, 6, 2), oh.HOLIDAY, "端午节")]
    + [(D(2025, 10, d), oh.HOLIDAY, "国庆节") for d in range(1, 9)]
    + [(D(2025, 9, 28), oh.WORKDAY, "国庆节"), (D(2025, 10, 11), oh.WORKDAY, "国庆节")]
)
C21_QINGMING = 4.81


class CheckAgainstNoticesTest(unittest.TestCase):
    def test_the_statutory_days_of_2025_lie_in_its_notice(self):
        # 1 June, 端午's Sunday, rests as a weekend the notice does not make a working day.
        self.assertEqual(sh.check_against_notices(NOTICE_2025, StubLunar(), C21_QINGMING, {}), 13)

    def test_a_computed_day_the_notice_works_is_refused(self):
        for left_out in (D(2025, 1, 28), D(2025, 4, 4), D(2025, 5, 2), D(2025, 10, 6)):
            rows = [row for row in NOTICE_2025 if row[0] != left_out]
            with self.subTest(left_out=left_out), self.assertRaisesRegex(oh.DataError, str(left_out)):
                sh.check_against_notices(rows, StubLunar(), C21_QINGMING, {})

    def test_an_adjusted_working_weekend_is_no_rest_day(self):
        moved = StubLunar()
        moved.DAYS = {**StubLunar.DAYS, (2025, 5, 5): D(2025, 4, 27)}
        with self.assertRaisesRegex(oh.DataError, "端午节 of 2025"):
            sh.check_against_notices(NOTICE_2025, moved, C21_QINGMING, {})


class LunarArithmeticTest(unittest.TestCase):
    def test_months_and_a_leap_month(self):
        # Lunar 1900 and 1901: no leap month, months of 29 days but the
        # first; 1902 a leap fourth month of 30 days.
        info = [0x08000, 0x08000, 0x18004] + [0] * 198
        lunar = sh.Lunar(info)
        self.assertEqual(lunar.solar(1900, 1, 1), D(1900, 1, 31))
        self.assertEqual(lunar.year_days(1900), 30 + 11 * 29)
        self.assertEqual(lunar.solar(1901, 1, 1), D(1900, 1, 31) + datetime.timedelta(days=349))
        new_year_1902 = lunar.solar(1902, 1, 1)
        # 五月初五 of 1902 comes after four months and the leap fourth.
        self.assertEqual((lunar.solar(1902, 5, 5) - new_year_1902).days, 30 + 3 * 29 + 30 + 4)
        self.assertEqual((lunar.solar(1902, 4, 5) - new_year_1902).days, 30 + 2 * 29 + 4)


class ResourceTest(unittest.TestCase):
    def test_the_committed_years_hold_every_statutory_day(self):
        with open(RESOURCE, encoding="utf-8") as f:
            lines = f.read().splitlines()
        self.assertIn("# years: 2027-2100", lines)
        days = [line for line in lines if line and not line.startswith("#")]
        # Thirteen statutory days a year; where 中秋节 falls on 1 to 3 October
        # both holidays are written for that day.
        self.assertEqual(len(days), 13 * (2100 - 2027 + 1))
        for known in ("2027-01-01 休 元旦", "2027-02-05 休 春节", "2027-02-08 休 春节",
                      "2027-04-05 休 清明节", "2027-05-02 休 劳动节", "2027-06-09 休 端午节",
                      "2027-09-15 休 中秋节", "2027-10-03 休 国庆节", "2028-01-25 休 春节",
                      "2031-10-01 休 中秋节", "2031-10-01 休 国庆节"):
            self.assertIn(known, days)


if __name__ == "__main__":
    unittest.main()
