/*
 * Runs the qdl:: writers on a captured stream and compares the complete text, so blank lines,
 * leading blanks and number formats count too. A graphic or table is built in call order: a Begin_
 * call writes the head, graphic records follow one per line, and an End_ call writes the closing
 * line.
 */
#include "common/qdl/qdl_block.h"

#include <gtest/gtest.h>

#include "common/qdl/qdl_test_util.h"

namespace kuvo {
namespace {

using test::Capture;

TEST(QdlBlock, FileHead) {
  Capture cap;
  qdl::Write_File_Head(cap.file());
  EXPECT_EQ(cap.text(), "\n#LIBMASK\n%FONT%\\MASKEN.QDL\n\n");
}

TEST(QdlBlock, GraphicWithOnlyAPicture) {
  Capture cap;
  // Null counts are written as "0 0 0", and the empty lists add no lines; the -2 and the last
  // string appear unchanged.
  qdl::Begin_Grafic_Block(cap.file(), nullptr, {}, nullptr, {}, -2, "0 1317 506 0");
  qdl::Grafic_Picture(cap.file(), 0, 0, "%FONT%\\Grundriss.ocm");
  qdl::End_Grafic_Block(cap.file());
  EXPECT_EQ(cap.text(),
            "#SHOWGRAFIC\n0 0 0\n0 0 0\n-2\n0 1317 506 0\n27 0 0 %FONT%\\Grundriss.ocm\n-1\n");
}

TEST(QdlBlock, GraphicTitlesNotesAndRecords) {
  Capture cap;
  // The counts go out as one line ahead of their texts, and each text line gets a leading blank.
  const int titles[3] = {1, 0, 0};
  const int notes[3] = {0, 1, 0};
  qdl::Begin_Grafic_Block(cap.file(), titles, {"Grundriss"}, notes,
                          {"*) vgl. Einheitsverformungen der starren Platte"}, -1,
                          "0 18.0 4.5 0");
  // An empty value list leaves the record number alone on its line.
  qdl::Grafic_Record(cap.file(), 61, {});
  qdl::Grafic_Colour(cap.file(), 255, 0, 0);
  qdl::Grafic_Record(cap.file(), 20, {8});
  qdl::Grafic_Rectangle(cap.file(), 0, 0, 2.5, 1);
  qdl::Grafic_Line(cap.file(), 0, 0, 18, 4.5);
  qdl::Grafic_Text(cap.file(), 1, 2, "W1");
  // The list holds x and y in turn: six numbers make three points, hence "18 3" before the
  // coordinates.
  qdl::Grafic_Polygon(cap.file(), {0, 0, 1, 0, 1, 1});
  qdl::End_Grafic_Block(cap.file());
  EXPECT_EQ(cap.text(),
            "#SHOWGRAFIC\n1 0 0\n Grundriss\n0 1 0\n"
            " *) vgl. Einheitsverformungen der starren Platte\n-1\n0 18.0 4.5 0\n"
            "61\n50 255 0 0\n20 8\n24 0 0 2.5 1\n1 0 0 18 4.5\n2 1 2 «W1»\n"
            "18 3 0 0 1 0 1 1\n-1\n");
}

TEST(QdlBlock, TitleOnlyTableAndLayoutCommands) {
  Capture cap;
  const int counts[3] = {0, 1, 1};
  qdl::Begin_Table_Block(cap.file(), counts, {"╬H╬_Aussparungen╬r", "Erläuterung"});
  // Without columns and rows the block ends in a line of five zeros.
  qdl::End_Title_Only_Table(cap.file());
  qdl::Set_YPos(cap.file(), 768, "1");
  qdl::Set_Margins(cap.file(), 257, 8.5);
  // A margin of zero is written as plain "0", whereas 8.5 gets six decimals.
  qdl::Set_Margins(cap.file(), 257, 0.0);
  qdl::Set_Flags(cap.file(), 4231);
  qdl::Set_Layout(cap.file(), 2);
  EXPECT_EQ(cap.text(),
            "#SHOWTABLE\n 0 1 1\n ╬H╬_Aussparungen╬r\n Erläuterung\n 0 0 0 0 0\n"
            "#SETYPOS\n768 1\n#SETMARGINS\n257 8.500000 0\n#SETMARGINS\n257 0 0\n"
            "#SETFLAGS\n 4231\n\n#SETLAYOUT\n2\n");
}

TEST(QdlBlock, RuleAcrossRowAndNullFile) {
  EXPECT_EQ(qdl::Rule_Across_Row(1.0), " ╬{╬L 0 -1 -1 1.000000 1.000000 }");
  // A null file is answered with -1, for single lines as for block heads.
  EXPECT_EQ(qdl::Write_Text_Line(nullptr, "x"), -1);
  EXPECT_EQ(qdl::Begin_Table_Block(nullptr, nullptr, {}), -1);
}

}  // namespace
}  // namespace kuvo
