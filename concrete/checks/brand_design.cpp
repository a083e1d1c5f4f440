// Fire design of one concrete section: the temperature field (from the cache
// or the heat transport) and the temperature-reduced concrete after the zone
// method (EN 1992-1-2 Annex B.2) or the 500 °C isotherm method (Annex B.1).
#include <algorithm>
#include <cmath>

#include "common/mem.h"
#include "common/ttool.h"
#include "concrete/checks/brand.h"
#include "concrete/checks/dru_brand.h"

namespace kuvo {

namespace {

// The computing region of the heat transport in its own frame: up to three
// rectangles of half-widths and half-heights s[0..5], the zone width w, the
// zone row zL, the height zM of the reference point M, the rotation, the
// exposure mask of the region and the number of halves in z.
struct Bereich {
  double s[6] = {0, 0, 0, 0, 0, 0};
  double w = 0, zL = 0, zM = 0;
  int winkel = 0, maske = 0, haelften = 1;
};

void Rechteck_Bereich(Bereich* e, double breite, double hoehe) {
  e->s[0] = breite / 2.0;
  e->s[1] = hoehe / 2.0;
}

bool Bereich_Rechteck(const BetonBrandRes* r, Bereich* e) {
  const double b = r->b, h = r->h;
  const int f = r->brandseiten & 15;
  const bool f1 = f & 1, f2 = f & 2, f4 = f & 4, f8 = f & 8;
  const int ny = f1 + f2, nz = f4 + f8;
  // Defaults: region b × h, angle 0.
  auto quer = [&](double w, double zL, double zM, int winkel, int maske, int haelften) {
    Rechteck_Bereich(e, b, h);
    e->w = w, e->zL = zL, e->zM = zM, e->winkel = winkel, e->maske = maske, e->haelften = haelften;
  };
  auto hoch = [&](double w, double zL, double zM, int winkel, int maske, int haelften) {
    Rechteck_Bereich(e, h, b);
    e->w = w, e->zL = zL, e->zM = zM, e->winkel = winkel, e->maske = maske, e->haelften = haelften;
  };
  if (f == 0) {
    quer(b, h / 2, h / 2, 0, 0, 1);
  } else if (ny == 1 && nz == 0) {
    quer(b, h / 2, h / 2, f1 ? 0 : 180, 1, 1);
  } else if (ny == 0 && nz == 1) {
    hoch(h, b / 2, b / 2, f8 ? 90 : 270, 1, 1);
  } else if (ny == 2 && nz == 0) {
    quer(b / 2, h / 2, h / 2, 0, 3, 1);
  } else if (ny == 0 && nz == 2) {
    hoch(h / 2, b / 2, b / 2, 90, 3, 1);
  } else if (ny == 1 && nz == 1) {
    if (h < b) {
      const double zM = ((f2 && f4) || (f1 && f8)) ? h : 0.0;
      quer(b, h / 2, zM, f2 ? 180 : 0, zM == h ? 9 : 5, 2);
    } else {
      const double zM = ((f4 && f1) || (f8 && f2)) ? b : 0.0;
      hoch(h, b / 2, zM, f4 ? 270 : 90, zM == b ? 9 : 5, 2);
    }
  } else if (ny == 2 && nz == 1) {
    if (h < b / 2) hoch(h, b / 2, b / 2, f4 ? 270 : 90, 13, 2);
    else quer(b / 2, h / 2, h, f4 ? 180 : 0, 11, 2);
  } else if (ny == 1 && nz == 2) {
    if (b < h / 2) quer(b, h / 2, h / 2, f2 ? 180 : 0, 13, 2);
    else hoch(h / 2, b / 2, b, f2 ? 90 : 270, 11, 2);
  } else {
    if (b <= h) quer(b / 2, h / 2, h / 2, 0, 15, 2);
    else hoch(h / 2, b / 2, b / 2, 90, 15, 2);
  }
  return true;
}

bool Bereich_T(BetonBrandRes* r, Bereich* e) {
  const double bw = r->b, h = r->h, bf = r->b_f1, hf = r->h_f1;
  const bool f4 = r->brandseiten & 4, f8 = r->brandseiten & 8;
  if (!f4 && !f8) return false;
  e->haelften = 2;
  if (std::fabs(bf - bw) <= 0.001) {
    // As wide as the web: a rectangle, mirrored about the unexposed face.
    r->form = 0;
    if (f4 && f8) {
      e->zM = h / 2, e->maske = 15;
    } else if (f4) {
      e->zM = h, e->maske = 7;  // the face-8 case mirrored: M at h, fire at 2h
    } else {
      e->zM = h, e->maske = 11;
    }
    e->zL = e->zM;
    Rechteck_Bereich(e, bw, 2.0 * e->zM);
    e->w = bw / 2, e->winkel = 0;
    return true;
  }
  if (bf < bw - 0.001) {
    e->zM = e->zL = h - 0.8 * (h - hf);
    e->maske = (f4 && f8) ? 15 : (f4 ? 11 : 4);
    e->s[0] = bf / 2, e->s[1] = hf / 2, e->s[2] = bw / 2, e->s[3] = (h - hf) / 2;
    e->w = bf / 2, e->winkel = 180;
    return true;
  }
  e->zM = e->zL = h - 0.8 * hf;
  e->maske = (f4 && f8) ? 15 : (f8 ? 11 : 4);
  e->s[0] = bw / 2, e->s[1] = (h - hf) / 2, e->s[2] = bf / 2, e->s[3] = hf / 2;
  e->w = bw / 2, e->winkel = 0;
  return true;
}

bool Bereich_I(const BetonBrandRes* r, Bereich* e) {
  const double bw = r->b, h = r->h;
  const int f = r->brandseiten & 15;
  const bool seite = f & 3, f4 = f & 4, f8 = f & 8;
  const double mitte = h - 0.5 * (h + r->h_f1 - r->h_f2);
  if (seite && f4 && f8) e->zM = mitte, e->maske = 15;
  else if (seite && f4) e->zM = 0.0, e->maske = 7;
  else if (seite && f8) e->zM = h, e->maske = 11;
  else if (seite) e->zM = mitte, e->maske = 3;
  else if (f8) e->zM = r->h_f2, e->maske = 8;
  else if (f4) e->zM = h - r->h_f1, e->maske = 4;
  else return false;
  e->zL = e->zM;
  e->s[0] = bw / 2, e->s[1] = (h - r->h_f1 - r->h_f2) / 2;
  e->s[2] = r->b_f1 / 2, e->s[3] = r->h_f1 / 2;
  e->s[4] = r->b_f2 / 2, e->s[5] = r->h_f2 / 2;
  e->w = bw / 2;
  e->winkel = 0;
  e->haelften = 2;
  return true;
}

bool Setze_Bereich(BetonBrandRes* r, Bereich* e) {
  switch (r->form) {
    case 0:
      return Bereich_Rechteck(r, e);
    case 1: {
      const double ri = r->b, ra = r->h;
      e->w = ra - ri;
      e->zL = e->zM = ra;
      e->s[0] = ra, e->s[1] = ri;
      e->winkel = 0;
      e->maske = (r->brandseiten & 15) ? 15 : 0;
      e->haelften = 2;
      return true;
    }
    case 2:
      return Bereich_T(r, e);
    case 3:
      return Bereich_I(r, e);
    default:
      return false;
  }
}

double kfc(const BetonBrandRes* r, double T) {
  return Get_Brand_Beton_kfc(T, r->zuschlag, r->hochfest, r->regelwerk);
}

// Zone method, EN 1992-1-2 B.2: the mean strength factor of the zones across
// w gives the damaged width a_z = w·(1 - (k_c,m/k_c(θ_M))^1.3333) of a
// compression member (B.13), w·(1 - k_c,m/k_c(θ_M)) otherwise (B.12).
int Zonenmethode(BetonBrandRes* r, const Bereich& e) {
  const int n = r->zonen;
  const BetonHeatProfil& p = r->profil;
  auto* temp = static_cast<double*>(Mem_Calloc(KUVO_HERE, static_cast<std::size_t>(n), sizeof(double)));
  auto* fakt = static_cast<double*>(Mem_Calloc(KUVO_HERE, static_cast<std::size_t>(n), sizeof(double)));
  auto verwerfen = [&]() {
    Mem_Free(KUVO_HERE, temp);
    Mem_Free(KUVO_HERE, fakt);
    return 0;
  };
  if (temp == nullptr || fakt == nullptr) return verwerfen();
  const double wz = e.w / n;
  const double y0 = r->y_M - e.w;
  const double zL = Round_Brand_Raster(e.zL / p.dz) * p.dz;
  double summe = 0.0, groesste = 20.0;
  int m = 0;
  for (int i = 0; i < n; ++i) {
    temp[i] = Get_Brand_Mitteltemperatur(y0 + i * wz - 0.01, zL - 0.01, y0 + (i + 1) * wz + 0.01, zL + 0.01,
                                         p.anzahl, p.zellen, 0);
    if (temp[i] > 19.999) {
      fakt[i] = kfc(r, temp[i]);
      summe += fakt[i];
      ++m;
    }
    groesste = std::max(groesste, temp[i]);
  }
  if (m == 0) return verwerfen();
  double zonen_temperatur = 20.0;
  if (groesste >= 100.0) zonen_temperatur = Get_Brand_Beton_Temperatur(summe / m, r->zuschlag, r->regelwerk);
  const double zonen_faktor = kfc(r, zonen_temperatur);
  r->theta_M = Get_Brand_Temperatur_Punkt(r->y_M, r->z_M, p.anzahl, p.zellen);
  r->k_M = kfc(r, r->theta_M);
  // No strength left at M (θ_M ≥ 1200 °C, or a high-strength class without
  // a table): the ratio has no value and the section cannot be designed.
  if (!(r->k_M > 0.0)) return verwerfen();
  const double verhaeltnis = zonen_faktor / r->k_M;
  r->a_z = r->druckglied ? e.w * (1.0 - std::pow(verhaeltnis, 4.0 / 3.0)) : e.w * (1.0 - verhaeltnis);
  r->zonen_temperatur = zonen_temperatur;
  r->zonen_faktor = zonen_faktor;
  Mem_Free(KUVO_HERE, r->zonen_temperaturen);
  Mem_Free(KUVO_HERE, r->zonen_faktoren);
  r->zonen_temperaturen = temp;
  r->zonen_faktoren = fakt;
  return 1;
}

// Isotherm method, EN 1992-1-2 B.1: the depth of the critical isotherm along
// the grid lines through M.
void Isothermenmethode(BetonBrandRes* r, const Bereich& e) {
  const double tc = r->theta_krit;
  const BetonHeatProfil& p = r->profil;
  const BetonHeatZelle* z = p.zellen;
  auto aktiv = [&](std::int32_t j) { return j >= 0 && j < p.anzahl && z[j].aktiv != 0; };
  constexpr double eps = 1e-9;
  double d = 0.0, Ta = 0.0, Tb = 0.0, db = 0.0;
  bool gefunden = false;
  auto pruefe = [&](const BetonHeatZelle& c, double tiefe, std::int32_t nachbar, double tiefe_nachbar) {
    if (!(c.temperatur > tc + 0.001 && tiefe > d + 0.001)) return;
    gefunden = true;
    d = tiefe;
    Ta = c.temperatur;
    if (aktiv(nachbar)) {
      Tb = z[nachbar].temperatur;
      db = tiefe_nachbar;
    } else {
      Tb = c.temperatur;
      db = tiefe;
    }
  };
  for (int k = 0; k < p.anzahl; ++k) {
    const BetonHeatZelle& c = z[k];
    if (c.aktiv == 0 || std::fabs(c.z - r->z_M) > eps) continue;
    if (c.y < r->y_M) {
      if (aktiv(c.rechts)) pruefe(c, c.y, c.rechts, z[c.rechts].y);
      else pruefe(c, c.y, -1, 0.0);
    } else {
      if (aktiv(c.links)) pruefe(c, 2.0 * e.s[0] - c.y, c.links, 2.0 * e.s[0] - z[c.links].y);
      else pruefe(c, 2.0 * e.s[0] - c.y, -1, 0.0);
    }
  }
  for (int k = 0; k < p.anzahl; ++k) {
    const BetonHeatZelle& c = z[k];
    if (c.aktiv == 0 || std::fabs(c.y - r->y_M) > eps) continue;
    if (c.z < r->z_M) {
      if (aktiv(c.oben)) pruefe(c, c.z, c.oben, z[c.oben].z);
      else pruefe(c, c.z, -1, 0.0);
    } else {
      if (aktiv(c.unten)) pruefe(c, 2.0 * e.zL - c.z, c.unten, 2.0 * e.zL - z[c.unten].z);
      else pruefe(c, 2.0 * e.zL - c.z, -1, 0.0);
    }
  }
  if (gefunden && Ta >= tc && Tb <= tc) {
    double a = r->a_z;
    Calc_Linear_Interpolation(Ta, d, Tb, db, tc, &a);
    r->a_z = a;
  }
  if (r->hochfest >= 1 && r->hochfest <= 3) r->a_z *= r->hochfest_faktor;
  r->theta_M = Get_Brand_Temperatur_Punkt(r->y_M, r->z_M, p.anzahl, p.zellen);
  r->k_M = kfc(r, r->theta_M);
}

void Markiere_Randzone(BetonBrandRes* r, const Bereich& e) {
  const double a = r->a_z;
  const int m = e.maske;
  const bool b1 = m & 1, b2 = m & 2, b4 = m & 4, b8 = m & 8, alle = (m & 15) == 15;
  const double s1 = e.s[0], s3 = e.s[2], s5 = e.s[4], yM = r->y_M, h = r->h;
  for (int k = 0; k < r->profil.anzahl; ++k) {
    BetonHeatZelle& c = r->profil.zellen[k];
    if (c.aktiv == 0) continue;
    const double y = c.y, z = c.z;
    bool schaden = false;
    switch (r->form) {
      case 1:
        schaden = std::hypot(y - s1, z - s1) >= s1 - a;
        break;
      case 0:
        schaden = (b1 && y <= a) || (b2 && y >= 2.0 * s1 - a) || (b8 && z <= a) || (b4 && z >= 2.0 * e.zL - a);
        break;
      case 2: {
        const double hw = r->b_f1 > r->b ? h - r->h_f1 : r->h_f1;
        if (z < hw) {
          schaden = (b1 && y <= yM - s1 + a) || (b2 && y >= yM + s1 - a) || (b8 && z <= a);
        } else {
          schaden = (b4 && z >= h - a) || (b8 && z <= hw + a && (y <= yM - s1 + a || y >= yM + s1 - a)) ||
                    (alle && (y <= a || y >= 2.0 * s3 - a));
        }
        break;
      }
      case 3:
        if (z >= h - r->h_f1) {
          schaden = (b4 && z >= h - a) || (alle && (y <= yM - s3 + a || y >= yM + s3 - a));
        } else if (z <= r->h_f2) {
          schaden = (b8 && z <= a) || (alle && (y <= yM - s5 + a || y >= yM + s5 - a));
        } else {
          schaden = (b1 && y <= yM - s1 + a) || (b2 && y >= yM + s1 - a);
        }
        break;
      default:
        break;
    }
    if (schaden) c.aktiv = 2;
  }
}

void Waehle_Temperatur(BetonBrandRes* r) {
  const BetonHeatProfil& p = r->profil;
  if (r->verfahren == 2 || r->verfahren == 3) {
    const double grenze = r->verfahren == 3 ? 100.0 : (r->regelwerk == 0 ? 75.0 : 100.0);
    r->theta_ref = r->theta_M > grenze ? r->theta_M : grenze;
    r->k_ref = kfc(r, r->theta_ref);
    return;
  }
  if (r->verfahren == 0 && r->temperaturwahl < 0) {
    r->theta_ref = r->zonen_temperatur;
    r->k_ref = r->zonen_faktor;
    return;
  }
  if (r->temperaturwahl != 0) {
    r->theta_ref = r->theta_M;
    r->k_ref = r->k_M;
    return;
  }
  double e = 0.0;
  r->theta_ref = Get_Brand_Raster_Ersatztemperatur(p.anzahl, p.zellen, r->zuschlag, &e);
  r->k_ref = kfc(r, r->theta_ref);
}

}  // namespace

void Init_BetonBrandRes(BetonBrandRes* r) {
  if (r == nullptr) return;
  Init_BetonHeatProfil(&r->profil);
  Mem_Free(KUVO_HERE, r->zonen_temperaturen);
  Mem_Free(KUVO_HERE, r->zonen_faktoren);
  r->zonen_temperaturen = r->zonen_faktoren = nullptr;
  r->a_z = r->zonen_faktor = r->zonen_temperatur = 0.0;
  r->y_M = r->z_M = r->theta_M = r->k_M = r->theta_ref = r->k_ref = 0.0;
}

void Init0_BetonBrandRes(BetonBrandRes* r) {
  if (r == nullptr) return;
  r->form = r->brandseiten = r->branddauer = r->zonen = r->druckglied = r->zuschlag = 0;
  r->stahl_herstellung = r->lambda_grenze = r->regelwerk = r->genauigkeit = r->verfahren = 0;
  r->temperaturwahl = 0;
  r->b = r->h = r->b_f1 = r->h_f1 = r->b_f2 = r->h_f2 = 0.0;
  r->rohdichte = r->alpha_c = r->emission = r->feuchte = r->theta_krit = 0.0;
  r->stahlklasse = r->lambda_modus = r->hochfest = 0;
  r->lambda_gewicht = r->hochfest_faktor = 0.0;
  r->reserviert = 0;
  Init_BetonBrandRes(r);
}

int Brand_Beton_Material(BetonBrandRes* r, Brand_Profil_Cache* cache) {
  if (r == nullptr) return 0;
  if (r->zonen < 3) r->zonen = 3;
  Bereich e;
  if (!Setze_Bereich(r, &e)) return 0;
  r->profil.winkel = e.winkel;

  // Grid: cells of w/(2·(g + 1)·n), an even number N of them over the
  // largest half-width.
  const int n = r->zonen;
  const int g = std::max(r->genauigkeit, 0);
  const double c = e.w / (2.0 * (g + 1) * n);
  const double L = std::max({e.s[0], e.s[2], e.s[4]});
  if (!(c > 0.0) || !(L / c < 1.0e5)) return 0;
  const int N0 = static_cast<int>(L / c + 0.9);
  const int N = (N0 + 1) / 2 * 2;

  if (cache == nullptr || Check_Brand_Beton(*cache, r) == 0) {
    BetonHeatInput in{};  // this design's transport input; its cells move into the result
    Init_BetonHeatInput(&in);
    in.form = r->form;
    in.b1 = 2.0 * e.s[0], in.h1 = 2.0 * e.s[1];
    in.b2 = 2.0 * e.s[2], in.h2 = 2.0 * e.s[3];
    in.b3 = 2.0 * e.s[4], in.h3 = 2.0 * e.s[5];
    in.teilung_y = 2 * N;
    in.teilung_z = N * e.haelften;
    in.brandseiten = e.maske;
    in.lambda_grenze = r->lambda_grenze;
    in.zuschlag = r->zuschlag;
    in.regelwerk = r->regelwerk;
    in.feuchte = r->feuchte;
    in.branddauer = r->branddauer;
    in.theta_0 = 20.0;
    in.rohdichte = r->rohdichte;
    in.alpha_c = r->alpha_c;
    in.emission = r->emission;
    in.stahlklasse = r->stahlklasse;
    in.lambda_modus = r->lambda_modus;
    in.lambda_gewicht = r->lambda_gewicht;
    const int ergebnis = BetonHeatTransport(&in);
    r->profil.dy = in.profil.dy;
    r->profil.dz = in.profil.dz;
    r->profil.dt = in.profil.dt;
    if (ergebnis <= 0) {
      Init_BetonHeatProfil(&in.profil);  // frees the cells a failed transport left
      return ergebnis;
    }
    Mem_Free(KUVO_HERE, r->profil.zellen);
    r->profil.status = in.profil.status;
    r->profil.anzahl = in.profil.anzahl;
    r->profil.zellen = in.profil.zellen;
    in.profil.anzahl = 0;
    in.profil.zellen = nullptr;
    if (cache != nullptr) Save_Brand_Beton(*cache, r);
  }

  const double dz = r->profil.dz;
  r->y_M = (r->form == 2 || r->form == 3) ? std::max({e.s[0], e.s[2], e.s[4]}) : e.w;
  r->z_M = dz > 0.0 ? Round_Brand_Raster(e.zM / dz) * dz : 0.0;

  if (r->verfahren == 0 || r->verfahren == 2 || r->verfahren == 3) {
    if (Zonenmethode(r, e) == 0) return 0;
  } else if (r->verfahren == 1) {
    Isothermenmethode(r, e);
  } else {
    return 0;
  }
  Markiere_Randzone(r, e);
  Waehle_Temperatur(r);
  return 1;
}

}  // namespace kuvo
