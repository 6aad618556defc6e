// The files built into the program: the layout of the Measures' text, the two
// pictures of the about page and the application icon.
#include <gtest/gtest.h>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringList>

#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

#include "qt/app_resources.h"
#include "tests/qt/qt_printers.h"

namespace kelmora::test {
namespace {

const QChar kIdeographicSpace(0x3000);

// 1 → 一, 10 → 十, 14 → 十四, 20 → 二十, 56 → 五十六.
QString chineseNumber(int n) {
  static const QString digits = QStringLiteral("零一二三四五六七八九");
  const int tens = n / 10;
  const int units = n % 10;
  QString text;
  if (tens > 1) text += digits[tens];
  if (tens > 0) text += QStringLiteral("十");
  if (units > 0) text += digits[units];
  return text;
}

QStringList measuresLines() { return resourceText("measures.txt").split(QLatin1Char('\n')); }

// The article that opens a line, 0 if the line does not open one.
int articleOpenedBy(const QString& line) {
  static const QRegularExpression opening(
      QStringLiteral("^\u3000\u3000第([一二三四五六七八九十]+)条\u3000\\S"));
  const auto match = opening.match(line);
  if (!match.hasMatch()) return 0;
  for (int n = 1; n <= 99; ++n) {
    if (chineseNumber(n) == match.captured(1)) return n;
  }
  return -1;
}

TEST(MeasuresTextTest, HasThe344LinesOfTheLayoutEachAtMost34Characters) {
  const QStringList lines = measuresLines();
  ASSERT_EQ(lines.size(), 344);
  for (int i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), 34) << "line " << i + 1 << ": " << lines[i].toStdString();
    EXPECT_FALSE(lines[i].contains(QLatin1Char('\r'))) << "line " << i + 1;
  }
}

TEST(MeasuresTextTest, OpensWithTheHeaderTitleAndPromulgation) {
  const QStringList lines = measuresLines();
  ASSERT_EQ(lines.size(), 344);
  const QStringList expected = {
      QStringLiteral("  【发布单位】国务院"),
      QStringLiteral("  【发布文号】国务院令第481号"),
      QStringLiteral("  【发布日期】2006-12-19"),
      QStringLiteral("  【生效日期】2007-04-01"),
      QStringLiteral("  【所属类别】国家法律法规"),
      QStringLiteral("  【文件来源】中国政府网 "),
      QString(),
      QStringLiteral("诉讼费用交纳办法"),
      QStringLiteral("(国务院令第481号)"),
      QString(),
  };
  for (int i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(lines[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
  }
  // Lines 11 and 12 hold the promulgation sentence, each with the indent.
  ASSERT_TRUE(lines[10].startsWith(QString(2, kIdeographicSpace)));
  ASSERT_TRUE(lines[11].startsWith(QString(2, kIdeographicSpace)));
  EXPECT_EQ((lines[10].mid(2) + lines[11].mid(2)).toStdString(),
            "《诉讼费用交纳办法》已经2006年12月8日国务院第159次常务会议通过，"
            "现予公布，自2007年4月1日起施行。");
  const QStringList signature = {
      QString(), QStringLiteral("总理\u3000温家宝"), QStringLiteral("二○○六年十二月十九日"),
      QString(), QStringLiteral("诉讼费用交纳办法"), QString()};
  for (int i = 0; i < signature.size(); ++i) {
    EXPECT_EQ(lines[12 + i].toStdString(), signature[i].toStdString()) << "line " << 13 + i;
  }
}

struct Chapter {
  int line;  // from 1
  const char* heading;
  int firstArticle;
  int lastArticle;
};

constexpr Chapter kChapters[] = {
    {19, "第一章\u3000总则", 1, 5},
    {36, "第二章\u3000诉讼费用交纳范围", 6, 12},
    {84, "第三章\u3000诉讼费用交纳标准", 13, 19},
    {162, "第四章\u3000诉讼费用的交纳和退还", 20, 28},
    {209, "第五章\u3000诉讼费用的负担", 29, 43},
    {273, "第六章\u3000司法救助", 44, 51},
    {317, "第七章\u3000诉讼费用的管理和监督", 52, 54},
    {339, "第八章\u3000附则", 55, 56},
};

TEST(MeasuresTextTest, ChaptersStandAtTheirLinesAndHoldTheirArticlesInOrder) {
  const QStringList lines = measuresLines();
  ASSERT_EQ(lines.size(), 344);
  // Which chapter each line from 19 on belongs to, and which article opens it.
  int chapter = -1;
  int lastArticle = 0;
  for (int number = 19; number <= 344; ++number) {
    const QString& line = lines[number - 1];
    if (chapter + 1 < static_cast<int>(std::size(kChapters)) &&
        kChapters[chapter + 1].line == number) {
      ++chapter;
      EXPECT_EQ(line.toStdString(), kChapters[chapter].heading) << "line " << number;
      EXPECT_EQ(lastArticle, kChapters[chapter].firstArticle - 1)
          << "articles missing before " << kChapters[chapter].heading;
      continue;
    }
    ASSERT_GE(chapter, 0);
    EXPECT_FALSE(line.startsWith(QStringLiteral("第"))) << "stray heading at line " << number;
    if (number == 20) {
      EXPECT_TRUE(line.isEmpty()) << "the first heading is followed by an empty line";
      continue;
    }
    // Every other line of the body carries text under the indent.
    EXPECT_TRUE(line.startsWith(QString(2, kIdeographicSpace)) && line.size() > 2 &&
                line[2] != kIdeographicSpace)
        << "line " << number << ": " << line.toStdString();
    EXPECT_FALSE(line.contains(QLatin1Char('(')) || line.contains(QLatin1Char(')')))
        << "ASCII parenthesis at line " << number;
    const int article = articleOpenedBy(line);
    if (article != 0) {
      EXPECT_EQ(article, lastArticle + 1) << "line " << number;
      EXPECT_GE(article, kChapters[chapter].firstArticle) << "line " << number;
      EXPECT_LE(article, kChapters[chapter].lastArticle) << "line " << number;
      lastArticle = article;
    }
  }
  EXPECT_EQ(chapter, 7);
  EXPECT_EQ(lastArticle, 56);
}

TEST(MeasuresTextTest, EndsWithArticle56) {
  const QStringList lines = measuresLines();
  ASSERT_EQ(lines.size(), 344);
  EXPECT_EQ(lines.last().toStdString(), "\u3000\u3000第五十六条\u3000本办法自2007年4月1日起施行。");
}

struct Picture {
  const char* name;
  std::string_view file;  // as the layouts name it
  int width;
  int height;
};

void PrintTo(const Picture& picture, std::ostream* out) { *out << picture.name; }

class PictureTest : public ::testing::TestWithParam<Picture> {};

TEST_P(PictureTest, IsAJpegOfItsDesignedSizeThatQtLoads) {
  registerResources();
  QImageReader reader(resourcePath(GetParam().file));
  EXPECT_EQ(reader.format().toStdString(), "jpeg");
  const QImage image = reader.read();
  ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
  EXPECT_EQ(image.size(), QSize(GetParam().width, GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(AboutTab, PictureTest,
                         ::testing::Values(Picture{"Photo", "photo.jpg", 230, 345},
                                           Picture{"Logo", "logo.jpg", 220, 70}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                           return std::string(info.param.name);
                         });

TEST(ApplicationIconTest, HoldsEveryDesktopSize) {
  const QIcon icon = applicationIcon();
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QPixmap pixmap = icon.pixmap(size, size);
    EXPECT_EQ(pixmap.size(), QSize(size, size)) << size;
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
  }
}

}  // namespace
}  // namespace kelmora::test
