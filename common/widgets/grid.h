// Input grid tables: a variable number of rows of equal structure inside a
// view area, with buttons to delete, duplicate and append rows and with
// running row numbers.
//
// The grid owns a copy of every row. The caller's row callback adds the cell
// items of one row, bound to that row's bytes, so that editing a cell changes
// the row in the grid directly; after editing, the caller reads the rows back
// with First_Grid_Row / Next_Grid_Row.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace kuvo {

constexpr int kMaxGridTables = 55;

// Adds the cell items of one row (mode 1) at the row's left x and top y of the
// view area, bound to the row's bytes.
using Grid_Row_Callback =
    std::function<int(int mode, int area, int x, int y, void* row)>;

struct Grid_Row_Action {
  int enabled = 0;
  int x_offset = 0;
  int y_offset = 0;
};

struct Grid_Row {
  std::vector<unsigned char> bytes;
};

struct Grid_Table {
  int in_use = 0;
  int view_area = -1;
  int row_count = 0;
  int row_size = 0;
  int top = 0;
  int left = 0, right = 0;
  int row_height = 0;
  int max_rows = 0;  // 0: no limit
  Grid_Row_Action actions[4];  // 1 delete, 2 duplicate, 3 append, 4 row number
  int pending_delete = 0;      // row number (from 1) whose button was clicked
  int pending_duplicate = 0;
  int pending_append = 0;
  Grid_Row_Callback row_callback;
  std::unique_ptr<Grid_Row> default_row;
  std::vector<std::unique_ptr<Grid_Row>> rows;  // in row order
  int cursor = -1;  // row reached by First/Next_Grid_Row, -1 none
};

// The descriptor of a handle; null outside 0..54 or for a free descriptor.
Grid_Table* Grid_Record(int grid);

int Create_Grid_Table(int area, int top, int left, int right, int row_height,
                      int row_size, Grid_Row_Callback row_callback);
void Set_Grid_Max_Rows(int grid, int maximum);
void Set_Grid_Default_Row(int grid, const void* row);
void Enable_Grid_Row_Action(int grid, int action, int x_offset, int y_offset);
void Append_Grid_Row(int grid, const void* row);
void* First_Grid_Row(int grid);
void* Next_Grid_Row(int grid);
void Add_Grid_Rows_to_Area(int grid);
int Handle_Grid_Mouse(int grid);
void Free_Grid_Tables(int area);

// Row actions of the pending fields: answers 2 when a row was deleted,
// duplicated or appended, else 0.
int Apply_Grid_Pending(int grid);

// Whether duplicate and append are offered (row count below the maximum or
// no maximum).
bool Grid_Below_Maximum(const Grid_Table& g);

}  // namespace kuvo
