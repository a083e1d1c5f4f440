// Outline rings of the cross-sections for the 3D scene.
#include "walltypes/steel/qlist_umriss.h"

#include <cmath>
#include <string>
#include <vector>

#include "steel/profil.h"
#include "steel/sonder.h"
#include "steel/sonder_outline.h"
#include "walltypes/steel/sonderquerschnitt.h"
#include "walltypes/steel/stahl.h"

namespace kuvo {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kKreis_Segmente = 32;

// The bar drawn in place of a section (Set_Foto_Ersatzstab).
struct Ersatzstab {
  int shape = 0;
  double d = 0, h = 0, b = 0;
};

// The cache of one imported thin-walled section.
struct Linien_Cache {
  const Sonderquerschnitt_Import* rec = nullptr;
  std::string text;  // the text it was read from: an edited section is read anew
  std::vector<SQ_Knoten> nodes;
  struct Linie {
    int nr;
    double t;
    int a, e;
  };
  std::vector<Linie> lines;
};

// State of the section outlines: the replacement bar of the picture (set
// before it is drawn) and the lines of the imported section read last. One
// picture is made at a time (process state of the drawing).
struct Umriss_State {
  Ersatzstab stab;
  Linien_Cache cache;
};
Umriss_State& Zustand() {
  // Process state: one picture is made at a time.
  static Umriss_State z;
  return z;
}
Ersatzstab& Stab() { return Zustand().stab; }
Linien_Cache& Cache() { return Zustand().cache; }

struct Eckpunkt {
  double y, z;
  int flag;
};

// A ring: a polygon (counter-clockwise, outward segment normals; negated
// for the inner ring of a hollow section) or a circle of radius R.
struct Ring {
  std::vector<Eckpunkt> points;  // polygon, without the repeated first point
  double R = 0.0;                // circle when > 0
  bool inner = false;
};

// Centroid distance of a channel: the web's back from the centroid,
// flanges towards -y. 0 when either area is not positive.
bool Channel_e(double h, double b, double t, double s, double* e) {
  const double Aw = h * s, Af = 2.0 * t * (b - s);
  if (!(Aw > 0.0) || !(Af > 0.0)) return false;
  *e = (Af * ((b - s) / 2.0 + s) + Aw * s / 2.0) / (Aw + Af);
  return true;
}

// T section: from the web's tip down to the centroid (flange at the bottom).
bool T_e(double h, double b, double t, double s, double* e) {
  const double Aw = (h - t) * s, Af = b * t;
  if (!(Aw + Af > 0.0)) return false;
  *e = (Af * (h - t / 2.0) + Aw * (h - t) / 2.0) / (Aw + Af);
  return true;
}

// Angle: horizontal leg b·t at the top, vertical leg (h - t)·s at +y.
bool Angle_e(double h, double b, double t, double s, double* ey, double* ez) {
  const double Ah = b * t, Av = (h - t) * s;
  if (!(Ah + Av > 0.0)) return false;
  *ey = (Ah * b / 2.0 + Av * s / 2.0) / (Ah + Av);
  *ez = (Ah * t / 2.0 + Av * (t + (h - t) / 2.0)) / (Ah + Av);
  return true;
}

Ring Rechteck(double b, double h, int flag) {
  return Ring{{{b / 2, -h / 2, flag}, {b / 2, h / 2, flag}, {-b / 2, h / 2, flag}, {-b / 2, -h / 2, flag}}};
}

// The ring of a list entry or of the bar shape; false when there is none.
bool Ring_of(int index, int ring, Ring& out) {
  if (index == -1) {
    const Ersatzstab& st = Stab();
    if (ring != 0) return false;
    if (st.shape == 1 && st.d > 0.0) {
      out = Ring{{}, st.d / 2.0, false};
      return true;
    }
    if (st.shape == 2 && st.h > 0.0 && st.b > 0.0) {
      out = Rechteck(st.b, st.h, 1);
      return true;
    }
    return false;
  }
  int type = 0;
  if (Get_QList_Kind(index, &type) != 1) return false;
  double h = 0, b = 0, t = 0, s = 0;
  Get_QList_Abmessungen(index, nullptr, &h, &b, &t, &s);
  switch (type) {
    case 1:
      if (ring != 0) return false;
      out = Ring{{{b / 2, -h / 2, 1}, {b / 2, -h / 2 + t, 1}, {s / 2, -h / 2 + t, -1}, {s / 2, h / 2 - t, -1},
                  {b / 2, h / 2 - t, 1}, {b / 2, h / 2, 1}, {-b / 2, h / 2, 1}, {-b / 2, h / 2 - t, 1},
                  {-s / 2, h / 2 - t, -1}, {-s / 2, -h / 2 + t, -1}, {-b / 2, -h / 2 + t, 1}, {-b / 2, -h / 2, 1}}};
      return true;
    case 2: {
      double e = 0;
      if (ring != 0 || !Channel_e(h, b, t, s, &e)) return false;
      out = Ring{{{e, -h / 2, 1}, {e, h / 2, 1}, {e - b, h / 2, 1}, {e - b, h / 2 - t, 1}, {e - s, h / 2 - t, -1},
                  {e - s, -h / 2 + t, -1}, {e - b, -h / 2 + t, 1}, {e - b, -h / 2, 1}}};
      return true;
    }
    case 3: {
      double e = 0;
      if (ring != 0 || !T_e(h, b, t, s, &e)) return false;
      out = Ring{{{b / 2, e - h, 1}, {b / 2, e - h + t, 1}, {s / 2, e - h + t, -1}, {s / 2, e, 1}, {-s / 2, e, 1},
                  {-s / 2, e - h + t, -1}, {-b / 2, e - h + t, 1}, {-b / 2, e - h, 1}}};
      return true;
    }
    case 4: {
      double ey = 0, ez = 0;
      if (ring != 0 || !Angle_e(h, b, t, s, &ey, &ez)) return false;
      out = Ring{{{ey, ez - h, 1}, {ey, ez, 1}, {ey - b, ez, 1}, {ey - b, ez - t, 1}, {ey - s, ez - t, -1},
                  {ey - s, ez - h, 1}}};
      return true;
    }
    case 5:
      if (ring == 0) out = Ring{{}, h / 2.0, false};
      else if (ring == 1) out = Ring{{}, h / 2.0 - s, true};
      else return false;
      return out.R > 0.0;
    case 6:
      if (ring == 0) {
        out = Rechteck(b, h, 1);
      } else if (ring == 1) {
        out = Rechteck(b - 2.0 * s, h - 2.0 * t, -1);
        out.inner = true;
      } else {
        return false;
      }
      return true;
    case 7:
      if (ring != 0) return false;
      out = Ring{{{b / 2, -h / 2, 1}, {b / 2, -h / 2 + t, 1}, {s / 2, -h / 2 + t, -1}, {s / 2, h / 2, 1},
                  {-b / 2, h / 2, 1}, {-b / 2, h / 2 - t, 1}, {-s / 2, h / 2 - t, -1}, {-s / 2, -h / 2, 1}}};
      return true;
    default:
      return false;
  }
}

int Segmente(const Ring& r) { return r.R > 0.0 ? kKreis_Segmente : static_cast<int>(r.points.size()); }

// Outward unit normal of segment i of a polygon ring (into the hole for an
// inner ring).
void Polygon_Normal(const Ring& r, int i, double* ny, double* nz) {
  const int n = static_cast<int>(r.points.size());
  const Eckpunkt& a = r.points[static_cast<size_t>(((i % n) + n) % n)];
  const Eckpunkt& b = r.points[static_cast<size_t>((((i + 1) % n) + n) % n)];
  const double L = std::hypot(b.y - a.y, b.z - a.z);
  *ny = L > 0.0 ? (b.z - a.z) / L : 0.0;
  *nz = L > 0.0 ? -(b.y - a.y) / L : 0.0;
  if (r.inner) {
    *ny = -*ny;
    *nz = -*nz;
  }
}

void Setze(double V[3], double y, double z) {
  V[0] = 0.0;
  V[1] = y;
  V[2] = z;
}

// Start and end of a cached line with its unit direction; false for a
// record not cached, a line out of range, or a line of length 0.
bool Cached_Linie(const Sonderquerschnitt_Import* rec, int line, double* ys, double* zs, double* ye, double* ze,
                  double* cy, double* cz, double* w) {
  const Linien_Cache& c = Cache();
  if (rec == nullptr || rec != c.rec || rec->text != c.text || line < 0 ||
      line >= static_cast<int>(c.lines.size()))
    return false;
  const Linien_Cache::Linie& l = c.lines[static_cast<size_t>(line)];
  const SQ_Knoten& s = c.nodes[static_cast<size_t>(l.a)];
  const SQ_Knoten& e = c.nodes[static_cast<size_t>(l.e)];
  const double L = std::hypot(e.y - s.y, e.z - s.z);
  if (!(L > 0.0)) return false;
  *ys = s.y;
  *zs = s.z;
  *ye = e.y;
  *ze = e.z;
  *cy = (e.y - s.y) / L;
  *cz = (e.z - s.z) / L;
  *w = 0.5 * l.t;
  return true;
}

}  // namespace

void Set_Foto_Ersatzstab(int shape, double d_cm, double h_cm, double b_cm) { Stab() = Ersatzstab{shape, d_cm, h_cm, b_cm}; }

int Load_Sonderquerschnitt_Lines(const Sonderquerschnitt_Import* rec) {
  Linien_Cache& c = Cache();
  if (rec == nullptr) return 0;
  if (rec == c.rec && rec->text == c.text) return static_cast<int>(c.lines.size());
  c = Linien_Cache{};
  if (rec->kind != kSQ_Duennwandig) return 0;
  double ey = 0.0, ez = 0.0;
  Get_Sonderquerschnitt_Value(rec, ".EY_", &ey);
  Get_Sonderquerschnitt_Value(rec, ".EZ_", &ez);
  std::vector<SQ_Knoten> nodes;
  std::vector<SQ_Linie> lines;
  if (!Read_SQ_Knoten(rec, nodes) || !Read_SQ_Linien(rec, lines)) return 0;
  for (SQ_Knoten& n : nodes) {
    n.y -= ey;
    n.z -= ez;
  }
  Linien_Cache fresh;
  for (const SQ_Linie& l : lines) {
    const int a = Find_SQ_Knoten(nodes, l.a), e = Find_SQ_Knoten(nodes, l.e);
    if (a < 0 || e < 0) return 0;
    fresh.lines.push_back({l.nr, l.t, a, e});
  }
  fresh.rec = rec;
  fresh.text = rec->text;
  fresh.nodes = nodes;
  c = fresh;
  return static_cast<int>(c.lines.size());
}

void Forget_Sonderquerschnitt_Lines(const Sonderquerschnitt_Import* rec) {
  if (rec != nullptr && rec == Cache().rec) Cache() = Linien_Cache{};
}

int Get_Sonderquerschnitt_PointCount(const Sonderquerschnitt_Import* rec, int line) {
  double ys, zs, ye, ze, cy, cz, w;
  return Cached_Linie(rec, line, &ys, &zs, &ye, &ze, &cy, &cz, &w) ? 4 : 0;
}

int Get_Sonderquerschnitt_OutlinePoint(const Sonderquerschnitt_Import* rec, int line, int point, int* flag,
                                       double P[3], double N[3]) {
  double ys, zs, ye, ze, cy, cz, w;
  if (point < 0 || point > 4 || !Cached_Linie(rec, line, &ys, &zs, &ye, &ze, &cy, &cz, &w)) return 0;
  const double r = 1.0 / std::sqrt(2.0);
  switch (point % 4) {
    case 0: Setze(P, ys + cz * w, zs - cy * w); Setze(N, r * (cz - cy), r * (-cz - cy)); break;
    case 1: Setze(P, ye + cz * w, ze - cy * w); Setze(N, r * (cz + cy), r * (cz - cy)); break;
    case 2: Setze(P, ye - cz * w, ze + cy * w); Setze(N, r * (cy - cz), r * (cz + cy)); break;
    default: Setze(P, ys - cz * w, zs + cy * w); Setze(N, r * (-cy - cz), r * (cy - cz)); break;
  }
  if (flag != nullptr) *flag = 1;
  return 1;
}

int Get_Sonderquerschnitt_EdgeNormal(const Sonderquerschnitt_Import* rec, int line, int segment, double N[3]) {
  double ys, zs, ye, ze, cy, cz, w;
  if (segment < 0 || segment > 3 || !Cached_Linie(rec, line, &ys, &zs, &ye, &ze, &cy, &cz, &w)) return 0;
  const double n[4][2] = {{cz, -cy}, {cy, cz}, {-cz, cy}, {-cy, -cz}};
  Setze(N, n[segment][0], n[segment][1]);
  return 1;
}

int Get_QList_Outline_RingCount(int index) {
  if (index == -1) return 1;
  int type = 0;
  const int kind = Get_QList_Kind(index, &type);
  if (kind == 2) return Load_Sonderquerschnitt_Lines(Get_QList_Sonderquerschnitt(index));
  if (kind != 1) return 0;
  if (type == 5 || type == 6) return 2;
  return (type >= 1 && type <= 7) ? 1 : 0;
}

int Get_QList_Outline_PointCount(int index, int ring) {
  if (Get_QList_Kind(index, nullptr) == 2)
    return Get_Sonderquerschnitt_PointCount(Get_QList_Sonderquerschnitt(index), ring);
  Ring r;
  return Ring_of(index, ring, r) ? Segmente(r) : 0;
}

int Get_QList_Outline_Point(int index, int ring, int point, int* flag, double P[3], double N[3]) {
  if (Get_QList_Kind(index, nullptr) == 2)
    return Get_Sonderquerschnitt_OutlinePoint(Get_QList_Sonderquerschnitt(index), ring, point, flag, P, N);
  Ring r;
  if (!Ring_of(index, ring, r)) return 0;
  const int n = Segmente(r);
  if (point < 0 || point > n) return 0;
  if (r.R > 0.0) {
    const double phi = (point % n) * 2.0 * kPi / n;
    const double sign = r.inner ? -1.0 : 1.0;
    Setze(P, r.R * std::cos(phi), r.R * std::sin(phi));
    Setze(N, sign * std::cos(phi), sign * std::sin(phi));
    if (flag != nullptr) *flag = 0;
    return 1;
  }
  const Eckpunkt& e = r.points[static_cast<size_t>(point % n)];
  // The bisector of the two adjoining segment normals.
  double ay, az, by, bz;
  Polygon_Normal(r, point - 1, &ay, &az);
  Polygon_Normal(r, point, &by, &bz);
  const double L = std::hypot(ay + by, az + bz);
  Setze(P, e.y, e.z);
  Setze(N, L > 0.0 ? (ay + by) / L : by, L > 0.0 ? (az + bz) / L : bz);
  if (flag != nullptr) *flag = e.flag;
  return 1;
}

int Get_QList_Outline_EdgeNormal(int index, int ring, int segment, double N[3]) {
  if (Get_QList_Kind(index, nullptr) == 2)
    return Get_Sonderquerschnitt_EdgeNormal(Get_QList_Sonderquerschnitt(index), ring, segment, N);
  Ring r;
  if (!Ring_of(index, ring, r)) return 0;
  const int n = Segmente(r);
  if (segment < 0 || segment >= n) return 0;
  if (r.R > 0.0) {
    const double phi = segment * 2.0 * kPi / n + kPi / n;
    const double sign = r.inner ? -1.0 : 1.0;
    Setze(N, sign * std::cos(phi), sign * std::sin(phi));
    return 1;
  }
  double ny, nz;
  Polygon_Normal(r, segment, &ny, &nz);
  Setze(N, ny, nz);
  return 1;
}

int Write_QList_Foto(FILE* scene, int index, int colour, const double* A, const double* B, const double* M) {
  const int kind = Get_QList_Kind(index, nullptr);
  if (kind == 2) return Write_Sonderquerschnitt_Foto(scene, Get_QList_Sonderquerschnitt(index), colour, 1, A, B, M);
  if (kind != 1) return 0;
  const NewProfilData* record = Find_NewProfilData(Get_Stahl_Profile(), Get_QList_Name(index));
  return Write_Katalog_Profil_Foto(scene, record, colour, A, B, M);
}

int Write_Katalog_Profil_Foto(FILE* scene, const NewProfilData* record, int colour, const double* A, const double* B,
                              const double* M) {
  if (record == nullptr) return 0;
  Overall_Outline umriss;
  if (record->type_letter == 'O') {
    // A round bar: the circle of its diameter, with the normals of a round
    // surface.
    if (!(record->values[0] > 0.0f)) return 0;
    Create_Circle_Outline(record->values[0], 0, umriss);
    Write_Foto_Querschnitt(nullptr, umriss, scene, colour, 1, A, B, M, true);
    return 1;
  }
  Sonderquerschnitt* outline = Create_Profil_Sonderquerschnitt(record);
  if (outline == nullptr) return 0;  // no catalogue outline: nothing is drawn
  Write_Foto_Querschnitt(outline, umriss, scene, colour, 1, A, B, M);
  Free_Sonderquerschnitt(outline);
  return 1;
}

}  // namespace kuvo
