#include "common/widgets/grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/widgets/viewarea.h"
#include "host/velkwin.h"

namespace kuvo {
namespace {

struct Layer {
  double thickness_mm;
  int grade;
};

int Add_Layer_Cells(int mode, int area, int x, int y, void* row) {
  auto* layer = static_cast<Layer*>(row);
  if (mode == 1) Add_Float_to_Area(area, x + 60, y + 14, &layer->thickness_mm, "%5.1f", 0x1000, 0, nullptr);
  return 1;
}

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < kMaxViewAreas; ++i) {
      Free_Grid_Tables(i);
      Release_Scrollable_Area(i);
    }
    kuvo::host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    // Area at screen (100, 100); rows from content y 30, 20 px high.
    area_ = Create_Scrollable_Area(100, 100, 500, 500, 0, 0);
    grid_ = Create_Grid_Table(area_, 30, 10, 300, 20, sizeof(Layer), Add_Layer_Cells);
    const Layer fresh{40.0, 1};
    Set_Grid_Default_Row(grid_, &fresh);
    Enable_Grid_Row_Action(grid_, 1, 0, -2);
    Enable_Grid_Row_Action(grid_, 2, 19, -2);
    Enable_Grid_Row_Action(grid_, 3, 3, -2);
    Enable_Grid_Row_Action(grid_, 4, 40, 12);
  }
  void TearDown() override {
    Free_Grid_Tables(area_);
    Release_Scrollable_Area(area_);
  }
  std::vector<double> Rows() {
    std::vector<double> out;
    for (void* r = First_Grid_Row(grid_); r != nullptr; r = Next_Grid_Row(grid_))
      out.push_back(static_cast<Layer*>(r)->thickness_mm);
    return out;
  }
  void Rebuild() {
    Clear_Area_Items(area_);
    Add_Grid_Rows_to_Area(grid_);
    Update_Scrollable_Area(area_);
  }
  // Clicks at the content point and lets the grid handle it.
  int Click(int cx, int cy) {
    const int x = 100 + cx, y = 100 + cy;
    kuvo::host::Set_Event_Script_Text("mouse " + std::to_string(x) + " " + std::to_string(y) +
                                      " down\nmouse " + std::to_string(x) + " " +
                                      std::to_string(y) + " up\n");
    Get_Mouse_Event_();
    const int answer = Handle_Grid_Mouse(grid_);
    if (answer == 2) Rebuild();
    return answer;
  }
  int Hotspots(const int* target) {
    int n = 0;
    for (const auto& it : View_Area_Record(area_)->items)
      if (it->kind == Item_Kind::Hotspot && it->target == target) ++n;
    return n;
  }

  int area_ = -1;
  int grid_ = -1;
};

TEST_F(GridTest, DuplicateDeleteAndAppendByClicks) {
  for (double t : {10.0, 20.0, 30.0, 40.0}) {
    const Layer l{t, 2};
    Append_Grid_Row(grid_, &l);
  }
  Rebuild();
  // Duplicate icon of row 2: x 10 + 19, y 30 + 20 - 2.
  EXPECT_EQ(Click(31, 50), 2);
  EXPECT_EQ(Rows(), (std::vector<double>{10, 20, 20, 30, 40}));
  // Row numbers run 1 to 5.
  std::vector<std::string> numbers;
  for (const auto& it : View_Area_Record(area_)->items)
    if (it->kind == Item_Kind::Text) numbers.push_back(it->text);
  EXPECT_EQ(numbers, (std::vector<std::string>{"1:", "2:", "3:", "4:", "5:"}));
  // Delete icon of row 1: (10, 28).
  EXPECT_EQ(Click(12, 30), 2);
  EXPECT_EQ(Rows(), (std::vector<double>{20, 20, 30, 40}));
  // The append band below the 4 rows: icon at (13, 30 + 80 - 2); the new row
  // copies the default row, not the last one.
  EXPECT_EQ(Click(20, 112), 2);
  EXPECT_EQ(Rows(), (std::vector<double>{20, 20, 30, 40, 40}));
  EXPECT_EQ(static_cast<Layer*>(First_Grid_Row(grid_))->grade, 2);
  // A click left of the rows and one below the append band are not the grid's.
  EXPECT_EQ(Click(5, 50), 0);
  EXPECT_EQ(Click(50, 30 + 6 * 20 + 1), 0);
}

TEST_F(GridTest, MaximumWithdrawsDuplicateAndAppend) {
  Set_Grid_Max_Rows(grid_, 12);
  const Layer l{10.0, 1};
  for (int i = 0; i < 12; ++i) Append_Grid_Row(grid_, &l);
  Rebuild();
  Grid_Table* g = Grid_Record(grid_);
  EXPECT_EQ(Hotspots(&g->pending_duplicate), 0);
  EXPECT_EQ(Hotspots(&g->pending_append), 0);
  EXPECT_EQ(Hotspots(&g->pending_delete), 12);
  EXPECT_EQ(Click(12, 30), 2);  // delete row 1
  EXPECT_EQ(Hotspots(&g->pending_duplicate), 11);
  EXPECT_EQ(Hotspots(&g->pending_append), 1);
}

TEST_F(GridTest, DeletingTheOnlyRowPutsTheAppendBandAtTheTop) {
  const Layer l{10.0, 1};
  Append_Grid_Row(grid_, &l);
  Rebuild();
  EXPECT_EQ(Click(12, 30), 2);
  EXPECT_TRUE(Rows().empty());
  // The band is the first box, from (10, 30) to (300, 45).
  const auto& items = View_Area_Record(area_)->items;
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0]->kind, Item_Kind::Box);
  EXPECT_EQ(items[0]->y1, 30);
  EXPECT_EQ(items[0]->y2, 45);
  EXPECT_EQ(Click(20, 32), 2);
  EXPECT_EQ(Rows(), (std::vector<double>{40.0}));
}

TEST_F(GridTest, EditingACellChangesTheRowItself) {
  const Layer l{10.0, 1};
  Append_Grid_Row(grid_, &l);
  Append_Grid_Row(grid_, &l);
  Rebuild();
  // The number field of row 2 stands at content (70, 64).
  kuvo::host::Set_Event_Script_Text("mouse 172 160 down\nmouse 172 160 up\ntype 25\nkey Enter\n");
  Get_Mouse_Event_();
  EXPECT_EQ(Handle_Grid_Mouse(grid_), 1);
  EXPECT_EQ(Rows(), (std::vector<double>{10.0, 25.0}));
}

TEST_F(GridTest, ArrowKeysCarryTheEditToTheNextRow) {
  for (int i = 0; i < 3; ++i) {
    const Layer l{10.0, 1};
    Append_Grid_Row(grid_, &l);
  }
  Rebuild();
  // Row 1's field at content (70, 44); Down goes on in row 2, Down again in
  // row 3, Up back in row 2, Enter ends. "await" holds the typing back until
  // the next editor waits, as a person types only into an open field.
  kuvo::host::Set_Event_Script_Text(
      "mouse 172 140 down\nmouse 172 140 up\n"
      "type 11\nkey Down\nawait\ntype 12\nkey Down\nawait\ntype 13\nkey Up\nawait\n"
      "type 22\nkey Enter\n");
  Get_Mouse_Event_();
  EXPECT_EQ(Handle_Grid_Mouse(grid_), 1);
  EXPECT_EQ(Rows(), (std::vector<double>{11.0, 22.0, 13.0}));
}

TEST_F(GridTest, CursorEndsWithNull) {
  const Layer l{10.0, 1};
  Append_Grid_Row(grid_, &l);
  EXPECT_NE(First_Grid_Row(grid_), nullptr);
  EXPECT_EQ(Next_Grid_Row(grid_), nullptr);
  EXPECT_EQ(Next_Grid_Row(grid_), nullptr);
  EXPECT_EQ(First_Grid_Row(99), nullptr);
  EXPECT_EQ(First_Grid_Row(-1), nullptr);
}

TEST_F(GridTest, WithoutADefaultRowAppendAddsNothing) {
  const int g = Create_Grid_Table(area_, 0, 0, 100, 20, sizeof(Layer), Add_Layer_Cells);
  Grid_Record(g)->pending_append = 1;
  EXPECT_EQ(Apply_Grid_Pending(g), 2);
  EXPECT_EQ(First_Grid_Row(g), nullptr);
}

TEST_F(GridTest, FiftyFiveDescriptorsThenMinusOne) {
  // One is in use by the fixture.
  for (int i = 1; i < kMaxGridTables; ++i)
    EXPECT_GE(Create_Grid_Table(area_, 0, 0, 100, 20, 8, nullptr), 0) << i;
  EXPECT_EQ(Create_Grid_Table(area_, 0, 0, 100, 20, 8, nullptr), -1);
  Free_Grid_Tables(area_);
  EXPECT_EQ(Create_Grid_Table(area_, 0, 0, 100, 20, 8, nullptr), 0);
}

}  // namespace
}  // namespace kuvo
