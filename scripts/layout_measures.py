#!/usr/bin/env python3
"""Lays out the text of the Measures shown on the tab "新办法".

Reads the Markdown copy of the decree (one paragraph a line, "## " chapter
headings, each article opening with its number and an ASCII blank) and writes
the 344-line text that the program carries as a resource.

The layout rules:
  * lines 1 to 18 are the fixed header: publication facts, title, the
    promulgation sentence, signature and date;
  * a chapter heading is a line of its own: number, ideographic space, title;
    only the first one is followed by an empty line;
  * an article opens with two ideographic spaces, its number and one
    ideographic space; its further paragraphs and its numbered items open on
    new lines with two ideographic spaces;
  * continuation lines keep the paragraph's indent of two ideographic spaces,
    so the text stands as one indented block;
  * a line is broken before it would exceed 60 bytes in GB2312 (a Chinese
    character or full-width sign takes two bytes, an ASCII digit or sign one)
    or 34 characters, whichever comes first; a closing punctuation mark
    never opens a line: the character before it moves down with it;
  * the ASCII parentheses of the copy become the full-width ones of the
    official print.

Usage: scripts/layout_measures.py SOURCE.md OUTPUT.txt
"""
import re
import sys

IDEOGRAPHIC_SPACE = "\u3000"
INDENT = IDEOGRAPHIC_SPACE * 2
MAX_BYTES = 60
MAX_CHARS = 34
# Closing marks that never open a line; the character before such a mark
# moves down with it.
NO_LINE_START = set("，。、；：？！）》”’")

HEADER = [
    "  【发布单位】国务院",
    "  【发布文号】国务院令第481号",
    "  【发布日期】2006-12-19",
    "  【生效日期】2007-04-01",
    "  【所属类别】国家法律法规",
    "  【文件来源】中国政府网 ",
    "",
    "诉讼费用交纳办法",
    "(国务院令第481号)",
    "",
]
PROMULGATION = ("《诉讼费用交纳办法》已经2006年12月8日国务院第159次常务会议通过，"
                "现予公布，自2007年4月1日起施行。")
SIGNATURE = ["", "总理" + IDEOGRAPHIC_SPACE + "温家宝", "二○○六年十二月十九日", "",
             "诉讼费用交纳办法", ""]

# Where the chapter headings fall (line numbers from 1).
CHAPTER_LINES = {19: "第一章", 36: "第二章", 84: "第三章", 162: "第四章",
                 209: "第五章", 273: "第六章", 317: "第七章", 339: "第八章"}
ARTICLE = re.compile(r"^(第[一二三四五六七八九十百]+条) (.*)$")
CHAPTER = re.compile(r"^## (第[一二三四五六七八九十]+章) (.*)$")


def byte_width(char):
    return 1 if ord(char) < 0x80 else 2


def wrap(paragraph):
    """Breaks an indented paragraph into lines that each keep the indent."""
    assert paragraph.startswith(INDENT)
    lines = []
    line = ""
    width = 0
    for char in paragraph:
        if width + byte_width(char) > MAX_BYTES or len(line) + 1 > MAX_CHARS:
            carried = ""
            if char in NO_LINE_START:
                carried, line = line[-1], line[:-1]
            lines.append(line)
            line = INDENT + carried
            width = sum(byte_width(c) for c in line)
        line += char
        width += byte_width(char)
    lines.append(line)
    return lines


def full_width_parentheses(text):
    return text.replace("(", "（").replace(")", "）")


def body_lines(source):
    _, _, body = source.partition("<!-- INFO END -->")
    lines = []
    chapters = 0
    for raw in body.splitlines():
        raw = raw.strip()
        if not raw:
            continue
        chapter = CHAPTER.match(raw)
        if chapter:
            lines.append(chapter.group(1) + IDEOGRAPHIC_SPACE + chapter.group(2))
            chapters += 1
            if chapters == 1:
                lines.append("")
            continue
        text = full_width_parentheses(raw)
        article = ARTICLE.match(text)
        if article:
            text = article.group(1) + IDEOGRAPHIC_SPACE + article.group(2)
        lines.extend(wrap(INDENT + text))
    return lines


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    with open(argv[1], encoding="utf-8") as source:
        text = source.read()
    lines = HEADER + wrap(INDENT + PROMULGATION) + SIGNATURE + body_lines(text)
    if len(lines) != 344:
        sys.exit(f"laid out {len(lines)} lines, expected 344")
    for number, heading in CHAPTER_LINES.items():
        if not lines[number - 1].startswith(heading + IDEOGRAPHIC_SPACE):
            sys.exit(f"line {number} is not a chapter heading: {lines[number - 1]}")
    for line in lines:
        line.encode("gb2312")  # every character must exist in the code page
    with open(argv[2], "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv)
