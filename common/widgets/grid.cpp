// Input grid tables.

#include "common/widgets/grid.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "common/widgets/viewarea.h"
#include "host/velkwin.h"

namespace kuvo {

namespace {

// Row icons as one-bit masks, two or five bytes per row, drawn in one colour
// each (the icon colours are taken once).
constexpr unsigned char kDeleteBits[16 * 2] = {
    0x00, 0x00, 0x00, 0x00, 0x60, 0x18, 0x70, 0x38, 0x38, 0x70, 0x1C, 0xE0,
    0x0F, 0xC0, 0x07, 0x80, 0x07, 0x80, 0x0F, 0xC0, 0x1C, 0xE0, 0x38, 0x70,
    0x70, 0x38, 0x60, 0x18, 0x00, 0x00, 0x00, 0x00};
constexpr unsigned char kDuplicateBits[16 * 3] = {
    0x00, 0x00, 0x00, 0x7F, 0xC0, 0x00, 0x40, 0x40, 0x00, 0x40, 0x40, 0x00,
    0x47, 0xFC, 0x00, 0x44, 0x04, 0x00, 0x44, 0x04, 0x00, 0x44, 0x04, 0x00,
    0x7C, 0x04, 0x00, 0x04, 0x04, 0x00, 0x04, 0x04, 0x00, 0x04, 0x04, 0x00,
    0x07, 0xFC, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
constexpr unsigned char kAppendBits[16 * 5] = {
    0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0xC0, 0x00, 0x00, 0x00,  //
    0x00, 0xC0, 0x00, 0x00, 0x00,  //
    0x00, 0xC0, 0x00, 0x00, 0x00,  //
    0x00, 0xC0, 0x00, 0x00, 0x00,  //
    0x0F, 0xFC, 0x3F, 0xFF, 0xF0,  //
    0x0F, 0xFC, 0x20, 0x00, 0x10,  //
    0x00, 0xC0, 0x20, 0x00, 0x10,  //
    0x00, 0xC0, 0x3F, 0xFF, 0xF0,  //
    0x00, 0xC0, 0x00, 0x00, 0x00,  //
    0x00, 0xC0, 0x00, 0x00, 0x00,  //
    0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0x00, 0x00, 0x00, 0x00};
// Width, height and bytes per row come before the bits. The width may be at most eight times the
// bytes per row: 14 of 16, here 18 of 24 and 35 of 40. The same width and height size the
// hotspots, so the clickable area follows the icon.
constexpr Mask_Record kDeleteIcon{14, 16, 2, kDeleteBits};
constexpr Mask_Record kDuplicateIcon{18, 16, 3, kDuplicateBits};
constexpr Mask_Record kAppendIcon{35, 16, 5, kAppendBits};

struct Grid_Colours {
  int band = 0;      // RGB 232, 232, 232
  int number = 0;    // RGB 130, 130, 130
  int remove = 0;    // red of the delete icon
  int copy = 0;      // blue of the duplicate icon
  int inactive = 0;  // grey of the inactive duplicate icon
  int append = 0;    // green of the append icon
};

// The grid tables by handle, and the icon colours taken at the first table.
struct Grid_State {
  // A fixed array, so a descriptor never moves: hotspots keep the addresses of its pending fields.
  Grid_Table grids[kMaxGridTables];
  Grid_Colours colours;
  bool first_call = true;
};
// Process state: the handles stay valid across pages until a table is released.
Grid_State g_grid;

// Allocates and fills the new row before touching the list, so a failure there leaves the table as
// it was. `bytes` must supply row_size bytes and `at` must lie in 0..row_count. Rows are held by
// pointer, so the bytes of the other rows stay at their addresses when the list shifts or grows.
bool Insert_Row(Grid_Table& g, int at, const unsigned char* bytes) {
  std::unique_ptr<Grid_Row> row(new (std::nothrow) Grid_Row);
  if (!row) return false;
  try {
    row->bytes.assign(bytes, bytes + g.row_size);
  } catch (const std::bad_alloc&) {
    return false;
  }
  g.rows.insert(g.rows.begin() + at, std::move(row));
  ++g.row_count;
  return true;
}

// Frees the row, so pointers into its bytes end here. A cursor left behind the last row is reset:
// with three rows and the cursor on 2, a removal leaves two rows and the cursor at -1.
void Remove_Row(Grid_Table& g, int at) {
  g.rows.erase(g.rows.begin() + at);
  --g.row_count;
  if (g.cursor >= g.row_count) g.cursor = -1;
}

}  // namespace

// The check every handle passes through; the other functions treat its null as "do nothing" or
// answer their empty result.
Grid_Table* Grid_Record(int grid) {
  if (grid < 0 || grid >= kMaxGridTables || !g_grid.grids[grid].in_use) return nullptr;
  return &g_grid.grids[grid];
}

bool Grid_Below_Maximum(const Grid_Table& g) {
  return g.max_rows == 0 || g.row_count < g.max_rows;
}

// Hands out the lowest free slot as the handle, or -1 when all are taken. A handle released by
// Free_Grid_Tables can therefore come back for a different table.
int Create_Grid_Table(int area, int top, int left, int right, int row_height, int row_size,
                      Grid_Row_Callback row_callback) {
  if (g_grid.first_call) {
    g_grid.first_call = false;
    for (auto& g : g_grid.grids) g.in_use = 0;
    g_grid.colours.band = Nearest_RGB_Color_(232, 232, 232);
    g_grid.colours.number = Nearest_RGB_Color_(130, 130, 130);
    g_grid.colours.remove = Nearest_RGB_Color_(192, 32, 32);
    g_grid.colours.copy = Nearest_RGB_Color_(32, 64, 160);
    g_grid.colours.inactive = Nearest_RGB_Color_(190, 190, 190);
    g_grid.colours.append = Nearest_RGB_Color_(32, 128, 32);
  }
  for (int i = 0; i < kMaxGridTables; ++i) {
    if (g_grid.grids[i].in_use) continue;
    Grid_Table& g = g_grid.grids[i];
    // Starts from a blank descriptor, so that no rows, actions or limits of an earlier table carry
    // over.
    g = Grid_Table();
    g.in_use = 1;
    g.view_area = area;
    g.top = top;
    g.left = left;
    g.right = right;
    g.row_height = row_height;
    // A negative size would put the end of the copied byte range before its start.
    g.row_size = row_size < 0 ? 0 : row_size;
    g.row_callback = std::move(row_callback);
    return i;
  }
  return -1;
}

// A negative maximum counts as no limit. Rows already present above a new maximum are kept; only
// duplicating and appending by button stop.
void Set_Grid_Max_Rows(int grid, int maximum) {
  if (Grid_Table* g = Grid_Record(grid)) g->max_rows = maximum < 0 ? 0 : maximum;
}

void Set_Grid_Default_Row(int grid, const void* row) {
  Grid_Table* g = Grid_Record(grid);
  if (g == nullptr || row == nullptr) return;
  if (!g->default_row) {
    g->default_row.reset(new (std::nothrow) Grid_Row);
    if (!g->default_row) return;
  }
  const auto* bytes = static_cast<const unsigned char*>(row);
  try {
    // Copies row_size bytes, so the caller's record need not outlive the call.
    g->default_row->bytes.assign(bytes, bytes + g->row_size);
  } catch (const std::bad_alloc&) {
    g->default_row.reset();  // no default row: an append then adds nothing
  }
}

void Enable_Grid_Row_Action(int grid, int action, int x_offset, int y_offset) {
  Grid_Table* g = Grid_Record(grid);
  if (g == nullptr || action < 1 || action > 4) return;
  // Actions count from 1, the array from 0: action 4, the row number, lands in actions[3].
  g->actions[action - 1] = {1, x_offset, y_offset};
}

// Fills the table from the caller's data and does not test the maximum, which applies to the
// buttons only. A row that cannot be allocated is left out without an answer.
void Append_Grid_Row(int grid, const void* row) {
  Grid_Table* g = Grid_Record(grid);
  if (g == nullptr || row == nullptr) return;
  Insert_Row(*g, g->row_count, static_cast<const unsigned char*>(row));
}

// Starts the walk that Next_Grid_Row continues. The answer points at the grid's own bytes, so
// writing through it changes the row, and it is valid only until that row is removed.
void* First_Grid_Row(int grid) {
  Grid_Table* g = Grid_Record(grid);
  if (g == nullptr) return nullptr;
  if (g->row_count == 0) {
    g->cursor = -1;
    return nullptr;
  }
  g->cursor = 0;
  return g->rows[0]->bytes.data();
}

// Moves the shared cursor on by one. With two rows, First answers row 0, Next answers row 1, then
// null until First is called again.
void* Next_Grid_Row(int grid) {
  Grid_Table* g = Grid_Record(grid);
  if (g == nullptr || g->cursor < 0) return nullptr;
  if (g->cursor + 1 >= g->row_count) {
    g->cursor = -1;  // after the last row the answer stays null
    return nullptr;
  }
  ++g->cursor;
  return g->rows[g->cursor]->bytes.data();
}

// Lays out the items from the present rows. They point into the rows' bytes and the pending
// fields, so they must be rebuilt after a row is added or removed.
void Add_Grid_Rows_to_Area(int grid) {
  Grid_Table* g = Grid_Record(grid);
  if (g == nullptr) return;
  const int area = g->view_area;
  const bool below_max = Grid_Below_Maximum(*g);
  int y = g->top;
  for (int r = 0; r < g->row_count; ++r) {
    // The first band begins 6 higher: with top 40 and row height 24 it runs from 34 to 64, the
    // second from 64 to 88.
    Add_Box_to_Area(area, g->left, r == 0 ? y - 6 : y, g->right, y + g->row_height,
                    g_grid.colours.band);
    if (g->row_callback) g->row_callback(1, area, g->left, y, g->rows[r]->bytes.data());
    const Grid_Row_Action& del = g->actions[0];
    if (del.enabled) {
      const int x = g->left + del.x_offset, yy = y + del.y_offset;
      Add_Mask_to_Area(area, x, yy, &kDeleteIcon, g_grid.colours.remove);
      // Hotspot corners are inclusive, hence the -1. The value r + 1 keeps 0 free for "no button
      // clicked".
      Add_Hotspot_to_Area(area, x, yy, x + kDeleteIcon.width - 1, yy + kDeleteIcon.height - 1,
                          r + 1, &g->pending_delete);
      Set_Hotspot_Text(area, "Zeile löschen", 0x1000, 0, 0);
    }
    const Grid_Row_Action& dup = g->actions[1];
    if (dup.enabled) {
      const int x = g->left + dup.x_offset, yy = y + dup.y_offset;
      if (below_max) {
        Add_Mask_to_Area(area, x, yy, &kDuplicateIcon, g_grid.colours.copy);
        Add_Hotspot_to_Area(area, x, yy, x + kDuplicateIcon.width - 1,
                            yy + kDuplicateIcon.height - 1, r + 1, &g->pending_duplicate);
        Set_Hotspot_Text(area, "Zeile duplizieren", 0x1000, 0, 0);
      } else {
        // At the maximum the icon is drawn without a hotspot, so it cannot be clicked.
        Add_Mask_to_Area(area, x, yy, &kDuplicateIcon, g_grid.colours.inactive);
      }
    }
    const Grid_Row_Action& num = g->actions[3];
    if (num.enabled) {
      char text[16];
      std::snprintf(text, sizeof text, "%d:", r + 1);
      Add_Text_to_Area(area, g->left + num.x_offset, y + num.y_offset, text, 0x1002,
                       g_grid.colours.number, 0);
    }
    y += g->row_height;
  }
  // y now stands below the last row, or at the top of an empty table, which can thus still get its
  // first row.
  const Grid_Row_Action& app = g->actions[2];
  if (app.enabled && below_max) {
    Add_Box_to_Area(area, g->left, y, g->right, y + g->row_height - 5, g_grid.colours.band);
    const int x = g->left + app.x_offset, yy = y + app.y_offset;
    Add_Mask_to_Area(area, x, yy, &kAppendIcon, g_grid.colours.append);
    Add_Hotspot_to_Area(area, x, yy, x + kAppendIcon.width - 1, yy + kAppendIcon.height - 1, 1,
                        &g->pending_append);
    Set_Hotspot_Text(area, "neue Zeile anfügen", 0x1000, 0, 0);
  }
}

// Carries out at most one action per call, in the order delete, duplicate, append, and clears its
// field first so that it cannot run twice. It answers 2 even if no row was changed, because the
// area's items are already gone and the caller has to rebuild them.
int Apply_Grid_Pending(int grid) {
  Grid_Table* g = Grid_Record(grid);
  if (g == nullptr) return 0;
  if (g->pending_delete > 0 || g->pending_duplicate > 0 || g->pending_append) {
    // The cells are bound to the rows' bytes: the items go before a row does,
    // so that no repaint before the caller's rebuild reads a freed row.
    Clear_Area_Items(g->view_area);
  }
  if (g->pending_delete > 0) {
    const int r = g->pending_delete - 1;
    g->pending_delete = 0;
    if (r < g->row_count) Remove_Row(*g, r);
    return 2;
  }
  if (g->pending_duplicate > 0) {
    const int r = g->pending_duplicate - 1;
    g->pending_duplicate = 0;
    if (r < g->row_count && Grid_Below_Maximum(*g)) {
      // Copy first: the new row's bytes must not alias the list being changed.
      const std::vector<unsigned char> copy = g->rows[r]->bytes;
      // The copy goes directly below its source: a click on row 2 gives r = 1 and inserts at index
      // 2, the third row.
      Insert_Row(*g, r + 1, copy.data());
    }
    return 2;
  }
  if (g->pending_append) {
    g->pending_append = 0;
    if (g->default_row && Grid_Below_Maximum(*g))
      Insert_Row(*g, g->row_count, g->default_row->bytes.data());
    return 2;
  }
  return 0;
}

// Answers 0 when the pointer is outside the grid or no button is pressed, 1 when the click was
// handled, and 2 when the caller must rebuild the area's items.
int Handle_Grid_Mouse(int grid) {
  Grid_Table* g = Grid_Record(grid);
  if (g == nullptr) return 0;
  if (!_M_LEFT) {
    Hover_Scrollable_Area(g->view_area);
    // The hover call can return with the button pressed, so the state is read again.
    if (!_M_LEFT) return 0;
  }
  for (;;) {
    int ox = 0, oy = 0, scroll_x = 0, scroll_y = 0;
    Get_Area_Screen_Origin(g->view_area, &ox, &oy);
    Inquire_Area_Scroll_Position(g->view_area, &scroll_x, &scroll_y);
    // Screen position to area position: pointer 300, origin 200 and scroll 50 give 150, comparable
    // with the table's top and left.
    const int cx = _M_XPOS - ox + scroll_x, cy = _M_YPOS - oy + scroll_y;
    const int rows = g->row_count + (g->actions[2].enabled ? 1 : 0);
    if (cx < g->left || cx > g->right || cy < g->top || cy > g->top + rows * g->row_height)
      return 0;
    // Drops an older key, which would otherwise pass for the end of this edit below.
    Clear_Last_Edit_Key_();
    // Up and Down end a cell's editing: the grid goes on in the row above
    // or below.
    Set_Short_Edit_Arrow_Keys_End_(1);
    const int edited = Edit_Scrollable_Area(g->view_area);
    // Switched off at once, so that edits outside the grid keep their usual arrow keys.
    Set_Short_Edit_Arrow_Keys_End_(0);
    if (edited == 0) {
      while (_M_LEFT) Get_Mouse_Event_();
      return 1;
    }
    if (Apply_Grid_Pending(grid) == 2) return 2;
    // A cell edit ended with an arrow key goes on in the same column one row
    // higher or lower, scrolling the rows along near the edge of the view.
    const int key = Get_Last_Edit_Key_();
    // 328 moves up and 336 down; after any other key the edit is finished.
    if (key != 328 && key != 336) return 1;
    int view_w = 0, view_h = 0;
    Get_Area_View_Size(g->view_area, &view_w, &view_h);
    if (key == 328) {
      _M_YPOS -= g->row_height;
      if (_M_YPOS < oy + 10 && scroll_y > 0) {
        // Works on the scroll actually reached: if scroll_y goes from 40 to 16, the difference of
        // -24 moves the pointer 24 down again, onto the row that has scrolled into its place. A
        // shorter scroll corrects it by less.
        int dx = 0, dy = -g->row_height;
        Scroll_Area_By(g->view_area, &dx, &dy);
        _M_YPOS -= View_Area_Record(g->view_area)->scroll_y - scroll_y;  // as scrolled
        Update_Scrollable_Area(g->view_area);
        Redraw_Scrollable_Area(g->view_area);
      }
    } else {
      _M_YPOS += g->row_height;
      if (_M_YPOS > oy + view_h - g->row_height - 10) {
        int dx = 0, dy = g->row_height;
        Scroll_Area_By(g->view_area, &dx, &dy);
        _M_YPOS -= View_Area_Record(g->view_area)->scroll_y - scroll_y;  // as scrolled
        Update_Scrollable_Area(g->view_area);
        Redraw_Scrollable_Area(g->view_area);
      }
    }
    // Poses as a new click, so the next pass edits the cell under the moved pointer. Stepping
    // beyond the first or last row fails the range test above and ends the loop.
    _M_LEFT = 1;
  }
}

// Releases every table of the area, with its rows and callback. Row pointers and items bound to
// them must not be used afterwards.
void Free_Grid_Tables(int area) {
  for (auto& g : g_grid.grids) {
    if (g.in_use && g.view_area == area) g = Grid_Table();
  }
}

}  // namespace kuvo
