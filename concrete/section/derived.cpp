// Derived data of a section with validity bits and lazy update: local node
// coordinates of the reference frame, strain-limit summary, segments of all
// lines and the pre-strain test.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <cstring>

#include "concrete/section/internal.h"
#include "concrete/section/xmasque.h"

namespace kuvo {

// Keeps a section's derived values in step with its inputs. State bits mark the node coordinates,
// strain limits, line segments and pre-strain test as valid, and Update_BTN_Querschnitt
// recalculates just the unmarked ones. Setters change an input and leave the work to the next
// update. Node coordinates are also redone when the frame differs from the one last used, so a
// frame may be assigned without clearing a bit. BTN_Rahmendrehung relies on this: it saves the
// frame, turns it, updates, and on destruction restores the saved frame and updates again.
BTN_Rahmendrehung::BTN_Rahmendrehung(BTN_Querschnitt* q, double angle) : q_(q), turned_(false) {
  if (q_ == nullptr) return;
  saved_ = q_->frame;
  if (angle != 0.0) {
    Set_BTN_Bezugssystem_Werte(q_, saved_.y0, saved_.z0, saved_.alpha + angle, 0);
    turned_ = true;
  }
  Update_BTN_Querschnitt(q_, 0);
}

BTN_Rahmendrehung::~BTN_Rahmendrehung() {
  if (q_ == nullptr || !turned_) return;
  q_->frame = saved_;
  Update_BTN_Querschnitt(q_, 0);
}

int Update_BTN_Querschnitt(BTN_Querschnitt* q, std::uint32_t mask) {
  if (q == nullptr) return 0;
  if (mask != 0) q->state &= ~(mask & 0x10007u);
  int ok = 1;
  // The bytewise comparison with frame_used catches a frame that was assigned directly, as the
  // destructor of BTN_Rahmendrehung does, while the node bit is still set.
  if (!(q->state & kBTN_Knoten) || std::memcmp(&q->frame, &q->frame_used, sizeof q->frame) != 0) {
    if (!Calc_BTN_Knotenkoordinaten(q)) ok = 0;
  }
  if (!(q->state & kBTN_Grenzen) && !Calc_BTN_Dehnungsgrenzen(q)) ok = 0;
  if (!(q->state & kBTN_Segmente) && !Build_BTN_Alle_Segmente(q)) ok = 0;
  if (!(q->state & kBTN_Vordehnung_getestet) && !Test_BTN_Vordehnungen(q)) return 0;
  return ok;
}

int Invalidate_BTN_Querschnitt(BTN_Querschnitt* q, std::uint32_t mask) {
  if (q == nullptr) return 0;
  q->state &= ~(mask & 0x10007u);
  return 1;
}

int Get_BTN_Dehnungsbegrenzung(const BTN_Querschnitt* q, Dehnungsbegrenzung* out) {
  if (q == nullptr || out == nullptr) return 0;
  *out = q->begrenzung;
  return 1;
}

int Set_BTN_Dehnungsbegrenzung(BTN_Querschnitt* q, const Dehnungsbegrenzung* setting) {
  if (q == nullptr) return 0;
  Dehnungsbegrenzung neu = {0, 0.0};
  if (setting != nullptr) neu = *setting;
  // Segments depend on this setting, so their bit is cleared only on a real change. Comparing the
  // bytes of the value makes a NaN equal to itself; with != it would force a rebuild on each call.
  if (neu.flags != q->begrenzung.flags || std::memcmp(&neu.value, &q->begrenzung.value, sizeof neu.value) != 0) {
    q->begrenzung = neu;
    q->state &= ~kBTN_Segmente;
  }
  return 1;
}

int Set_BTN_Bezugssystem(BTN_Querschnitt* q, const BTN_Bezugssystem* frame, std::int32_t flags) {
  if (q == nullptr || frame == nullptr) return 0;
  if (flags == 0) {
    q->frame = *frame;
    return 1;
  }
  return Invert_BTN_Bezugssystem(frame, &q->frame, flags);
}

int Set_BTN_Bezugssystem_Werte(BTN_Querschnitt* q, double y0, double z0, double alpha, std::int32_t flags) {
  BTN_Bezugssystem f = {y0, z0, alpha};
  return Set_BTN_Bezugssystem(q, &f, flags);
}

// With bit 1 the result is the frame that undoes src. Example: y0 = 1, z0 = 0, alpha = 90 degrees
// gives y0 = 0, z0 = 1, alpha = -90 degrees. Without the bit src is copied.
int Invert_BTN_Bezugssystem(const BTN_Bezugssystem* src, BTN_Bezugssystem* dst, std::int32_t flags) {
  if (src == nullptr || dst == nullptr) return 0;
  // Working on a copy lets src and dst be the same frame.
  BTN_Bezugssystem f = *src;
  if (flags & 1) {
    const double c = std::cos(f.alpha), s = std::sin(f.alpha);
    if (f.y0 != 0.0 || f.z0 != 0.0) {
      const double y0 = -(f.y0 * c + f.z0 * s);
      const double z0 = f.y0 * s - f.z0 * c;
      f.y0 = y0;
      f.z0 = z0;
    }
    f.alpha = -f.alpha;
  }
  *dst = f;
  return 1;
}

// Moves a linear strain field to the point (u, v) and turns its gradient by angle: p0 becomes the
// field's value at that point. A null block yields a zero field and returns 0.
int Transform_BTN_Vordehnung(const BTN_Vordehnung* block, double u, double v, double angle, BTN_Vordehnung* out) {
  if (out == nullptr) return 0;
  if (block == nullptr) {
    *out = {0.0, 0.0, 0.0, 0};
    return 0;
  }
  const double c = std::cos(angle), s = std::sin(angle);
  BTN_Vordehnung r;
  r.p0 = block->p0 + block->p1 * u + block->p2 * v;
  r.p1 = c * block->p1 + s * block->p2;
  r.p2 = c * block->p2 - s * block->p1;
  r.flags = block->flags;
  *out = r;
  return 1;
}

int Calc_BTN_Knotenkoordinaten(BTN_Querschnitt* q) {
  if (q == nullptr) return 0;
  const BTN_Bezugssystem& f = q->frame;
  const double c = std::cos(f.alpha), s = std::sin(f.alpha);
  for (std::int32_t i = 0; i < GetPtrArrayCount(q->knoten); ++i) {
    auto* k = static_cast<Querschnittsknoten*>(GetPtrArrayItem(q->knoten, i));
    if (k == nullptr) continue;
    const double dy = k->y - f.y0, dz = k->z - f.z0;
    k->yl = c * dy + s * dz;
    k->zl = c * dz - s * dy;
  }
  // Recording the frame here is what lets the next update tell that the coordinates still fit it.
  q->frame_used = q->frame;
  q->state |= kBTN_Knoten;
  return 1;
}

int Calc_BTN_Dehnungsgrenzen(BTN_Querschnitt* q) {
  if (q == nullptr) return 0;
  double* d = q->d;
  for (int i = 0; i < 9; ++i) d[i] = 0.0;
  // Both ranges start inverted, lower end above upper, so a class of lines that contributes
  // nothing can be recognised below.
  d[1] = kBTN_BIG;
  d[2] = -kBTN_BIG;
  d[3] = kBTN_BIG;
  d[4] = -kBTN_BIG;
  for (std::int32_t i = 0; i < GetPtrArrayCount(q->linien); ++i) {
    auto* l = static_cast<const Spannungsdehnungslinie*>(GetPtrArrayItem(q->linien, i));
    if (l == nullptr) continue;
    double lower, upper;
    int t = Get_BTN_Linien_Grenzdehnungen(l, &lower, &upper);
    if (t == 1) {
      d[1] = std::min(d[1], lower);
      d[2] = std::max(d[2], l->p[2]);
    } else if (t == 2) {
      d[3] = std::min(d[3], lower);
      d[4] = std::max(d[4], upper);
    }
  }
  // A class without lines takes over the range of the other one; if both are empty the four limits
  // become 0 instead of the huge start values.
  if (d[1] > d[2]) {
    if (d[3] > d[4]) {
      d[1] = d[2] = d[3] = d[4] = 0.0;
    } else {
      d[1] = d[3];
      d[2] = d[4];
    }
  } else if (d[3] > d[4]) {
    d[3] = d[1];
    d[4] = d[2];
  }
  q->state |= kBTN_Grenzen;
  return 1;
}

int Build_BTN_Alle_Segmente(BTN_Querschnitt* q) {
  if (q == nullptr) return 0;
  int ok = 1;
  for (std::int32_t i = 0; i < GetPtrArrayCount(q->linien); ++i) {
    auto* l = static_cast<Spannungsdehnungslinie*>(GetPtrArrayItem(q->linien, i));
    if (!Build_BTN_Spannungsdehnungssegmente(l, &q->begrenzung)) ok = 0;
  }
  // The bit is set even if a line failed. The failure shows in this return value, and later
  // updates skip the rebuild until the bit is cleared.
  q->state |= kBTN_Segmente;
  return ok;
}

int Test_BTN_Vordehnungen(BTN_Querschnitt* q) {
  if (q == nullptr) return 0;
  // The active bit is cleared first because the loop only ever sets it; one block that passes the
  // check is enough.
  q->state &= ~kBTN_Vordehnung_aktiv;
  // The blocks are tested as if the switch word let them act; the section's
  // own switch word is left as it is.
  for (std::int32_t i = 0; i < GetPtrArrayCount(q->gruppen); ++i) {
    auto* g = static_cast<const Querschnittsgruppe*>(GetPtrArrayItem(q->gruppen, i));
    if (g != nullptr && Check_BTN_Vordehnungsblock(&g->vordehnung)) {
      q->state |= kBTN_Vordehnung_aktiv;
      break;
    }
  }
  q->state |= kBTN_Vordehnung_getestet;
  return 1;
}

}  // namespace kuvo
